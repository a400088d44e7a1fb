#pragma once
// Loan (mortgage) repayment schedules for two methods: equal monthly instalments
// and equal monthly principal.
//
// Data flow: amount P (whole yuan), term Y (years), annual rate text (percent) and
// rate adjustment -> CalculateLoan: the rate is read (qhRealText), divided by 100,
// adjusted (r) and divided by 12 (monthly rate i) -> both schedules, one row per
// month for n = 12 Y months, with running sums and totals -> LoanScheduleText.h
// formats them for the window and the console.
//
// Arithmetic: every stored quantity (the rate / 100, r, i, each month's parts, the
// running sums) is a double; the expressions between stores are evaluated in
// 80-bit extended precision. A quantity that leaves the double range stops the
// calculation as a floating-point fault; no schedule is returned then.
#include "RealText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qhLoanSchedule {

struct RateAdjustment {
    std::string_view Entry;
    long double Factor; // multiplies the annual rate
};

inline constexpr std::array<RateAdjustment, 17> kRateAdjustments = {{
    {"1.6 倍", 1.6L},
    {"1.5 倍", 1.5L},
    {"1.4 倍", 1.4L},
    {"1.3 倍", 1.3L},
    {"1.2 倍", 1.2L},
    {"1.1 倍", 1.1L},
    {"基准", 1.0L},
    {"9.5 折", 0.95L},
    {"9 折", 0.9L},
    {"8.5 折", 0.85L},
    {"8 折", 0.8L},
    {"7.5 折", 0.75L},
    {"7 折", 0.7L},
    {"6.5 折", 0.65L},
    {"6 折", 0.6L},
    {"5.5 折", 0.55L},
    {"5 折", 0.5L},
}};

// The entry "基准" (factor 1), selected when the window opens.
inline constexpr std::size_t kBaseRateEntry = 6;

// The ranges of the inputs (the window's spin boxes).
inline constexpr int kLargestAmount = 99999999;
inline constexpr int kLargestYears = 99;
inline constexpr int kInitialYears = 20;
inline constexpr std::string_view kInitialRate = "6.80";

// The texts the front ends show the user, in UTF-8.
struct Messages {
    static constexpr std::string_view kInvalidRate = "贷款年利率必须为有效的数字格式。";
    static constexpr std::string_view kNegativeRate = "贷款年利率不能为负数。";
    static constexpr std::string_view kCaption = "消息";
    // A floating-point fault, in the platform's words.
    static constexpr std::string_view kOverflow = qhRealText::kOverflowMessage;
};

// Raised by the schedule builders when a quantity leaves the double range.
struct FloatingPointOverflow {};

// True when the whole text converts to a real number (qhRealText::ExtendedFromText).
bool IsValidRate(std::string_view text);

// The key filter of the rate box: digits, the point, backspace (8) and Enter (13)
// pass.
bool PassesRateKey(char16_t key);

// `rate` times the factor of adjustment `index` (below 17).
double RateDiscountFactor(std::size_t index, double rate);

// One month of a schedule: its parts and the sums so far, this month included.
struct ScheduleRow {
    double payment;
    double principal;
    double interest;
    double principalSoFar;
    double interestSoFar;
    double paidSoFar;
};

struct Schedule {
    std::vector<ScheduleRow> rows; // month k is rows[k - 1]
    double totalRepaid = 0;        // the payments of all months
    double totalInterest = 0;      // the interest of all months
};

// Equal instalments: month k pays principal P i q^(k-1) / (q^n - 1) and interest
// P i (q^n - q^(k-1)) / (q^n - 1), q = 1 + i. With i = 0 (an interest-free loan)
// every month pays P / n and no interest, the limit of the formulas; a rate so
// small that q^n - 1 cancels out is computed in a form without the cancellation.
// `monthlyRate` must not be negative. Raises FloatingPointOverflow.
Schedule BuildEqualInstalmentSchedule(int amount, int months, double monthlyRate);

// Equal principal: month k pays P / n and the interest on the principal still owed
// at its start, (P - (P / n)(k - 1)) i. Raises FloatingPointOverflow.
Schedule BuildEqualPrincipalSchedule(int amount, int months, double monthlyRate);

struct LoanInputs {
    int amount = 0;                          // brought into 0..kLargestAmount
    int years = kInitialYears;               // brought into 0..kLargestYears
    std::string rateText{kInitialRate};      // annual rate in percent
    std::size_t adjustment = kBaseRateEntry; // index into kRateAdjustments
};

enum class LoanFailure {
    None,
    InvalidRate,        // Messages::kInvalidRate, a warning
    NegativeRate,       // Messages::kNegativeRate, a warning
    FloatingPointFault, // Messages::kOverflow in the platform's error box
};

struct LoanResult {
    LoanFailure failure = LoanFailure::None;
    std::string_view message; // empty when the calculation succeeded
    Schedule equalInstalments;
    Schedule equalPrincipal;
};

// Both schedules for the inputs; on a failure both are empty.
LoanResult CalculateLoan(const LoanInputs& inputs);

} // namespace qhLoanSchedule
