#pragma once
// The lite edition's settings file "qhCalcS.ini" (section "qhCalcS"): window
// placement, the history's colours and font, the decimals and the five
// options. The window hands its state in as LiteWindowSettings; reading applies
// the file's keys to it in the file's order and stops at the first value that
// cannot be read, so that the keys before it stay applied.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class TIniFile;

inline const QString kLiteSettingsFileName = QStringLiteral("qhCalcS.ini");
inline const QString kLiteSettingsSection = QStringLiteral("qhCalcS");

struct LiteWindowSettings {
    bool maximized = false;
    QRect placement; // left and top of the frame, width and height of the window
    QColor historyBackground;
    QColor historyText;
    QFont historyFont; // family, point size and the four styles
    int decimals = 2;
    bool clearInputAndResult = false;
    bool autoAdd = true;
    bool autoCopy = true;
    bool filtrateComma = false;
    bool keepSpace = false;
};

// One option key and the check box state it holds.
struct LiteOptionKey {
    const char* key;
    bool LiteWindowSettings::*option;
};
const std::vector<LiteOptionKey>& LiteOptionKeys();

// Applies the file's keys to `settings`; returns the error's own message when a
// value cannot be read (the later keys are not applied), else the empty text.
QString ReadLiteSettings(const TIniFile& ini, LiteWindowSettings& settings);

// Sets every key in the file's order; a maximized window writes only its state
// of the placement keys, so that the placement of an earlier run stays.
void WriteLiteSettings(TIniFile& ini, const LiteWindowSettings& settings);
