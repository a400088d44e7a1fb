#pragma once
// Straightforward digit-by-digit long-number routines: texts built by putting one
// digit at a time in front, products as one addition per digit of the multiplier,
// quotient digits estimated and corrected by multiplication and subtraction. Slow
// on purpose; the fast routines of qhLongIntCalc must give identical texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

std::string NormalizeNumber(std::string_view text);
std::string LongAdd(std::string_view a, std::string_view b);
std::string LongSub(std::string_view a, std::string_view b);
std::string LongMulDigit(std::string_view a, int digit);
std::string LongMul(std::string_view a, std::string_view b);
std::int64_t DecimalScale(std::string_view canonical);
std::string SignificantDigits(std::string_view canonical);
std::string LongDiv(std::string_view a, std::string_view b, std::int64_t digitBudget);

} // namespace reference
