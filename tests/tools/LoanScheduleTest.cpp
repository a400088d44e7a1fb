// The loan schedules: the documented figures, the rate adjustments, the
// interest-free and tiny-rate limits, and inputs that must not give a schedule.
#include "LoanScheduleText.h"
#include "qhLoanSchedule.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qhLoanSchedule;
using LoanScheduleText::FormatAmount;

// Googletest uses each case's name field as the test-name suffix, so a failure names its case.
// Those names may hold only letters, digits and underscores, and every name below keeps to that.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Money is compared as its two-decimal text rather than as a double, so each expectation is exact
// to the cent and ignores floating-point noise below a cent.
std::string amount(double value) {
    return FormatAmount(value).toStdString();
}

// The rate goes in as text because CalculateLoan parses it itself, which lets the tests below feed
// it malformed and extreme strings.
LoanInputs inputs(int amountYuan, int years, std::string rate, std::size_t adjustment) {
    LoanInputs in;
    in.amount = amountYuan;
    in.years = years;
    in.rateText = std::move(rate);
    in.adjustment = adjustment;
    return in;
}

// The reference loan: 100000 yuan over 20 years at 6.80 %, base rate.
class ReferenceLoanTest : public testing::Test {
  protected:
    // Members initialise in declaration order, so result must stay above the two references that
    // bind to its schedules. Googletest builds a fresh fixture for each test, so each test
    // computes the loan once.
    LoanResult result = CalculateLoan(inputs(100000, 20, "6.80", kBaseRateEntry));
    const Schedule& instalments = result.equalInstalments;
    const Schedule& principal = result.equalPrincipal;
};

TEST_F(ReferenceLoanTest, EqualInstalmentsGiveTheDocumentedFigures) {
    // The monthly rate is i = 0.068 / 12 ≈ 0.0056667, so the first month's interest is 100000 × i
    // = 566.67, and 763.34 − 566.67 leaves 196.67 of principal.
    ASSERT_EQ(result.failure, LoanFailure::None);
    // 20 years × 12 = 240 months.
    ASSERT_EQ(instalments.rows.size(), 240u);
    for (const ScheduleRow& row : instalments.rows)
        ASSERT_EQ(amount(row.payment), "763.34");
    EXPECT_EQ(amount(instalments.rows.front().principal), "196.67");
    EXPECT_EQ(amount(instalments.rows.front().interest), "566.67");
    EXPECT_EQ(amount(instalments.rows.back().principal), "759.04");
    EXPECT_EQ(amount(instalments.rows.back().interest), "4.30");
    EXPECT_EQ(amount(instalments.totalRepaid), "183201.49");
    EXPECT_EQ(amount(instalments.totalInterest), "83201.49");
}

TEST_F(ReferenceLoanTest, EqualPrincipalGivesTheDocumentedFigures) {
    ASSERT_EQ(principal.rows.size(), 240u);
    // Each month repays 100000 / 240 = 416.67 of principal plus interest on the balance still
    // owed. Month 1 pays 416.67 + 566.67 = 983.33; month 2's interest is lower by 416.67 × i ≈
    // 2.36, giving 980.97.
    EXPECT_EQ(amount(principal.rows[0].payment), "983.33");
    EXPECT_EQ(amount(principal.rows[0].principal), "416.67");
    EXPECT_EQ(amount(principal.rows[0].interest), "566.67");
    EXPECT_EQ(amount(principal.rows[1].payment), "980.97");
    // The last month owes interest on one share only: 416.67 + 416.67 × i ≈ 419.03.
    EXPECT_EQ(amount(principal.rows[239].payment), "419.03");
    EXPECT_EQ(amount(principal.totalRepaid), "168283.33");
    EXPECT_EQ(amount(principal.totalInterest), "68283.33");
}

TEST_F(ReferenceLoanTest, RunningSumsAddUpEachMonth) {
    for (const Schedule* schedule : {&instalments, &principal}) {
        double principalSoFar = 0, interestSoFar = 0, paidSoFar = 0;
        for (const ScheduleRow& row : schedule->rows) {
            principalSoFar += row.principal;
            interestSoFar += row.interest;
            paidSoFar += row.payment;
            // Each row's payment must split exactly into principal and interest, so the tolerance
            // is tight. The running sums get 1e-6 because 240 additions build up rounding error.
            EXPECT_NEAR(row.payment, row.principal + row.interest, 1e-9);
            EXPECT_NEAR(row.principalSoFar, principalSoFar, 1e-6);
            EXPECT_NEAR(row.interestSoFar, interestSoFar, 1e-6);
            EXPECT_NEAR(row.paidSoFar, paidSoFar, 1e-6);
        }
        // These are exact equalities, so the totals must be the last row's running sums and not
        // values recomputed by a separate formula.
        EXPECT_EQ(schedule->totalRepaid, schedule->rows.back().paidSoFar);
        EXPECT_EQ(schedule->totalInterest, schedule->rows.back().interestSoFar);
        // Over the whole term, both methods repay exactly the amount borrowed.
        EXPECT_NEAR(schedule->rows.back().principalSoFar, 100000, 1e-6);
    }
}

TEST(RateAdjustmentTest, SeventeenEntriesWithTheBaseRateAtSix) {
    // The factors fall strictly from entry 0 to entry 16, which also rules out duplicates. The
    // factor is exactly 1 at kBaseRateEntry, which the later tests pass as 6.
    ASSERT_EQ(kRateAdjustments.size(), 17u);
    EXPECT_EQ(kRateAdjustments[0].Entry, "1.6 倍");
    EXPECT_EQ(kRateAdjustments[kBaseRateEntry].Entry, "基准");
    EXPECT_EQ(kRateAdjustments[kBaseRateEntry].Factor, 1.0L);
    EXPECT_EQ(kRateAdjustments[16].Entry, "5 折");
    for (std::size_t k = 1; k < kRateAdjustments.size(); ++k)
        EXPECT_LT(kRateAdjustments[k].Factor, kRateAdjustments[k - 1].Factor) << k;
}

struct AdjustmentCase {
    const char* name;
    std::size_t index;
    double rate;
    double expected;
};

class RateDiscountFactorTest : public testing::TestWithParam<AdjustmentCase> {};

TEST_P(RateDiscountFactorTest, MultipliesTheRate) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since products such as 0.068 × 1.6
    // are not exact in binary.
    EXPECT_DOUBLE_EQ(RateDiscountFactor(GetParam().index, GetParam().rate), GetParam().expected);
}

// Entry 7 turns 0.04 into 0.038, a factor of 0.95. The last case checks that a zero rate stays
// zero under an entry other than the base.
INSTANTIATE_TEST_SUITE_P(Table, RateDiscountFactorTest,
                         testing::Values(AdjustmentCase{"HalfRate", 16, 0.068, 0.034},
                                         AdjustmentCase{"OnePointSixTimes", 0, 0.068, 0.1088},
                                         AdjustmentCase{"BaseRate", 6, 0.068, 0.068},
                                         AdjustmentCase{"NinePointFive", 7, 0.04, 0.038},
                                         AdjustmentCase{"ZeroStaysZero", 3, 0, 0}),
                         caseName<AdjustmentCase>);

// An adjusted rate gives the same schedules as the plain rate it stands for.
struct EquivalentRateCase {
    const char* name;
    std::size_t adjustment;
    const char* rate;
    const char* plainRate;
};

class AdjustedRateTest : public testing::TestWithParam<EquivalentRateCase> {};

TEST_P(AdjustedRateTest, MatchesThePlainRate) {
    // Both loans share the amount and term, and the plain one uses entry 6, the base entry, so
    // only the way the rate is reached differs.
    const LoanResult adjusted =
        CalculateLoan(inputs(250000, 15, GetParam().rate, GetParam().adjustment));
    const LoanResult plain = CalculateLoan(inputs(250000, 15, GetParam().plainRate, 6));
    EXPECT_EQ(amount(adjusted.equalInstalments.totalRepaid),
              amount(plain.equalInstalments.totalRepaid));
    EXPECT_EQ(amount(adjusted.equalPrincipal.totalInterest),
              amount(plain.equalPrincipal.totalInterest));
    EXPECT_EQ(amount(adjusted.equalInstalments.rows[0].interest),
              amount(plain.equalInstalments.rows[0].interest));
}

// Entry 0 maps 5 % to 8 %, the 1.6 factor. Entry 10 maps 5 % to 4 %, a factor of 0.8.
INSTANTIATE_TEST_SUITE_P(Table, AdjustedRateTest,
                         testing::Values(EquivalentRateCase{"HalfOf680", 16, "6.80", "3.40"},
                                         EquivalentRateCase{"OnePointSixOf5", 0, "5", "8"},
                                         EquivalentRateCase{"EightyPercentOf5", 10, "5", "4"}),
                         caseName<EquivalentRateCase>);

TEST(LoanScheduleTest, NoYearsGiveEmptySchedulesWithZeroTotals) {
    // Zero years is not a failure: both schedules are simply empty, with zero totals.
    const LoanResult result = CalculateLoan(inputs(100000, 0, "6.80", 6));
    EXPECT_EQ(result.failure, LoanFailure::None);
    for (const Schedule* schedule : {&result.equalInstalments, &result.equalPrincipal}) {
        EXPECT_TRUE(schedule->rows.empty());
        EXPECT_EQ(amount(schedule->totalRepaid), "0.00");
        EXPECT_EQ(amount(schedule->totalInterest), "0.00");
    }
}

TEST(LoanScheduleTest, NoAmountGivesRowsOfZeros) {
    // A zero amount still gives 5 × 12 = 60 rows, each with every field at zero.
    const LoanResult result = CalculateLoan(inputs(0, 5, "6.80", 6));
    for (const Schedule* schedule : {&result.equalInstalments, &result.equalPrincipal}) {
        ASSERT_EQ(schedule->rows.size(), 60u);
        for (const ScheduleRow& row : schedule->rows)
            for (double value : {row.payment, row.principal, row.interest, row.principalSoFar,
                                 row.interestSoFar, row.paidSoFar})
                ASSERT_EQ(amount(value), "0.00");
    }
}

// A rate of 0 is an interest-free loan: both methods repay P / n a month.
TEST(LoanScheduleTest, ZeroRateIsAnInterestFreeLoan) {
    // Each spelling, including a signed zero and a zero with an exponent, must read as zero rather
    // than as a negative or invalid rate. For 120000 over 120 months, that is 1000.00 a month.
    for (const char* zero : {"0", "0.00", "-0", "0E5"}) {
        const LoanResult result = CalculateLoan(inputs(120000, 10, zero, 6));
        ASSERT_EQ(result.failure, LoanFailure::None) << zero;
        for (const Schedule* schedule : {&result.equalInstalments, &result.equalPrincipal}) {
            ASSERT_EQ(schedule->rows.size(), 120u);
            for (const ScheduleRow& row : schedule->rows) {
                ASSERT_EQ(amount(row.payment), "1000.00") << zero;
                ASSERT_EQ(amount(row.principal), "1000.00");
                ASSERT_EQ(amount(row.interest), "0.00");
            }
            EXPECT_EQ(amount(schedule->totalRepaid), "120000.00");
            EXPECT_EQ(amount(schedule->totalInterest), "0.00");
        }
    }
}

// Whatever the rate, the principal parts add up to the amount and every
// equal-instalment payment is the same; with the formulas evaluated as written,
// a tiny rate loses q^n - 1 to cancellation (1E-15 % repaid 96,076,791.09 of
// 99,999,999 yuan; 1E-19 % divided zero by zero).
struct RateCase {
    const char* name;
    const char* rate;
};

class ScheduleSoundnessTest : public testing::TestWithParam<RateCase> {};

TEST_P(ScheduleSoundnessTest, RepaysTheAmountInEqualInstalments) {
    // kLargestAmount and kLargestYears give 99999999 yuan over 1188 months, the largest loan,
    // where precision loss shows first.
    const LoanResult result =
        CalculateLoan(inputs(kLargestAmount, kLargestYears, GetParam().rate, kBaseRateEntry));
    ASSERT_EQ(result.failure, LoanFailure::None);
    for (const Schedule* schedule : {&result.equalInstalments, &result.equalPrincipal}) {
        ASSERT_EQ(schedule->rows.size(), 1188u);
        EXPECT_EQ(amount(schedule->rows.back().principalSoFar), "99999999.00");
        // Compared at the cent, the total repaid must equal the principal repaid plus the total
        // interest.
        EXPECT_EQ(amount(schedule->totalRepaid),
                  amount(schedule->rows.back().principalSoFar + schedule->totalInterest));
        for (const ScheduleRow& row : schedule->rows) {
            ASSERT_TRUE(std::isfinite(row.payment));
            ASSERT_GE(row.interest, 0);
        }
    }
    // Every equal-instalment payment must match the first to a relative 1e-12.
    const double first = result.equalInstalments.rows.front().payment;
    for (const ScheduleRow& row : result.equalInstalments.rows)
        ASSERT_NEAR(row.payment, first, first * 1e-12);
}

// The rates run from zero through values too small to register in the formulas, past the point
// where the computation switches, up to rates far above any normal loan.
INSTANTIATE_TEST_SUITE_P(
    Rates, ScheduleSoundnessTest,
    testing::Values(RateCase{"Zero", "0"}, RateCase{"BelowExtendedResolution", "1E-19"},
                    RateCase{"OneE15", "0.000000000000001"}, RateCase{"OneE12", "1E-12"},
                    RateCase{"OneE9", "0.000000001"}, RateCase{"NearTheSwitch", "0.00000101"},
                    RateCase{"JustAboveTheSwitch", "0.00001"}, RateCase{"Small", "0.01"},
                    RateCase{"Usual", "4.9"}, RateCase{"High", "36"}, RateCase{"Usurious", "1000"}),
    caseName<RateCase>);

TEST(LoanScheduleTest, TinyRateChargesTheInterestItShould) {
    // i = 1E-9 / 100 / 12: the equal-principal interest is exact enough to compare.
    const LoanResult result = CalculateLoan(inputs(kLargestAmount, kLargestYears, "1E-9", 6));
    const double instalmentInterest = result.equalInstalments.totalInterest;
    const double principalInterest = result.equalPrincipal.totalInterest;
    // Even a rate this small must still charge some interest rather than round it away.
    EXPECT_GT(principalInterest, 0);
    // For a rate near 0 both methods charge P i (n + 1) / 2.
    const double expected = 99999999.0 * (1e-11 / 12) * 1189 / 2;
    // With n = 1188 and P i ≈ 99999999 × 8.33e-13 ≈ 8.33e-5, the expected total is about 0.0495
    // yuan, checked to a relative 1e-6.
    EXPECT_NEAR(principalInterest, expected, expected * 1e-6);
    EXPECT_NEAR(instalmentInterest, expected, expected * 1e-6);
}

struct FailureCase {
    const char* name;
    const char* rate;
    int years;
    LoanFailure failure;
    std::string_view message;
};

class LoanFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LoanFailureTest, GivesNoScheduleAndTheMessage) {
    const LoanResult result = CalculateLoan(inputs(100000, GetParam().years, GetParam().rate, 6));
    // A failure must leave both schedules empty and give the matching Messages constant.
    EXPECT_EQ(result.failure, GetParam().failure);
    EXPECT_EQ(result.message, GetParam().message);
    EXPECT_TRUE(result.equalInstalments.rows.empty());
    EXPECT_TRUE(result.equalPrincipal.rows.empty());
}

// Malformed text and values beyond the extended format are InvalidRate. A minus sign fails even
// with zero years, although zero years alone gives an empty schedule without failure.
INSTANTIATE_TEST_SUITE_P(
    Table, LoanFailureTest,
    testing::Values(
        FailureCase{"EmptyRate", "", 20, LoanFailure::InvalidRate, Messages::kInvalidRate},
        FailureCase{"TwoPoints", "6.8.1", 20, LoanFailure::InvalidRate, Messages::kInvalidRate},
        FailureCase{"Letters", "abc", 20, LoanFailure::InvalidRate, Messages::kInvalidRate},
        FailureCase{"Comma", "6,8", 20, LoanFailure::InvalidRate, Messages::kInvalidRate},
        FailureCase{"BeyondExtended", "1E5000", 20, LoanFailure::InvalidRate,
                    Messages::kInvalidRate},
        FailureCase{"Negative", "-5", 20, LoanFailure::NegativeRate, Messages::kNegativeRate},
        FailureCase{"NegativeWithoutYears", "-5", 0, LoanFailure::NegativeRate,
                    Messages::kNegativeRate},
        // The rate / 100 does not fit a double.
        FailureCase{"BeyondDouble", "1E4000", 20, LoanFailure::FloatingPointFault,
                    Messages::kOverflow},
        // q^n overflows the extended format.
        FailureCase{"PowerOverflows", "1E300", 20, LoanFailure::FloatingPointFault,
                    Messages::kOverflow},
        // q^12 fits, but the first month's interest P i does not fit a double.
        FailureCase{"InterestOverflows", "1E310", 1, LoanFailure::FloatingPointFault,
                    Messages::kOverflow}),
    caseName<FailureCase>);

TEST(LoanScheduleTest, RateKeyFilter) {
    // The filter accepts digits, the point, backspace and carriage return. It rejects letters
    // including E, signs, comma, whitespace, percent and a full-width digit. CalculateLoan is
    // therefore tested above on text this filter would block, such as "-5" and "1E300".
    for (char16_t key : {u'0', u'5', u'9', u'.', u'\b', u'\r'})
        EXPECT_TRUE(PassesRateKey(key)) << int(key);
    for (char16_t key : {u'a', u'E', u'-', u'+', u',', u' ', u'\t', u'%', u'５'})
        EXPECT_FALSE(PassesRateKey(key)) << int(key);
}

TEST(LoanScheduleTest, InputsOutsideTheirRangesAreBroughtIntoThem) {
    // Out-of-range inputs are clamped, not refused. An amount above kLargestAmount with 200 years
    // gives the largest loan's 1188 rows. A negative amount and negative years give no rows.
    // Adjustment 99 acts as the last entry, 16.
    const LoanResult tooMuch = CalculateLoan(inputs(kLargestAmount + 1, 200, "5", 6));
    EXPECT_EQ(tooMuch.equalPrincipal.rows.size(), 1188u);
    EXPECT_EQ(amount(tooMuch.equalPrincipal.rows.back().principalSoFar), "99999999.00");
    const LoanResult negative = CalculateLoan(inputs(-5, -3, "5", 6));
    EXPECT_TRUE(negative.equalPrincipal.rows.empty());
    const LoanResult badIndex = CalculateLoan(inputs(1000, 1, "5", 99));
    const LoanResult half = CalculateLoan(inputs(1000, 1, "5", 16));
    EXPECT_EQ(badIndex.equalPrincipal.totalInterest, half.equalPrincipal.totalInterest);
}

} // namespace
