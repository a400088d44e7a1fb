#pragma once
// The lite edition's settings file "qhCalcS.ini" (section "qhCalcS"): window
// placement, the history's colours and font, the decimals and the five
// options, as rows of the settings record both editions share
// (WindowSettings.h).
#include "WindowSettings.h"

#include <QString>

#include <vector>

inline const QString kLiteSettingsFileName = QStringLiteral("qhCalcS.ini");
inline const QString kLiteSettingsSection = QStringLiteral("qhCalcS");

// One option key and the check box state it holds.
struct LiteOptionKey {
    const char* key;
    bool WindowSettings::*option;
};
const std::vector<LiteOptionKey>& LiteOptionKeys();

// The file's keys in the order they are written: the window keys, the
// decimals, then the options.
const SettingsKeys& LiteSettingsKeys();
