#pragma once
// Every number the programs write goes through these two steps: the value is
// first written with 18 significant decimal digits, rounded to nearest (ties to
// even, as the floating-point unit rounds); those digits are then rounded where
// the format wants them, a following digit of 5 or more rounding away from zero.
// The result field (FormatFixed), the tools' general format and the lite
// edition's 15 significant digits all round this way and only here.
#include <string>

namespace qhsheet {

inline constexpr int kWrittenDigits = 18;

// |value| = 0.d1d2d3... x 10^(exponent + 1): `digits` holds the significant
// digits, the first of them non-zero unless the value is zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0; // the decimal exponent of the first digit
};

// The first 18 significant digits of |value| (finite), rounded to nearest.
DecimalDigits WrittenDigits(long double value);

// Keeps the first `count` digits (none when `count` <= 0), rounding half away
// from zero on the next digit; a carry out of the first digit makes the digits
// "1" followed by zeros with the exponent one higher. `count` at or beyond the
// number of digits keeps them all; a negative `count` (the value lies below the
// rounding position) leaves no digits.
void RoundHalfAwayFromZero(DecimalDigits& d, int count);

// The value as the result field shows it: its 18 written digits rounded at
// `decimals` decimals (clamped to 0..18); no grouping, no exponent, no minus
// sign on a zero result. A value whose integer part needs more than 18 digits is
// written "d.ddddddddddddddddd" "E+N" with all 18 digits. Infinities "INF" and
// "-INF", NaN "NAN". Independent of the process locale.
std::string FormatFixed(long double value, int decimals);

// The same from digits already written and rounded (`negative` for the sign).
std::string FormatFixedDigits(bool negative, const DecimalDigits& written, int decimals);

} // namespace qhsheet
