#pragma once
// Real numbers as the measurement and loan tools read and write them, in 80-bit
// extended precision and independent of the process locale.
//
// Reading: surrounding blanks (codes 0 to 32), an optional sign, digits with at
// most one decimal point (at least one digit in all), and optionally "E" or "e"
// with an optional sign and at least one digit. "5." and ".5" are numbers; "",
// ".", "1.2.3", "1E" and "1,5" are not, nor is a value beyond the extended range.
//
// Writing: the general format with a number of significant digits, rounded.
//
// Both are the sheet library's: the reader is qhsheet::ReadNumber (the engine's
// literal reader), the rounding qhsheet::RoundHalfAwayFromZero on the value's
// 18 written digits, as the result field rounds.
#include <optional>
#include <string>
#include <string_view>

namespace qhRealText {

// The value of `text`, correctly rounded to the extended format; nullopt when the
// text is not a number or its value lies beyond the extended range (values below
// the range become 0 or denormal).
std::optional<long double> ExtendedFromText(std::string_view text);

// `value` written with 18 significant digits, rounded to nearest, then rounded
// half away from zero to `significantDigits` (1 to 18) significant digits, in
// plain decimal notation without trailing zeros (and without a point for a whole
// number) when it is 0, or at least 0.0001 with at most `significantDigits`
// integer digits; otherwise as the first digit, a point and the further digits
// (if any), "E" and the exponent with a minus sign when negative, no plus sign,
// no leading zeros: 0.0394, 2540.01, 3.94E-5, 1.6093E15. A negative value starts
// with "-"; infinities are "INF" and "-INF", NaN is "NAN".
std::string FormatGeneral(long double value, int significantDigits);

// The platform's words for a result beyond the floating-point range, which ends
// the measurement and loan calculations.
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";

} // namespace qhRealText
