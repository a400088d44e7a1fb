#pragma once
// Arithmetic on decimal number texts of any length.
//
// Every routine takes texts and returns a text; none changes its arguments, none
// fails for any input and none has a length limit. An operand is read as the
// decimal number it spells: the first '.' is the decimal point, the digits stand
// for themselves and every other character (blank, sign, letter, a second point,
// any other byte) is the digit 0 in its place. Results are canonical: no leading
// zeros except a single 0 before the point, no trailing zeros in the fraction, no
// point without a fraction, "0" for zero; only LongSub writes a sign ('-').
//
// Data flow: operand texts -> DecimalText (digits and point position) ->
// PackedDecimal (eight digits per word, Karatsuba products, word-wise division)
// for LongMul and LongDiv, plain digit loops for the linear routines ->
// DecimalText::writeCanonical -> result text.
#include <cstdint>
#include <string>
#include <string_view>

namespace qhLongIntCalc {

// The characters before / after the first occurrence of `separator`; empty when
// it does not occur (an empty separator never occurs).
std::string TextBefore(std::string_view text, std::string_view separator);
std::string TextAfter(std::string_view text, std::string_view separator);

// The canonical form of the number `text` spells (007.500 -> 7.5, 000 -> 0).
std::string NormalizeNumber(std::string_view text);

std::string LongAdd(std::string_view a, std::string_view b);
// a - b, with '-' in front when negative.
std::string LongSub(std::string_view a, std::string_view b);
// `a` times `digit`, digit by digit and untidied: leading zeros of `a` stay, a
// point stays in its place and the carry passes across it, other characters
// become digits. A digit outside 0..9 is taken as the nearest of 0 and 9.
std::string LongMulDigit(std::string_view a, int digit);
std::string LongMul(std::string_view a, std::string_view b);

// For a canonical text: the number of digits after the point; without a point,
// minus the number of trailing zeros.
std::int64_t DecimalScale(std::string_view canonical);
// For a canonical text: its digits without the point and without leading and
// trailing zeros; empty for zero.
std::string SignificantDigits(std::string_view canonical);

// a / b as long division producing at most `digitBudget` quotient digits (a budget
// below 1 counts as 1), truncated, in canonical form. The first partial dividend
// takes as many digits of a as b has significant digits, one more when a's leading
// digits are smaller than b's, so the quotient may start with a digit 0 that the
// result drops (100 / 12 with budget 3 gives the digits 0, 8, 3 and the result
// 8.3). "0" when a or b is zero.
std::string LongDiv(std::string_view a, std::string_view b, std::int64_t digitBudget);

} // namespace qhLongIntCalc
