#include "LiteSettings.h"

#include "IniFile.h"
#include "SettingsValueForms.h"

#include <algorithm>

namespace {

class Reader {
  public:
    explicit Reader(const TIniFile& ini) : ini(ini) {}
    QString text(const char* key, const char* defaultValue) const {
        return ini.ReadString(kLiteSettingsSection, QLatin1String(key),
                              QLatin1String(defaultValue));
    }
    int number(const char* key, const char* defaultValue) const {
        return StrToInt(text(key, defaultValue));
    }
    // A stored size is the window's size plus `offset`; the default is the size.
    int size(const char* key, const char* defaultValue, int offset) const {
        const bool stored = ini.ValueExists(kLiteSettingsSection, QLatin1String(key));
        return number(key, defaultValue) - (stored ? offset : 0);
    }

  private:
    const TIniFile& ini;
};

// A font set in pixels has no point size of its own; 96 pixels make an inch.
int pointSize(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return std::max(kSmallestFontSize, (font.pixelSize() * 72 + 48) / 96);
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

const std::vector<LiteOptionKey>& LiteOptionKeys() {
    static const std::vector<LiteOptionKey> keys = {
        {"ClearInputAndResult", &LiteWindowSettings::clearInputAndResult},
        {"AutoAdd", &LiteWindowSettings::autoAdd},
        {"AutoCopy", &LiteWindowSettings::autoCopy},
        {"FiltrateComma", &LiteWindowSettings::filtrateComma},
        {"KeepSpace", &LiteWindowSettings::keepSpace},
    };
    return keys;
}

QString ReadLiteSettings(const TIniFile& ini, LiteWindowSettings& settings) {
    const Reader read(ini);
    try {
        settings.maximized = read.text("MainFormWindowState", "wsNormal") == kWindowStateMaximized;
        // Read also for a maximized window: where it returns when restored.
        settings.placement.moveLeft(read.number("MainFormLeft", "10"));
        settings.placement.moveTop(read.number("MainFormTop", "10"));
        settings.placement.setWidth(read.size("MainFormWidth", "640", kStoredWidthOffset));
        settings.placement.setHeight(read.size("MainFormHeight", "480", kStoredHeightOffset));
        settings.historyBackground = HexTextToColor(read.text("BgColor", "E7EFFF"));
        settings.historyText = HexTextToColor(read.text("FontColor", "0000A0"));
        settings.historyFont.setPointSize(
            std::clamp(read.number("FontSize", "14"), kSmallestFontSize, kLargestFontSize));
        settings.historyFont.setFamily(read.text("FontName", "MS Sans Serif"));
        TextToFontStyle(read.text("FontStyle", "1"), settings.historyFont);
        settings.decimals = read.number("Decimals", "2");
        for (const LiteOptionKey& option : LiteOptionKeys())
            settings.*option.option = read.text(option.key, "1") == QLatin1String("1");
    } catch (const ESettingsValueError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void WriteLiteSettings(TIniFile& ini, const LiteWindowSettings& settings) {
    const auto write = [&](const char* key, const QString& value) {
        ini.WriteString(kLiteSettingsSection, QLatin1String(key), value);
    };
    write("MainFormWindowState", settings.maximized ? kWindowStateMaximized : kWindowStateNormal);
    if (!settings.maximized) {
        write("MainFormLeft", QString::number(settings.placement.left()));
        write("MainFormTop", QString::number(settings.placement.top()));
        write("MainFormWidth", QString::number(settings.placement.width() + kStoredWidthOffset));
        write("MainFormHeight", QString::number(settings.placement.height() + kStoredHeightOffset));
    }
    write("BgColor", ColorToHexText(settings.historyBackground));
    write("FontColor", ColorToHexText(settings.historyText));
    write("FontSize", QString::number(pointSize(settings.historyFont)));
    write("FontName", settings.historyFont.family());
    write("FontStyle", FontStyleToText(settings.historyFont));
    write("Decimals", QString::number(settings.decimals));
    for (const LiteOptionKey& option : LiteOptionKeys())
        write(option.key, flag(settings.*option.option));
}
