/*
 * Builds two monthly loan schedules from an amount, a year count and a rate text. CalculateLoan
 * reads and checks the rate, clamps the other inputs, derives the monthly rate and runs both
 * builders. Each builder feeds its months in order to a ScheduleWriter, which keeps the running
 * sums and hands over the finished Schedule. Every value kept as a double passes through stored,
 * which throws FloatingPointOverflow outside the double range; CalculateLoan catches it and
 * returns an empty result.
 */
#include "qhLoanSchedule.h"

#include "RealText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qhLoanSchedule {

namespace {

// Below this n i the difference q^n - 1 keeps too few digits of the extended
// format (about 12 of 19 at the threshold), so the instalments are computed from
// log1p and expm1 instead.
constexpr long double kCancellationThreshold = 1e-6L;

// A store into a double: the value must lie in the double range.
double stored(long double value) {
    // The negated test also throws for NaN, since every comparison with NaN is false.
    if (!(std::fabs(value) <= DBL_MAX))
        throw FloatingPointOverflow{};
    return static_cast<double>(value);
}

long double finite(long double value) {
    if (!std::isfinite(value))
        throw FloatingPointOverflow{};
    return value;
}

// base^exponent by squaring, in extended precision.
long double power(long double base, int exponent) {
    long double result = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result *= base;
        base *= base;
    }
    return finite(result);
}

// Appends a month with its parts to the schedule's rows and running sums.
class ScheduleWriter {
  public:
    explicit ScheduleWriter(int months) { schedule.rows.reserve(static_cast<std::size_t>(months)); }

    void addMonth(double principal, double interest) {
        ScheduleRow row{};
        row.principal = principal;
        row.interest = interest;
        // Each sum is formed in extended precision and then stored, so the running totals carry
        // the rounded doubles of the previous row.
        row.payment = stored(static_cast<long double>(principal) + interest);
        row.principalSoFar = stored(static_cast<long double>(principalSoFar) + principal);
        row.interestSoFar = stored(static_cast<long double>(interestSoFar) + interest);
        row.paidSoFar = stored(static_cast<long double>(paidSoFar) + row.payment);
        principalSoFar = row.principalSoFar;
        interestSoFar = row.interestSoFar;
        paidSoFar = row.paidSoFar;
        schedule.rows.push_back(row);
    }

    Schedule finish() {
        schedule.totalRepaid = paidSoFar;
        schedule.totalInterest = interestSoFar;
        return std::move(schedule);
    }

  private:
    Schedule schedule;
    double principalSoFar = 0;
    double interestSoFar = 0;
    double paidSoFar = 0;
};

void addInterestFreeMonths(ScheduleWriter& writer, int amount, int months) {
    // Every month gets the same share, e.g. 1200 over 12 months gives 100 each; months is positive
    // here.
    const double principal = stored(static_cast<long double>(amount) / months);
    for (int k = 1; k <= months; ++k)
        writer.addMonth(principal, 0);
}

// The formulas as they read, with q^n and q^(k-1) by squaring.
void addInstalments(ScheduleWriter& writer, int amount, int months, double i) {
    const long double p = amount;
    const long double q = 1.0L + i;
    const long double qn = power(q, months);
    // Positive since i > 0 makes q > 1, but close to zero when n i is tiny.
    const long double denominator = qn - 1;
    for (int k = 1; k <= months; ++k) {
        const long double qk = power(q, k - 1);
        const double principal = stored(p * i * qk / denominator);
        const double interest = stored(p * i * (qn - qk) / denominator);
        writer.addMonth(principal, interest);
    }
}

// The same quantities without the cancellation in q^n - 1 and q^n - q^(k-1):
// q^m = exp(m log1p(i)) and q^m - 1 = expm1(m log1p(i)).
void addInstalmentsForTinyRate(ScheduleWriter& writer, int amount, int months, double i) {
    const long double p = amount;
    const long double logQ = std::log1p(static_cast<long double>(i));
    // expm1(n log1p(i)) equals q^n - 1 but keeps its leading digits when the argument is small.
    const long double denominator = std::expm1(months * logQ);
    for (int k = 1; k <= months; ++k) {
        const long double qk = std::exp((k - 1) * logQ);
        const double principal = stored(p * i * qk / denominator);
        const double interest =
            stored(p * i * qk * std::expm1((months - k + 1) * logQ) / denominator);
        writer.addMonth(principal, interest);
    }
}

} // namespace

bool IsValidRate(std::string_view text) {
    return qhRealText::ExtendedFromText(text).has_value();
}

bool PassesRateKey(char16_t key) {
    return (key >= u'0' && key <= u'9') || key == u'.' || key == u'\b' || key == u'\r';
}

double RateDiscountFactor(std::size_t index, double rate) {
    // index must be below the table size; CalculateLoan clamps it before calling.
    return stored(rate * kRateAdjustments[index].Factor);
}

Schedule BuildEqualInstalmentSchedule(int amount, int months, double monthlyRate) {
    ScheduleWriter writer(months);
    // No months: an empty schedule with zero totals.
    if (months <= 0)
        return writer.finish();
    // An exact zero pays P / n per month, where the formulas would give 0 / 0; otherwise n i
    // decides, e.g. 240 months at i = 1e-9 give 2.4e-7, below the threshold, so the log1p form is
    // used.
    if (monthlyRate == 0)
        addInterestFreeMonths(writer, amount, months);
    else if (static_cast<long double>(months) * monthlyRate < kCancellationThreshold)
        addInstalmentsForTinyRate(writer, amount, months, monthlyRate);
    else
        addInstalments(writer, amount, months, monthlyRate);
    return writer.finish();
}

Schedule BuildEqualPrincipalSchedule(int amount, int months, double monthlyRate) {
    ScheduleWriter writer(months);
    const long double p = amount;
    for (int k = 1; k <= months; ++k) {
        // With months 0 the loop does not run and the schedule stays empty.
        const double principal = stored(p / months);
        // Interest on what is still owed: P = 120000, n = 240, i = 0.005 gives 600 in month 1 and
        // 119500 * 0.005 = 597.5 in month 2.
        const double interest = stored((p - (p / months) * (k - 1)) * monthlyRate);
        writer.addMonth(principal, interest);
    }
    return writer.finish();
}

LoanResult CalculateLoan(const LoanInputs& inputs) {
    LoanResult result;
    const std::optional<long double> rate = qhRealText::ExtendedFromText(inputs.rateText);
    if (!rate) {
        result.failure = LoanFailure::InvalidRate;
        result.message = Messages::kInvalidRate;
        return result;
    }
    if (*rate < 0) {
        result.failure = LoanFailure::NegativeRate;
        result.message = Messages::kNegativeRate;
        return result;
    }
    const int amount = std::clamp(inputs.amount, 0, kLargestAmount);
    const int months = std::clamp(inputs.years, 0, kLargestYears) * 12;
    // Any index past the table takes the last entry.
    const std::size_t adjustment = std::min(inputs.adjustment, kRateAdjustments.size() - 1);
    try {
        // Percent to fraction: 6.80 becomes 0.068, then the adjustment applies, then / 12 gives
        // about 0.005667.
        const double hundredths = stored(*rate / 100);
        const double annual = RateDiscountFactor(adjustment, hundredths);
        const double monthly = stored(static_cast<long double>(annual) / 12);
        result.equalInstalments = BuildEqualInstalmentSchedule(amount, months, monthly);
        result.equalPrincipal = BuildEqualPrincipalSchedule(amount, months, monthly);
    } catch (const FloatingPointOverflow&) {
        // Clears both schedules, including one finished before the fault, so a failure never
        // returns partial rows.
        result = LoanResult{};
        result.failure = LoanFailure::FloatingPointFault;
        result.message = Messages::kOverflow;
    }
    return result;
}

} // namespace qhLoanSchedule
