#pragma once
// The text forms of the values kept in the settings files: integers, colours
// as RRGGBB, font styles as digit strings. Both editions read and write their
// files through these.
#include <QColor>
#include <QFont>
#include <QString>

#include <stdexcept>

// A value that cannot be read; the message is the one shown to the user, as
// "'b' is not a valid integer value".
class ESettingsValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How both programs keep their main window in their settings file: the state
// as one of two words, and the width plus 2 and the height minus 5. Reading a
// stored size undoes the offset, so that a window keeps its size run after run.
inline const QString kWindowStateMaximized = QStringLiteral("wsMaximized");
inline const QString kWindowStateNormal = QStringLiteral("wsNormal");
inline constexpr int kStoredWidthOffset = 2;
inline constexpr int kStoredHeightOffset = -5;
// Font sizes, in points, a stored size is brought into.
inline constexpr int kSmallestFontSize = 1;
inline constexpr int kLargestFontSize = 400;

// The messages of a settings file that could not be read or written, with the
// error's own text after the fixed lead.
QString SettingsReadFailure(const QString& detail);
QString SettingsWriteFailure(const QString& detail);

// A whole number in 32 bits: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal ones after "$" or "0x". Anything else throws.
int StrToInt(const QString& text);

// Red, green and blue as two upper-case hexadecimal digits each ("E7EFFF").
QString ColorToHexText(const QColor& color);
// The inverse, forgiving: "#" starts a text taken as it stands, otherwise
// "FFFFFF" is appended; characters 1-2 give red, 3-4 green, 5-6 blue. A text
// that does not read as hexadecimal gives white.
QColor HexTextToColor(const QString& text);

// Bold, italic, underline and strike-out of a font as the digits 1 to 4, in
// this order ("13" is bold and underlined; no style is the empty text).
QString FontStyleToText(const QFont& font);
// Sets the four styles of `font` from such a text; other digits add nothing, a
// character that is not a digit throws.
void TextToFontStyle(const QString& text, QFont& font);
