/*
 * Converts settings values to and from text: StrToInt is the one number parser, HexTextToColor
 * builds a "$00BBGGRR" text for it, and font styles are digit strings; StrToInt and
 * TextToFontStyle throw ESettingsValueError on unreadable text.
 */
#include "SettingsValueForms.h"

#include <cstdint>
#include <limits>

namespace {

[[noreturn]] void notAnInteger(const QString& text) {
    throw ESettingsValueError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // Starting at base makes any character that is not a digit of this base, such as 'a' in
    // decimal, give -1.
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

int StrToInt(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // No digits left, as in "", "-" or "$", is an error.
    if (i == text.size())
        notAnInteger(text);
    // Hexadecimal texts may use all 32 bits ("$FFFFFFFF" is -1); decimal ones
    // must fit the signed range.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull
                   : std::uint64_t(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            notAnInteger(text);
        value = value * base + digit;
        // Checked after each digit, so value never exceeds 0xFFFFFFFF before the next multiply,
        // and the 64-bit number cannot overflow.
        if (value > limit)
            notAnInteger(text);
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // Negation is done in 32 unsigned bits: "-2147483648" gives bits 0x80000000, which read as the
    // smallest int.
    const auto result = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return result;
}

QString ColorToHexText(const QColor& color) {
    const QColor rgb = color.toRgb();
    return QStringLiteral("%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor HexTextToColor(const QString& text) {
    // Appending "FFFFFF" fills missing digits: "E7" becomes "E7FFFFFFFF", read as red E7, green FF
    // and blue FF.
    const QString h =
        text.startsWith(QLatin1Char('#')) ? text.mid(1) : text + QStringLiteral("FFFFFF");
    // "$00BBGGRR": the lowest byte is red.
    const QString number = QStringLiteral("$00") + h.mid(4, 2) + h.mid(2, 2) + h.mid(0, 2);
    try {
        const auto value = static_cast<std::uint32_t>(StrToInt(number));
        // For "E7EFFF" the number is "$00FFEFE7": the low byte E7 is red, EF green and FF blue.
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    } catch (const ESettingsValueError&) {
        return QColor(Qt::white);
    }
}

QString FontStyleToText(const QFont& font) {
    QString text;
    if (font.bold())
        text += QLatin1Char('1');
    if (font.italic())
        text += QLatin1Char('2');
    if (font.underline())
        text += QLatin1Char('3');
    if (font.strikeOut())
        text += QLatin1Char('4');
    return text;
}

void TextToFontStyle(const QString& text, QFont& font) {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    for (const QChar c : text) {
        // The thrown text is the single character, as in "'b' is not a valid integer value".
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            notAnInteger(QString(c));
        bold |= c == QLatin1Char('1');
        italic |= c == QLatin1Char('2');
        underline |= c == QLatin1Char('3');
        strikeOut |= c == QLatin1Char('4');
    }
    // All four are set, so a style absent from the text is cleared.
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
}

QString SettingsReadFailure(const QString& detail) {
    // A fixed lead, a carriage return, then the detail.
    return QStringLiteral("程序初始化配置信息失败.\r详细信息为:") + detail;
}

QString SettingsWriteFailure(const QString& detail) {
    return QStringLiteral("程序配置信息保存失败.\r详细信息为:") + detail;
}
