#pragma once
// Number literals of expressions. With the fixed syntax: an optional sign,
// digits (possibly none), optionally a point and digits (possibly none),
// optionally "E" with an optional sign and at least one digit; "PI" and "-PI"
// are pi. With the locale syntax the decimal separator is the user's and the
// mantissa needs a digit. Conversion raises EOverflow past the extended range.
#include "ValueCell.h"

#include <cstdint>
#include <string_view>

namespace qhengine::numberliteral {

// pi in the extended format (significand C90FDAA22168C235).
inline constexpr ValueCell kPi = 0xC.90FDAA22168C235p-2L;

// The decimal separator of the C library's current locale (LC_NUMERIC).
std::string_view localeDecimalSeparator();

// True when `text` (upper case) is a literal. `separator` is "." for the fixed
// syntax; any other separator selects the locale syntax.
bool IsNumberText(std::string_view text, bool pascalNumberformat, std::string_view separator);

// The literal's value; `text` must satisfy IsNumberText. Raises EOverflow when the
// value lies beyond the extended range; values below it become 0 or denormal.
ValueCell NumberValue(std::string_view text, bool pascalNumberformat, std::string_view separator);

// The value of a literal of up to 19 digits with an optional minus sign and
// nothing else: an integer below 2^64, which the extended format holds exactly,
// so the value is NumberValue's. False for any other text.
bool ShortIntegerValue(std::string_view text, ValueCell* value);

// The value of digits `digits` (below 10^19) with `scale` of them (at most 19)
// after the point: both the integer and the power of ten are exact in the
// extended format, so the one division rounds correctly and gives NumberValue's
// value of such a literal.
ValueCell ShortDecimalValue(std::uint64_t digits, int scale);

// The value of a literal of digits with at most one point, at most 19 digits
// and an optional minus sign (ShortDecimalValue of its digits): NumberValue's
// value of it. False for any other text, which NumberValue converts.
bool ShortLiteralValue(std::string_view text, ValueCell* value);

// The literal's value without raising: false when it lies beyond the extended range.
bool NumberValueInRange(std::string_view text, bool pascalNumberformat, std::string_view separator,
                        ValueCell* value);

} // namespace qhengine::numberliteral
