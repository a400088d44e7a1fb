#pragma once
// Reading and writing of decimal number texts for the long-number routines.
// Reading: the first '.' is the decimal point; every other character that is not
// a digit (a blank, a sign, a letter, a second point, any other byte) is the digit 0
// in its place. Writing: the canonical form, with no leading zeros except a single
// 0 before the point, no trailing zeros in the fraction, no point without fraction.
#include <cstdint>
#include <string>
#include <string_view>

namespace qhLongIntCalc::text {

struct DecimalParts {
    std::string integer;  // digits before the point
    std::string fraction; // digits after the point; empty without a point
};

// The digit that character `c` stands for, as a character '0' to '9'.
inline char digitOf(char c) {
    return c >= '0' && c <= '9' ? c : '0';
}

DecimalParts readNumber(std::string_view text);

// The canonical text of digits * 10^-scale; `digits` holds only '0' to '9', may
// carry leading zeros or be empty (zero), and `scale` may be negative.
std::string writeCanonical(std::string_view digits, std::int64_t scale);

} // namespace qhLongIntCalc::text
