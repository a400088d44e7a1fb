/*
 * Defines the keys of a main window's settings section and reads or writes a WindowSettings record
 * through them. Each SettingsKey pairs a key name and the text a missing key reads as with a
 * lambda that parses text into the record and one that formats the record back. ReadWindowSettings
 * feeds the keys in list order from the ini section into the record. WriteWindowSettings writes
 * them in the same order. The four placement keys come from placementKey, which reaches the
 * record's QRect through member-function pointers.
 */
#include "WindowSettings.h"

#include "IniFile.h"
#include "SettingsValueForms.h"

#include <QFontInfo>

#include <algorithm>

namespace {

QString number(int value) {
    return QString::number(value);
}

// A placement key: a whole number of the record's placement.
SettingsKey placementKey(const char* name, int missing, void (QRect::*set)(int),
                         int (QRect::*get)() const, int storedOffset = 0) {
    // A stored size is the window's plus `storedOffset`; a missing key reads
    // as the stored form of the size `missing`.
    return {name, number(missing + storedOffset),
            [=](const QString& value, WindowSettings& s) {
                (s.placement.*set)(StrToInt(value) - storedOffset);
            },
            [=](const WindowSettings& s) { return number((s.placement.*get)() + storedOffset); },
            true};
}

} // namespace

// The state key comes first, so `maximized` is already set from the file when the placement keys
// are applied.
SettingsKeys WindowKeys() {
    return {
        {"MainFormWindowState", kWindowStateNormal,
         [](const QString& value, WindowSettings& s) {
             // Any text other than kWindowStateMaximized, including a misspelt one, reads as a
             // normal window rather than failing.
             s.maximized = value == kWindowStateMaximized;
         },
         [](const WindowSettings& s) {
             return s.maximized ? kWindowStateMaximized : kWindowStateNormal;
         }},
        // moveLeft and moveTop keep the size that the later keys set.
        placementKey("MainFormLeft", 10, &QRect::moveLeft, &QRect::left),
        placementKey("MainFormTop", 10, &QRect::moveTop, &QRect::top),
        placementKey("MainFormWidth", 640, &QRect::setWidth, &QRect::width, kStoredWidthOffset),
        placementKey("MainFormHeight", 480, &QRect::setHeight, &QRect::height, kStoredHeightOffset),
        {"BgColor", QStringLiteral("E7EFFF"),
         [](const QString& value, WindowSettings& s) { s.background = HexTextToColor(value); },
         [](const WindowSettings& s) { return ColorToHexText(s.background); }},
        {"FontColor", QStringLiteral("0000A0"),
         [](const QString& value, WindowSettings& s) { s.text = HexTextToColor(value); },
         [](const WindowSettings& s) { return ColorToHexText(s.text); }},
        {"FontSize", QStringLiteral("14"),
         [](const QString& value, WindowSettings& s) {
             // The size is clamped into kSmallestFontSize..kLargestFontSize; for example, a stored
             // size below kSmallestFontSize reads as kSmallestFontSize.
             s.font.setPointSize(std::clamp(StrToInt(value), kSmallestFontSize, kLargestFontSize));
         },
         [](const WindowSettings& s) { return number(FontPointSize(s.font)); }},
        {"FontName", QStringLiteral("MS Sans Serif"),
         [](const QString& value, WindowSettings& s) { s.font.setFamily(value); },
         [](const WindowSettings& s) { return s.font.family(); }},
        {"FontStyle", QStringLiteral("1"),
         [](const QString& value, WindowSettings& s) {
             // A style that cannot be read leaves the font's style as it was.
             QFont styled = s.font;
             // The style is parsed into a copy, so if TextToFontStyle throws, the assignment below
             // is never reached and the record's font keeps its style.
             TextToFontStyle(value, styled);
             s.font = styled;
         },
         [](const WindowSettings& s) { return FontStyleToText(s.font); }},
    };
}

SettingsKey DecimalsKey() {
    return {"Decimals", QStringLiteral("2"),
            [](const QString& value, WindowSettings& s) { s.decimals = StrToInt(value); },
            [](const WindowSettings& s) { return number(s.decimals); }};
}

// Only the exact text "1" turns the option on; "0", "true" or " 1" all read as off, and none of
// them throws.
SettingsKey OptionKey(const char* name, bool WindowSettings::*option) {
    return {
        name, QStringLiteral("1"),
        [=](const QString& value, WindowSettings& s) { s.*option = value == QLatin1String("1"); },
        [=](const WindowSettings& s) {
            return s.*option ? QStringLiteral("1") : QStringLiteral("0");
        }};
}

// The value is taken verbatim with no parsing, so this key's read never throws.
SettingsKey TextKey(const char* name, QString WindowSettings::*text) {
    return {name, QString(), [=](const QString& value, WindowSettings& s) { s.*text = value; },
            [=](const WindowSettings& s) { return s.*text; }};
}

// QFontInfo converts pixels with the screen's resolution, as setPointSize does
// when the file is read back, so a font keeps its size on any screen.
int FontPointSize(const QFont& font) {
    // A font sized in pixels reports a point size of -1, so only a positive size is the font's
    // own.
    if (font.pointSize() > 0)
        return font.pointSize();
    // The converted size is raised to at least kSmallestFontSize, the lowest size FontSize's read
    // accepts, so a small pixel font is never written below it.
    return std::max(kSmallestFontSize, QFontInfo(font).pointSize());
}

QString ReadWindowSettings(const TIniFile& ini, const QString& section, const SettingsKeys& keys,
                           WindowSettings& settings) {
    // The first key whose read throws ends the loop; keys before it stay applied to `settings`,
    // later ones are never read.
    try {
        for (const SettingsKey& key : keys)
            key.read(ini.ReadString(section, QLatin1String(key.name), key.missing), settings);
    } catch (const ESettingsValueError& error) {
        // A reading error of the file itself outranks the value error, because the values then
        // came from defaults rather than the file.
        return ini.ReadError().isEmpty() ? QString::fromUtf8(error.what()) : ini.ReadError();
    }
    // Empty when the file was read and every value parsed.
    return ini.ReadError();
}

void WriteWindowSettings(TIniFile& ini, const QString& section, const SettingsKeys& keys,
                         const WindowSettings& settings) {
    // A maximized window skips the keys flagged `placement`, so the file keeps the last restored
    // placement.
    for (const SettingsKey& key : keys)
        if (!(key.placement && settings.maximized))
            ini.WriteString(section, QLatin1String(key.name), key.write(settings));
}
