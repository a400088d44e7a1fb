/*
 * Lists the lite option keys with the WindowSettings fields they hold, and assembles the file's
 * full key list once.
 */
#include "LiteSettings.h"

const std::vector<LiteOptionKey>& LiteOptionKeys() {
    static const std::vector<LiteOptionKey> keys = {
        {"ClearInputAndResult", &WindowSettings::clearInputAndResult},
        {"AutoAdd", &WindowSettings::autoAdd},
        {"AutoCopy", &WindowSettings::autoCopy},
        {"FiltrateComma", &WindowSettings::filtrateComma},
        {"KeepSpace", &WindowSettings::keepSpace},
    };
    return keys;
}

const SettingsKeys& LiteSettingsKeys() {
    static const SettingsKeys keys = [] {
        // The order is the order written: the window keys, then the decimals, then the five
        // options.
        SettingsKeys all = WindowKeys();
        all.push_back(DecimalsKey());
        for (const LiteOptionKey& option : LiteOptionKeys())
            all.push_back(OptionKey(option.key, option.option));
        return all;
    }();
    return keys;
}
