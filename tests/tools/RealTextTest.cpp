// Reading and writing real numbers for the measurement and loan tools.
#include "RealText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace qhRealText;

// Each parameterised case is named after its name field, so a failing case reports as, for
// example, Numbers/ExtendedFromTextTest.ReadsTheNumber/Decimal. The names therefore have to be
// unique within a suite and hold only letters, digits and underscores.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// One text that ExtendedFromText must accept, with the exact value it must give. The expected
// value is written as an L literal, so the compiler rounds it in the same long double format the
// reader must produce.
struct ReadCase {
    const char* name;
    std::string text;
    long double expected;
};

class ExtendedFromTextTest : public testing::TestWithParam<ReadCase> {};

// The check is EXPECT_EQ with no tolerance, so the reader must round each text to the very long
// double the compiler makes from the literal. The input is streamed into the failure message so
// that a refusal shows which text it was.
TEST_P(ExtendedFromTextTest, ReadsTheNumber) {
    const std::optional<long double> value = ExtendedFromText(GetParam().text);
    ASSERT_TRUE(value.has_value()) << GetParam().text;
    EXPECT_EQ(*value, GetParam().expected);
}

// The cases cover an optional sign, a point at either end, an exponent in either case with or
// without a sign, and surrounding blanks. They also cover both ends of the range: 1E-5000
// underflows and is accepted as zero, while 1E4000 must equal the literal 1e4000L. That last case
// assumes a long double whose range reaches it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ExtendedFromTextTest,
    testing::Values(ReadCase{"Whole", "1", 1.0L}, ReadCase{"Decimal", "6.80", 6.8L},
                    ReadCase{"TrailingPoint", "5.", 5.0L}, ReadCase{"LeadingPoint", ".5", 0.5L},
                    ReadCase{"Zero", "0", 0.0L}, ReadCase{"MinusSign", "-2.5", -2.5L},
                    ReadCase{"PlusSign", "+3", 3.0L}, ReadCase{"Exponent", "1E4", 1e4L},
                    ReadCase{"LowerCaseExponent", "2.5e-3", 2.5e-3L},
                    ReadCase{"ExponentPlusSign", "1E+2", 100.0L},
                    ReadCase{"SurroundingBlanks", "  7.25\t", 7.25L},
                    // Correctly rounded in the extended format, not in double.
                    ReadCase{"ExtendedPrecision", "0.1", 0.1L},
                    ReadCase{"ManyDigits", "3.14159265358979323846264338327950288",
                             3.14159265358979323846264338327950288L},
                    ReadCase{"BelowTheRangeIsZero", "1E-5000", 0.0L},
                    ReadCase{"NearTheTop", "1E4000", 1e4000L}),
    caseName<ReadCase>);

// A text for which ExtendedFromText must return an empty optional.
struct RefusedCase {
    const char* name;
    std::string text;
};

class ExtendedFromTextRefusalTest : public testing::TestWithParam<RefusedCase> {};

// Only has_value is checked, and the text is printed on failure.
TEST_P(ExtendedFromTextRefusalTest, IsNoNumber) {
    EXPECT_FALSE(ExtendedFromText(GetParam().text).has_value()) << GetParam().text;
}

// EmbeddedNul is built with an explicit length of 2 so the NUL byte stays in the std::string
// before "5" is appended. A reader that stopped at the first NUL, as C string functions do, would
// see only "1" and accept it. HugeExponent has more exponent digits than any built-in integer
// holds.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtendedFromTextRefusalTest,
    testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Blanks", "   "},
                    RefusedCase{"LonePoint", "."}, RefusedCase{"TwoPoints", "1.2.3"},
                    RefusedCase{"RateWithTwoPoints", "6.8.1"}, RefusedCase{"Letters", "abc"},
                    RefusedCase{"TrailingLetter", "12a"}, RefusedCase{"LoneSign", "-"},
                    RefusedCase{"TwoSigns", "--1"}, RefusedCase{"ExponentWithoutDigits", "1E"},
                    RefusedCase{"ExponentAlone", "E5"}, RefusedCase{"Comma", "1,5"},
                    RefusedCase{"InnerBlank", "1 000"}, RefusedCase{"HexPrefix", "0x10"},
                    RefusedCase{"Infinity", "INF"}, RefusedCase{"NotANumber", "nan"},
                    RefusedCase{"FullWidthDigit", "\xEF\xBC\x91"},
                    RefusedCase{"BeyondTheExtendedRange", "1E5000"},
                    RefusedCase{"HugeExponent", "1E99999999999999999999"},
                    RefusedCase{"EmbeddedNul", std::string("1\0", 2) + "5"}),
    caseName<RefusedCase>);

// LC_NUMERIC is switched to a locale whose decimal separator is a comma. A point must still be
// read and a comma still refused, so the result cannot depend on the process locale.
TEST(ExtendedFromTextTest, IgnoresTheProcessLocale) {
    // The old name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Where that locale is not installed, the test is skipped rather than failed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(ExtendedFromText("6.80"), 6.8L);
    EXPECT_FALSE(ExtendedFromText("6,80").has_value());
    // The locale is restored so that later tests in the same process see the old one.
    std::setlocale(LC_NUMERIC, before.c_str());
}

// Two hundred thousand nines test very long inputs. As an integer the value is near 10^200000, far
// above the range, so it is refused. Behind "0." the value is 1 minus 10^-200000, which rounds to
// exactly 1.0L.
TEST(ExtendedFromTextTest, LongDigitTextsReadAtOnce) {
    const std::string digits(200000, '9');
    EXPECT_FALSE(ExtendedFromText(digits).has_value()) << "10^200000 is beyond the range";
    const std::optional<long double> fraction = ExtendedFromText("0." + digits);
    ASSERT_TRUE(fraction.has_value());
    EXPECT_EQ(*fraction, 1.0L);
}

// A value for FormatGeneral and the exact text it must produce.
struct FormatCase {
    const char* name;
    long double value;
    std::string expected;
};

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

// All cases here use 15 significant digits.
TEST_P(FormatGeneralTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(FormatGeneral(GetParam().value, 15), GetParam().expected);
}

// The cases show the rules of FormatGeneral. Trailing zeros are dropped, and negative zero is
// written as 0. Plain notation covers 0.0001 up to 15 integer digits, and scientific notation is
// used outside that, with E, no plus sign and no leading exponent zeros. Infinities and NaN are
// written as INF, -INF and NAN. Example: 999999999999999.9 rounds at 15 digits to
// 1000000000000000, which has 16 integer digits, so it becomes 1E15.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    testing::Values(
        FormatCase{"Zero", 0.0L, "0"}, FormatCase{"NegativeZero", -0.0L, "0"},
        FormatCase{"Whole", 3704.0L, "3704"}, FormatCase{"NoTrailingZeros", 2540.01L, "2540.01"},
        // The factor as a double times 1 in extended precision rounds back.
        FormatCase{"DoubleFactorRoundsBack", static_cast<long double>(0.0394), "0.0394"},
        FormatCase{"SmallestPlain", 0.0001L, "0.0001"},
        FormatCase{"JustBelowPlain", 0.0000999L, "9.99E-5"},
        FormatCase{"SmallScientific", 3.94e-5L, "3.94E-5"},
        FormatCase{"OneDigitMantissa", 1e-7L, "1E-7"},
        FormatCase{"FifteenIntegerDigits", 999999999999999.0L, "999999999999999"},
        FormatCase{"SixteenIntegerDigits", 1.6093e15L, "1.6093E15"},
        FormatCase{"RoundsUpIntoSixteenDigits", 999999999999999.9L, "1E15"},
        FormatCase{"RoundsToFifteenDigits", 2.0L / 3.0L, "0.666666666666667"},
        FormatCase{"Negative", -0.197L, "-0.197"},
        FormatCase{"NegativeScientific", -1.5e20L, "-1.5E20"},
        FormatCase{"HugeExponent", 1.25e4000L, "1.25E4000"},
        FormatCase{"TinyExponent", 1e-4000L, "1E-4000"},
        FormatCase{"Infinity", std::numeric_limits<long double>::infinity(), "INF"},
        FormatCase{"MinusInfinity", -std::numeric_limits<long double>::infinity(), "-INF"},
        FormatCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), "NAN"}),
    caseName<FormatCase>);

// The same rules, checked with other counts of significant digits.
TEST(FormatGeneralTest, OtherDigitCounts) {
    // 0.6666… rounded at the fourth digit gives 0.6667.
    EXPECT_EQ(FormatGeneral(2.0L / 3.0L, 4), "0.6667");
    // An exact tie rounds away from zero, as money and measures are rounded.
    EXPECT_EQ(FormatGeneral(12345.0L, 4), "1.235E4");
    // Ties go away from zero for negatives too: -0.125 gives -0.13, not -0.12.
    EXPECT_EQ(FormatGeneral(-0.125L, 2), "-0.13");
    // The literal lies at or just above the tie, so it gives 0.13 either way.
    EXPECT_EQ(FormatGeneral(0.12500000000000000001L, 2), "0.13");
    // Rounded from the 18 written digits, as the result field rounds: this value
    // is written 0.125000000000000000 (see tests/sheet/DecimalDigitsTest.cpp).
    EXPECT_EQ(FormatGeneral(0.12499999999999999999L, 2), "0.13");
    // With 16 significant digits this value is written 0.124999999999999900 at 18 digits, which is
    // below the tie, so it rounds down to 0.12. Compare the case just above.
    EXPECT_EQ(FormatGeneral(0.1249999999999999L, 2), "0.12");
    // 0.9375 is an exact binary tie at three digits and goes up to 0.938.
    EXPECT_EQ(FormatGeneral(0.9375L, 3), "0.938");
    // Carrying out of the first digit adds an integer digit.
    EXPECT_EQ(FormatGeneral(9.5L, 1), "1E1");
    // 99.5 already has exactly three significant digits, so there is no rounding and the number
    // stays plain.
    EXPECT_EQ(FormatGeneral(99.5L, 3), "99.5");
    // 999.5 at three digits rounds to 1000. Its four integer digits exceed three, so it is written
    // 1E3.
    EXPECT_EQ(FormatGeneral(999.5L, 3), "1E3");
    // Rounding at the fourth significant digit gives 0.001000. The trailing zeros are dropped, and
    // since the result is at least 0.0001 it stays plain.
    EXPECT_EQ(FormatGeneral(0.00099995L, 4), "0.001");
    // At 18 digits the long double third is written as eighteen threes.
    EXPECT_EQ(FormatGeneral(1.0L / 3.0L, 18), "0.333333333333333333");
}

} // namespace
