// The one rounding routine and the formats built on it.
#include "DecimalDigits.h"
#include "RealText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qhsheet::DecimalDigits;

template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct RoundCase {
    const char* name;
    DecimalDigits digits;
    int count;
    DecimalDigits rounded;
};

class RoundHalfAwayFromZeroTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfAwayFromZeroTest, KeepsTheDigits) {
    DecimalDigits d = GetParam().digits;
    qhsheet::RoundHalfAwayFromZero(d, GetParam().count);
    EXPECT_EQ(d.digits, GetParam().rounded.digits);
    EXPECT_EQ(d.exponent, GetParam().rounded.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Digits, RoundHalfAwayFromZeroTest,
    testing::Values(RoundCase{"BelowHalfDown", {"1249", 0}, 2, {"12", 0}},
                    RoundCase{"HalfAway", {"1250", 0}, 2, {"13", 0}},
                    RoundCase{"CarryThroughNines", {"1996", 2}, 3, {"200", 2}},
                    RoundCase{"CarryOutOfTheFirstDigit", {"9996", 2}, 3, {"100", 3}},
                    RoundCase{"NoDigitKeptRoundsUp", {"51", -1}, 0, {"1", 0}},
                    RoundCase{"NoDigitKeptRoundsDown", {"49", -1}, 0, {"", -1}},
                    RoundCase{"BelowThePosition", {"99", -3}, -1, {"", -3}},
                    RoundCase{"AllKept", {"123", 5}, 3, {"123", 5}},
                    RoundCase{"MoreThanThereAre", {"123", 5}, 7, {"123", 5}}),
    caseName<RoundCase>);

TEST(WrittenDigitsTest, EighteenDigitsRoundedToNearest) {
    const DecimalDigits d = qhsheet::WrittenDigits(-1234.5L);
    EXPECT_EQ(d.digits, "123450000000000000");
    EXPECT_EQ(d.exponent, 3);
    EXPECT_EQ(qhsheet::WrittenDigits(0.0L).digits, std::string(18, '0'));
}

// The result field, the tools' general format and the lite edition's fifteen
// digits used to round in three places, two of them from the value's exact
// expansion. They now all round the 18 written digits. Where that differed:
// a value whose digits after the kept ones read 4999... up to the 18th digit
// and 5 or more beyond it. The 18 written digits end in ...500 there, and the
// half-away rounding of those digits rounds up; the exact expansion rounded
// down. The written digits stay, because the result field has always rounded
// them (the fixed and the general format are the same writing of a number),
// and the lite edition's fifteen digits are that general format's.
struct AgreementCase {
    const char* name;
    long double value;
    int significantDigits;
    const char* general;        // FormatGeneral now
    const char* exactExpansion; // what rounding the exact expansion gave
};

class OneRoundingTest : public testing::TestWithParam<AgreementCase> {};

TEST_P(OneRoundingTest, GeneralFormatRoundsTheWrittenDigits) {
    const AgreementCase& c = GetParam();
    EXPECT_EQ(qhRealText::FormatGeneral(c.value, c.significantDigits), c.general);
    EXPECT_NE(std::string(c.general), c.exactExpansion);
}

INSTANTIATE_TEST_SUITE_P(Disagreements, OneRoundingTest,
                         testing::Values(
                             // 1.000000000000004996 is written 1.00000000000000500 (18 digits).
                             AgreementCase{"FifteenDigitsAfterFourNineNine", 1.000000000000004996L,
                                           15, "1.00000000000001", "1"},
                             AgreementCase{"TwoDigitsAfterFourNineNine", 0.125L - 0x1p-66L, 2,
                                           "0.13", "0.12"}),
                         caseName<AgreementCase>);

// The same value shown in the result field: the two formats agree.
TEST(OneRoundingTest, TheResultFieldRoundsTheSameDigits) {
    EXPECT_EQ(qhsheet::FormatFixed(0.125L - 0x1p-66L, 2), "0.13");
    EXPECT_EQ(qhsheet::FormatFixed(1.000000000000004996L, 14), "1.00000000000001");
}

struct FixedCase {
    const char* name;
    long double value;
    int decimals;
    const char* text;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesTheResultField) {
    EXPECT_EQ(qhsheet::FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    testing::Values(
        FixedCase{"HalfAwayFromZero", 2.5L, 0, "3"},
        FixedCase{"NegativeHalfAwayFromZero", -2.5L, 0, "-3"},
        FixedCase{"NoMinusOnZero", -0.004L, 2, "0.00"},
        FixedCase{"CarryIntoANewDigit", 9.996L, 2, "10.00"},
        FixedCase{"BelowTheLastDecimal", 0.0004L, 2, "0.00"},
        FixedCase{"HalfOfTheLastDecimal", 0.005L, 2, "0.01"},
        // An exact tie at the 19th digit is written to even first (...062), as
        // the floating-point unit writes it, and only then rounded.
        FixedCase{"TieAtTheNineteenthDigit", 100000000000000.0625L, 4, "100000000000000.0620"},
        FixedCase{"ExponentForm", 12345678901234500000.0L, 2, "1.23456789012345000E+19"},
        FixedCase{"Infinity", -__builtin_huge_vall(), 2, "-INF"}),
    caseName<FixedCase>);

} // namespace
