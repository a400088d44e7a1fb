// Edge cases of the long-number routines, one table per routine.
#include "qhLongIntCalc.h"
#include "qhLongIntCalcInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

using namespace qhLongIntCalc;

// Used for routines of one text, such as NormalizeNumber; expected is the whole result text.
struct UnaryCase {
    const char* name;
    std::string text;
    std::string expected;
};

// Used for routines of two operands; the add and multiply tests also check the commuted order
// against the same expected text.
struct BinaryCase {
    const char* name;
    std::string a;
    std::string b;
    std::string expected;
};

template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class NormalizeNumberTest : public testing::TestWithParam<UnaryCase> {};

// The table shows every character except a digit or the first point read as digit 0: " 12 "
// becomes 0120, giving "120"; "1.2.3" becomes 1.203; "-5" becomes 05, giving "5". Leading zeros
// and trailing fraction zeros go, trailing integer zeros stay, and an empty text, a lone "." or
// letters give "0".
TEST_P(NormalizeNumberTest, GivesCanonicalForm) {
    EXPECT_EQ(NormalizeNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeNumberTest,
    testing::Values(UnaryCase{"LeadingAndTrailingZeros", "007.500", "7.5"},
                    UnaryCase{"AllZeros", "000", "0"}, UnaryCase{"NoIntegerPart", ".5", "0.5"},
                    UnaryCase{"TrailingZerosOfIntegerStay", "1200", "1200"},
                    UnaryCase{"Empty", "", "0"}, UnaryCase{"ZeroFraction", "0.0", "0"},
                    UnaryCase{"LonePoint", ".", "0"}, UnaryCase{"BlanksCountAsZero", " 12 ", "120"},
                    UnaryCase{"SignCountsAsZero", "-5", "5"}, UnaryCase{"LettersOnly", "abc", "0"},
                    UnaryCase{"SecondPointCountsAsZero", "1.2.3", "1.203"},
                    UnaryCase{"HighBytesCountAsZero", "9\xB5\xFF.5\xA1", "900.5"}),
    caseName<UnaryCase>);

struct SeparatorCase {
    const char* name;
    std::string text;
    std::string separator;
    std::string before;
    std::string after;
};

class TextSplitTest : public testing::TestWithParam<SeparatorCase> {};

// Both halves are split at the first occurrence, and both come back "" when the separator is
// missing or empty, so an empty TextBefore alone cannot tell "missing" from "at the start".
TEST_P(TextSplitTest, SplitsAtFirstOccurrence) {
    EXPECT_EQ(TextBefore(GetParam().text, GetParam().separator), GetParam().before);
    EXPECT_EQ(TextAfter(GetParam().text, GetParam().separator), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextSplitTest,
    testing::Values(SeparatorCase{"Point", "12.5", ".", "12", "5"},
                    SeparatorCase{"Missing", "125", ".", "", ""},
                    SeparatorCase{"FirstOfSeveral", "a=b=c", "=", "a", "b=c"},
                    SeparatorCase{"LongSeparator", "1<>2<>3", "<>", "1", "2<>3"},
                    SeparatorCase{"AtStart", ".5", ".", "", "5"},
                    SeparatorCase{"AtEnd", "5.", ".", "5", ""},
                    SeparatorCase{"EmptySeparatorNeverOccurs", "abc", "", "", ""}),
    caseName<SeparatorCase>);

class LongAddTest : public testing::TestWithParam<BinaryCase> {};

// Each row is checked in both orders. "1 " reads as 10, so 10 + 1 gives "11", and the result is
// tidied as NormalizeNumber would tidy it.
TEST_P(LongAddTest, AddsAndTidies) {
    EXPECT_EQ(LongAdd(GetParam().a, GetParam().b), GetParam().expected);
    EXPECT_EQ(LongAdd(GetParam().b, GetParam().a), GetParam().expected) << "commuted";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongAddTest,
    testing::Values(BinaryCase{"CarryIntoNewDigit", "999", "1", "1000"},
                    BinaryCase{"LeadingZerosDropped", "007", "3", "10"},
                    BinaryCase{"Zeros", "0", "0", "0"},
                    BinaryCase{"HalvesMakeOne", "0.5", "0.5", "1"},
                    BinaryCase{"FractionsOfDifferentLength", "12.5", "0.75", "13.25"},
                    BinaryCase{"CarryAcrossPoint", "99.99", "0.01", "100"},
                    BinaryCase{"BothEmpty", "", "", "0"},
                    BinaryCase{"EmptyIsZero", "", "05.50", "5.5"},
                    BinaryCase{"TrailingBlankMultipliesByTen", "1 ", "1", "11"},
                    BinaryCase{"IntegerTrailingZerosKept", "30", "0", "30"}),
    caseName<BinaryCase>);

class LongSubTest : public testing::TestWithParam<BinaryCase> {};

// A '-' appears only for a negative difference; equal values give "0", never "-0". "1x" reads as
// 10, so 10 - 5 gives "5".
TEST_P(LongSubTest, SubtractsWithSign) {
    EXPECT_EQ(LongSub(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LongSubTest,
                         testing::Values(BinaryCase{"NegativeResult", "5", "8", "-3"},
                                         BinaryCase{"EqualGivesUnsignedZero", "7", "7", "0"},
                                         BinaryCase{"BorrowThroughZeros", "1000", "999", "1"},
                                         BinaryCase{"NegativeFraction", "5.1", "5.12", "-0.02"},
                                         BinaryCase{"EqualWithDifferentZeros", "007.50", "7.5",
                                                    "0"},
                                         BinaryCase{"ShorterFractionLarger", "0.5", "0.25", "0.25"},
                                         BinaryCase{"FromEmpty", "", "3", "-3"},
                                         BinaryCase{"BorrowAcrossPoint", "10", "0.1", "9.9"},
                                         BinaryCase{"StrayCharactersAreZeros", "1x", "5", "5"}),
                         caseName<BinaryCase>);

struct DigitCase {
    const char* name;
    std::string a;
    int digit;
    std::string expected;
};

class LongMulDigitTest : public testing::TestWithParam<DigitCase> {};

// The result is not tidied: it keeps the operand's length plus any carry digit in front, with the
// point in the same place, so 12.5 × 2 gives "25.0". The digit is clamped to 0 through 9, so 12
// acts as 9 (123 × 9 = "1107") and -1 acts as 0 ("000").
TEST_P(LongMulDigitTest, MultipliesWithoutTidying) {
    EXPECT_EQ(LongMulDigit(GetParam().a, GetParam().digit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LongMulDigitTest,
                         testing::Values(DigitCase{"LeadingZerosStay", "007", 3, "021"},
                                         DigitCase{"CarryInFront", "999", 9, "8991"},
                                         DigitCase{"ByZeroKeepsLength", "123", 0, "000"},
                                         DigitCase{"PointStaysInPlace", "12.5", 2, "25.0"},
                                         DigitCase{"CarryCrossesPoint", "0.5", 4, "2.0"},
                                         DigitCase{"Empty", "", 5, ""},
                                         DigitCase{"StrayCharacterIsZero", "1a", 2, "20"},
                                         DigitCase{"DigitAboveNineTakenAsNine", "123", 12, "1107"},
                                         DigitCase{"NegativeDigitTakenAsZero", "123", -1, "000"}),
                         caseName<DigitCase>);

class LongMulTest : public testing::TestWithParam<BinaryCase> {};

// The result is tidied and each row also runs commuted. "1 " reads as 10, giving "70"; the
// twenty-nines row has a product of 40 digits, far beyond any 64-bit integer, so carries must pass
// through every digit.
TEST_P(LongMulTest, MultipliesAndTidies) {
    EXPECT_EQ(LongMul(GetParam().a, GetParam().b), GetParam().expected);
    EXPECT_EQ(LongMul(GetParam().b, GetParam().a), GetParam().expected) << "commuted";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongMulTest,
    testing::Values(BinaryCase{"Integers", "12", "34", "408"}, BinaryCase{"ByZero", "0", "5", "0"},
                    BinaryCase{"Nines", "99", "99", "9801"},
                    BinaryCase{"FractionBecomesWhole", "1.5", "2", "3"},
                    BinaryCase{"TenthSquared", "0.1", "0.1", "0.01"},
                    BinaryCase{"TrailingFractionZeros", "1.50", "2.0", "3"},
                    BinaryCase{"ZeroWithFractionDigits", "0.000", "0.00", "0"},
                    BinaryCase{"Empty", "", "5", "0"},
                    BinaryCase{"TrailingBlankMultipliesByTen", "1 ", "7", "70"},
                    BinaryCase{"TwentyDigits", "99999999999999999999", "99999999999999999999",
                               "9999999999999999999800000000000000000001"}),
    caseName<BinaryCase>);

struct ScaleCase {
    const char* name;
    std::string canonical;
    std::int64_t scale;
    std::string significant;
};

class ScaleAndDigitsTest : public testing::TestWithParam<ScaleCase> {};

// A canonical number equals the significant digits times ten to the minus scale: "1200" is 12 with
// scale -2, "0.08" is 8 with scale 2, and inner zeros stay in the digits. The table expects zero
// to give no digits and a scale of -1.
TEST_P(ScaleAndDigitsTest, SplitsNumberIntoDigitsAndScale) {
    EXPECT_EQ(DecimalScale(GetParam().canonical), GetParam().scale);
    EXPECT_EQ(SignificantDigits(GetParam().canonical), GetParam().significant);
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleAndDigitsTest,
                         testing::Values(ScaleCase{"Fraction", "7.5", 1, "75"},
                                         ScaleCase{"IntegerWithTrailingZeros", "1200", -2, "12"},
                                         ScaleCase{"SmallFraction", "0.08", 2, "8"},
                                         ScaleCase{"Digit", "5", 0, "5"},
                                         ScaleCase{"Zero", "0", -1, ""},
                                         ScaleCase{"InnerZerosKept", "100.001", 3, "100001"}),
                         caseName<ScaleCase>);

struct DivisionCase {
    const char* name;
    std::string a;
    std::string b;
    std::int64_t budget;
    std::string expected;
};

// The window's budget, the greater length of the two texts: these rows go through
// LongDivToOperandLength.
constexpr std::int64_t kWindowBudget = INT64_MIN;

// A budget of kWindowBudget sends the row through LongDivToOperandLength, and any other budget,
// including negatives such as -5, goes straight to LongDiv.
std::string divide(const DivisionCase& c) {
    return c.budget == kWindowBudget ? LongDivToOperandLength(c.a, c.b)
                                     : LongDiv(c.a, c.b, c.budget);
}

class LongDivTest : public testing::TestWithParam<DivisionCase> {};

// Quotients are cut off, not rounded: 2 / 3 with a budget of 4 gives "0.6666". An exact quotient
// stops early, so 1 / 8 with a budget of 10 gives "0.125", and integer places beyond the budget
// come back as zeros, so 50000 / 5 with a budget of 1 gives "10000".
TEST_P(LongDivTest, TruncatesToDigitBudget) {
    EXPECT_EQ(divide(GetParam()), GetParam().expected);
}

// Here the budget is the longer text's length: "100" gives 3 digits, so 100 / 7 is "14.2"; "1 "
// reads as 10 and has length 2, giving "3.3".
INSTANTIATE_TEST_SUITE_P(
    WindowBudget, LongDivTest,
    testing::Values(DivisionCase{"HundredBySeven", "100", "7", kWindowBudget, "14.2"},
                    DivisionCase{"OneByThree", "1", "3", kWindowBudget, "0.3"},
                    DivisionCase{"TenByThree", "10", "3", kWindowBudget, "3.3"},
                    DivisionCase{"TwentyTwoBySeven", "22", "7", kWindowBudget, "3.1"},
                    DivisionCase{"OneByEight", "1", "8", kWindowBudget, "0.1"},
                    DivisionCase{"TwoByFour", "2", "4", kWindowBudget, "0.5"},
                    DivisionCase{"SixByThree", "6", "3", kWindowBudget, "2"},
                    DivisionCase{"ThousandByOne", "1000", "1", kWindowBudget, "1000"},
                    DivisionCase{"NineDigitsByThree", "123456789", "3", kWindowBudget, "41152263"},
                    DivisionCase{"TwelveByThousand", "12", "1000", kWindowBudget, "0.012"},
                    DivisionCase{"OneByTwelve", "1", "12", kWindowBudget, "0.08"},
                    DivisionCase{"HundredByTwelve", "100", "12", kWindowBudget, "8.3"},
                    DivisionCase{"ByZero", "5", "0", kWindowBudget, "0"},
                    DivisionCase{"ZeroDividend", "0", "5", kWindowBudget, "0"},
                    DivisionCase{"TrailingBlankCountsAndMultiplies", "1 ", "3", kWindowBudget,
                                 "3.3"}),
    caseName<DivisionCase>);

// A budget of 1 for 1 / 12 leaves only a zero digit, giving "0", and a budget below one behaves
// like 1, so 1 / 3 gives "0.3".
INSTANTIATE_TEST_SUITE_P(
    GivenBudget, LongDivTest,
    testing::Values(DivisionCase{"ExactStopsEarly", "1", "8", 10, "0.125"},
                    DivisionCase{"LongBudget", "1", "7", 12, "0.142857142857"},
                    DivisionCase{"Fractions", "1.5", "0.25", 5, "6"},
                    DivisionCase{"FractionalDivisor", "7", "0.5", 3, "14"},
                    DivisionCase{"IntegerZerosRestored", "50000", "5", 1, "10000"},
                    DivisionCase{"TruncatedNotRounded", "2", "3", 4, "0.6666"},
                    DivisionCase{"AllBudgetDigitsZero", "1", "12", 1, "0"},
                    DivisionCase{"BudgetBelowOneCountsAsOne", "1", "3", -5, "0.3"}),
    caseName<DivisionCase>);

} // namespace
