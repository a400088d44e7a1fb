/*
 * Pins the text forms that settings values are stored in: colours as six hex digits read by
 * HexTextToColor and written by ColorToHexText, font styles as a string of the digits 1 to 4, and
 * integers parsed by StrToInt. Parameterised suites feed each reader a table of inputs with their
 * expected results. Separate tests check the writers and the colour round trip. Bad input must
 * raise ESettingsValueError, whose message quotes the rejected text.
 */
#include "SettingsValueForms.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// One row: the name becomes the test's suffix, the text is fed to the reader, and the colour is
// given as 0xRRGGBB.
struct ColorCase {
    const char* name;
    const char* text;
    QRgb expected;
};

class HexTextToColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(HexTextToColorTest, ReadsRedGreenBlue) {
    // The expected value goes through QColor so both sides compare as opaque QRgb; a bare 0xE7EFFF
    // has a zero alpha byte and could never equal rgb().
    EXPECT_EQ(HexTextToColor(QString::fromUtf8(GetParam().text)).rgb(),
              QColor(GetParam().expected).rgb());
}

// A hash decides how missing digits are filled: "E7" gives E7FFFF, while "#E7" gives E70000 and
// "#" alone gives black. A blank, a sign or other non-hex text gives white. Characters after the
// sixth digit are ignored.
INSTANTIATE_TEST_SUITE_P(Forms, HexTextToColorTest,
                         testing::Values(ColorCase{"DefaultBackground", "E7EFFF", 0xE7EFFF},
                                         ColorCase{"LowerCase", "e7efff", 0xE7EFFF},
                                         ColorCase{"HashRed", "#FF0000", 0xFF0000},
                                         ColorCase{"PlainRed", "FF0000", 0xFF0000},
                                         ColorCase{"HashNavy", "#0000A0", 0x0000A0},
                                         ColorCase{"TwoDigitsPaddedWithWhite", "E7", 0xE7FFFF},
                                         ColorCase{"HashTwoDigitsPaddedWithZero", "#E7", 0xE70000},
                                         ColorCase{"FourDigits", "1234", 0x1234FF},
                                         ColorCase{"NotHexIsWhite", "xyz", 0xFFFFFF},
                                         ColorCase{"EmptyIsWhite", "", 0xFFFFFF},
                                         ColorCase{"HashAloneIsBlack", "#", 0x000000},
                                         ColorCase{"BlankInsideIsWhite", "E7 FFF", 0xFFFFFF},
                                         ColorCase{"SignInsideIsWhite", "#-10000", 0xFFFFFF},
                                         ColorCase{"ExtraCharactersIgnored", "#0000A0ZZ", 0x0000A0},
                                         ColorCase{"ChineseIsWhite", "红色", 0xFFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each channel is written as exactly two upper-case digits, so 1, 2, 3 becomes "010203".
TEST(ColorToHexTextTest, TwoUpperCaseDigitsPerChannelAndRoundTrip) {
    EXPECT_EQ(ColorToHexText(Qt::white), "FFFFFF");
    EXPECT_EQ(ColorToHexText(QColor(0, 0, 0xA0)), "0000A0");
    EXPECT_EQ(ColorToHexText(QColor(1, 2, 3)), "010203");
    // A colour given in another model is resolved to its red, green and blue.
    EXPECT_EQ(ColorToHexText(QColor::fromHsv(0, 255, 255)), "FF0000");
    // HexTextToColor must read every written text back to the same colour, black and the default
    // background included.
    for (const QRgb rgb : {0x000000u, 0xE7EFFFu, 0x123456u, 0xFEDCBAu})
        EXPECT_EQ(HexTextToColor(ColorToHexText(QColor(rgb))).rgb(), QColor(rgb).rgb());
}

// Digit 1 is bold, 2 italic, 3 underline and 4 strike-out, always written in that order whatever
// order they were set in; a plain font gives the empty string.
TEST(FontStyleTextTest, DigitsInFixedOrder) {
    QFont font;
    font.setBold(true);
    font.setUnderline(true);
    EXPECT_EQ(FontStyleToText(font), "13");
    font.setItalic(true);
    font.setStrikeOut(true);
    EXPECT_EQ(FontStyleToText(font), "1234");
    EXPECT_EQ(FontStyleToText(QFont()), "");
}

struct StyleCase {
    const char* name;
    const char* text;
    // The four styles the font must have after reading the text.
    bool bold, italic, underline, strikeOut;
};

class TextToFontStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(TextToFontStyleTest, SetsExactlyTheNamedStyles) {
    QFont font;
    // The font starts bold and struck out, so each row shows that the reader clears the styles the
    // text does not name, not only sets the ones it does.
    font.setBold(true);
    font.setStrikeOut(true);
    TextToFontStyle(QString::fromUtf8(GetParam().text), font);
    EXPECT_EQ(font.bold(), GetParam().bold);
    EXPECT_EQ(font.italic(), GetParam().italic);
    EXPECT_EQ(font.underline(), GetParam().underline);
    EXPECT_EQ(font.strikeOut(), GetParam().strikeOut);
}

// Order and repeats do not matter ("3311" is bold and underline), and digits other than 1 to 4 add
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToFontStyleTest,
    testing::Values(StyleCase{"EmptyIsPlain", "", false, false, false, false},
                    StyleCase{"Bold", "1", true, false, false, false},
                    StyleCase{"AllFour", "1234", true, true, true, true},
                    StyleCase{"AnyOrderAndRepeats", "3311", true, false, true, false},
                    StyleCase{"OtherDigitsAddNothing", "5", false, false, false, false},
                    StyleCase{"MixedWithOtherDigits", "9290", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A non-digit raises the integer-parse error. The font keeps its italic and stays not bold, so the
// '1' before 'b' is never applied: reading is all or nothing.
TEST(TextToFontStyleTest, NonDigitThrowsAndLeavesTheFont) {
    QFont font;
    font.setItalic(true);
    try {
        TextToFontStyle("1b", font);
        FAIL() << "no error";
    } catch (const ESettingsValueError& error) {
        EXPECT_STREQ(error.what(), "'b' is not a valid integer value");
    }
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.bold());
}

// One row: the text and the int StrToInt must return for it.
struct IntCase {
    const char* name;
    const char* text;
    int expected;
};

class StrToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, Reads) {
    EXPECT_EQ(StrToInt(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// A sign, leading blanks, leading zeros and hex marked by "$" or "0x" are accepted. "$FFFFFFFF"
// sets all 32 bits and so reads as -1. The int range ends are written as -2147483647 - 1 because
// 2147483648 alone does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntTest,
                         testing::Values(IntCase{"Plain", "640", 640},
                                         IntCase{"Negative", "-1", -1}, IntCase{"Plus", "+12", 12},
                                         IntCase{"LeadingBlanks", "  10", 10},
                                         IntCase{"LeadingZeros", "007", 7},
                                         IntCase{"Dollar", "$1F", 31}, IntCase{"ZeroX", "0x1f", 31},
                                         IntCase{"AllBitsHex", "$FFFFFFFF", -1},
                                         IntCase{"Largest", "2147483647", 2147483647},
                                         IntCase{"Smallest", "-2147483648", -2147483647 - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToIntTest, RefusesWithTheValueInTheMessage) {
    // Each text is refused: empty, blanks only, a lone sign or "$", a trailing blank, a decimal
    // point, letters, decimal or hex beyond 32 bits, and full-width digits. The message quotes
    // each one verbatim.
    for (const char* text : {"", " ", "-", "$", "12 ", "1.5", "abc", "2147483648",
                             "99999999999999999999", "$100000000", "１２"}) {
        try {
            StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const ESettingsValueError& error) {
            EXPECT_EQ(
                QString::fromUtf8(error.what()),
                QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
        }
    }
}

} // namespace
