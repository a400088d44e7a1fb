// The front ends' input rules: operands read from UTF-16 and from UTF-8, blank
// operands, the window's division budget and the counts' range.
#include "qhLongIntCalcInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace {

using namespace qhLongIntCalc;

// Google Test appends the returned name to each instantiated test's name, so within one
// instantiation the name fields must differ and hold only letters, digits and underscores.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// One text written once and encoded by the compiler both ways: UTF-8, UTF-16.
#define BOTH_ENCODINGS(text) text, u"" text

// Each row holds the same text in both encodings and the operand both readers must give; every
// non-ASCII character becomes one '?' per UTF-16 code unit, so "中" gives one '?' while a character
// beyond U+FFFF, such as the emoji or U+10FFFF, gives two.
struct OperandCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    std::string operand;
};

class OperandReadingTest : public testing::TestWithParam<OperandCase> {};

// Both readers must match one expected column, so the UTF-8 reader counts UTF-16 units rather than
// bytes: "é" is two bytes in UTF-8 but must still give a single '?'.
TEST_P(OperandReadingTest, BothEncodingsGiveTheSameOperand) {
    EXPECT_EQ(OperandFromUtf16(GetParam().utf16), GetParam().operand) << "from UTF-16";
    EXPECT_EQ(OperandFromUtf8(GetParam().utf8), GetParam().operand) << "from UTF-8";
}

// BOTH_ENCODINGS expands to two arguments, filling utf8 and utf16 from one literal, so the name
// and the expected operand are the only other fields written out.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, OperandReadingTest,
    testing::Values(OperandCase{"Empty", BOTH_ENCODINGS(""), ""},
                    OperandCase{"AsciiStaysAsItIs", BOTH_ENCODINGS("1.5 x-\t~"), "1.5 x-\t~"},
                    OperandCase{"CjkCharacterIsOneUnit", BOTH_ENCODINGS("1中2"), "1?2"},
                    OperandCase{"CjkWords", BOTH_ENCODINGS("整数一12"), "???12"},
                    OperandCase{"FullWidthDigitIsStray", BOTH_ENCODINGS("1０"), "1?"},
                    OperandCase{"TwoByteCharacter", BOTH_ENCODINGS("é5"), "?5"},
                    OperandCase{"ByteOrderMarkIsOneUnit", BOTH_ENCODINGS("\uFEFF7"), "?7"},
                    OperandCase{"EmojiIsSurrogatePair", BOTH_ENCODINGS("😀1"), "??1"},
                    OperandCase{"LastCodePointIsSurrogatePair", BOTH_ENCODINGS("\U0010FFFF"), "??"},
                    OperandCase{"CjkEmojiAndDigitsMixed", BOTH_ENCODINGS("数1😀2.5中"), "?1??2.5?"}),
    caseName<OperandCase>);

// Each byte outside a well-formed sequence stands for one U+FFFD, as
// QString::fromUtf8 decodes it; the UTF-16 column is that decoded text.
INSTANTIATE_TEST_SUITE_P(
    IllFormedUtf8, OperandReadingTest,
    testing::Values(
        OperandCase{"LoneContinuationByte",
                    "\x80"
                    "1",
                    u"\uFFFD1", "?1"},
        OperandCase{"TruncatedCjkBeforeDigit",
                    "\xE4\xB8"
                    "1",
                    u"\uFFFD\uFFFD1", "??1"},
        OperandCase{"TruncatedEmojiAtEnd", "1\xF0\x9F\x98", u"1\uFFFD\uFFFD\uFFFD", "1???"},
        OperandCase{"LeadByteWithoutContinuation",
                    "\xC3"
                    "5",
                    u"\uFFFD5", "?5"},
        OperandCase{"OverlongTwoByteForm", "\xC0\xAF", u"\uFFFD\uFFFD", "??"},
        OperandCase{"OverlongThreeByteForm", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", "???"},
        OperandCase{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "???"},
        OperandCase{"AboveLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", "????"},
        OperandCase{"FiveByteForm", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
                    "?????"},
        OperandCase{"BytesNeverInUtf8", "9\xFF\xFE", u"9\uFFFD\uFFFD", "9??"},
        OperandCase{"InvalidAmidValidCjk",
                    "\xE4\xB8\xAD\x80\xE4\xB8\xAD"
                    "3",
                    u"中\uFFFD中3", "???3"}),
    caseName<OperandCase>);

// A high surrogate followed by a digit, and a low surrogate at the very end, are each unpaired,
// and each must still give one '?' rather than being dropped or joined.
TEST(OperandReadingUtf16, UnpairedSurrogateIsOneStrayUnit) {
    const std::u16string text{u'1', char16_t(0xD83D), u'2', char16_t(0xDE00)};
    EXPECT_EQ(OperandFromUtf16(text), "1?2?");
}

// The one blank flag is checked three ways: after reading from UTF-16, after reading from UTF-8,
// and on the raw UTF-8 bytes with no reading at all.
struct BlankCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    bool blank;
};

class BlankOperandTest : public testing::TestWithParam<BlankCase> {};

// The table expects only control codes and the space to be blank, while DEL makes the operand
// present; because the raw UTF-8 route is also checked, the two bytes of a no-break space and the
// three of an ideographic space must count as non-blank, just as the '?' they become after reading
// does.
TEST_P(BlankOperandTest, BlankAsTheTextIs) {
    EXPECT_EQ(IsBlankOperand(OperandFromUtf16(GetParam().utf16)), GetParam().blank);
    EXPECT_EQ(IsBlankOperand(OperandFromUtf8(GetParam().utf8)), GetParam().blank);
    EXPECT_EQ(IsBlankOperand(GetParam().utf8), GetParam().blank) << "UTF-8 text itself";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlankOperandTest,
    testing::Values(BlankCase{"Empty", BOTH_ENCODINGS(""), true},
                    BlankCase{"Spaces", BOTH_ENCODINGS("   "), true},
                    BlankCase{"TabsAndLineBreaks", BOTH_ENCODINGS("\t\r\n"), true},
                    BlankCase{"ControlCodes", BOTH_ENCODINGS("\x01\x1F "), true},
                    BlankCase{"DigitBetweenBlanks", BOTH_ENCODINGS(" 1 "), false},
                    BlankCase{"Letter", BOTH_ENCODINGS("x"), false},
                    BlankCase{"Delete", BOTH_ENCODINGS("\x7F"), false},
                    BlankCase{"NoBreakSpace", BOTH_ENCODINGS("\u00A0"), false},
                    BlankCase{"IdeographicSpace", BOTH_ENCODINGS("\u3000"), false},
                    BlankCase{"CjkCharacter", BOTH_ENCODINGS(" 中 "), false}),
    caseName<BlankCase>);

struct MissingCase {
    const char* name;
    std::string first;
    std::string second;
    std::string message; // empty: the calculation goes ahead
};

class MissingOperandTest : public testing::TestWithParam<MissingCase> {};

// The first blank operand decides the message, so when both are blank only the first operand's
// message is expected; '?' and letters count as present, so they raise no message.
TEST_P(MissingOperandTest, AsksForFirstBlankOperand) {
    EXPECT_EQ(MissingOperandMessage(GetParam().first, GetParam().second), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Table, MissingOperandTest,
                         testing::Values(MissingCase{"BothPresent", "1", "2", ""},
                                         MissingCase{"StrayCharactersArePresent", "?", "x", ""},
                                         MissingCase{"FirstEmpty", "", "1", "请输入整数一!"},
                                         MissingCase{"FirstBlank", " \t", "1", "请输入整数一!"},
                                         MissingCase{"SecondEmpty", "1", "", "请输入整数二!"},
                                         MissingCase{"SecondBlank", "1", "\n", "请输入整数二!"},
                                         MissingCase{"BothBlankAsksForFirst", "", " ",
                                                     "请输入整数一!"}),
                         caseName<MissingCase>);

// quotient is what LongDivToOperandLength gives, whose digit budget is the length of the longer
// raw text, with leading zeros, the point and stray characters all counted.
struct DivisionCase {
    const char* name;
    std::string a;
    std::string b;
    std::string quotient;
};

class OperandLengthDivisionTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(OperandLengthDivisionTest, BudgetIsLongerOperandLength) {
    EXPECT_EQ(LongDivToOperandLength(GetParam().a, GetParam().b), GetParam().quotient);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperandLengthDivisionTest,
    testing::Values(DivisionCase{"DividendLonger", "100", "7", "14.2"},
                    DivisionCase{"DivisorLonger", "1", "0003", "0.3333"},
                    DivisionCase{"LeadingZerosCount", "0001", "3", "0.3333"},
                    DivisionCase{"PointCounts", "1.0", "3", "0.333"},
                    DivisionCase{"StrayCharactersCountAndReadAsZero", "1??", "3", "33.3"},
                    DivisionCase{"LeadingStrayCharactersCount", "??1", "3", "0.333"},
                    DivisionCase{"BothEmptyGiveZero", "", "", "0"},
                    DivisionCase{"ByZero", "5", "0", "0"}),
    caseName<DivisionCase>);

struct CountCase {
    const char* name;
    int count;
    bool inRange;
};

class CombinatoricsCountRangeTest : public testing::TestWithParam<CountCase> {};

// Both ends, 0 and 99, are accepted, and -1 and 100 are rejected, as are the extremes of int.
TEST_P(CombinatoricsCountRangeTest, RunsFromZeroToNinetyNine) {
    EXPECT_EQ(IsCountInRange(GetParam().count), GetParam().inRange);
}

INSTANTIATE_TEST_SUITE_P(Table, CombinatoricsCountRangeTest,
                         testing::Values(CountCase{"Zero", 0, true}, CountCase{"One", 1, true},
                                         CountCase{"NinetyNine", 99, true},
                                         CountCase{"MinusOne", -1, false},
                                         CountCase{"Hundred", 100, false},
                                         CountCase{"SmallestInt", INT_MIN, false},
                                         CountCase{"LargestInt", INT_MAX, false}),
                         caseName<CountCase>);

struct TakenCase {
    const char* name;
    int n;
    int m;
    bool tooMany;
};

class CombinatoricsTakenCountTest : public testing::TestWithParam<TakenCase> {};

// The warning is expected exactly when m exceeds n: taking all of n, including 0 of 0, raises
// none, and 33 with 6 is the row named for the starting values.
TEST_P(CombinatoricsTakenCountTest, WarnsOnlyWhenMExceedsN) {
    EXPECT_EQ(TakesMoreThanAvailable(GetParam().n, GetParam().m), GetParam().tooMany);
}

INSTANTIATE_TEST_SUITE_P(Table, CombinatoricsTakenCountTest,
                         testing::Values(TakenCase{"InitialValues", 33, 6, false},
                                         TakenCase{"AllTaken", 5, 5, false},
                                         TakenCase{"NothingFromNothing", 0, 0, false},
                                         TakenCase{"OneMoreThanAvailable", 98, 99, true},
                                         TakenCase{"OneFromNothing", 0, 1, true},
                                         TakenCase{"FiveOfThree", 3, 5, true}),
                         caseName<TakenCase>);

} // namespace
