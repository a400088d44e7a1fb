#pragma once
// Whole numbers written in the bases 2 to 36, as 32-bit signed integers.
//
// Digits are the 36 characters of kDigitAlphabet; a character's value is its
// position (A is 10, Z is 35). Reading wraps modulo 2^32; writing uses upper-case
// letters, no prefix, no leading zeros, no grouping.
//
// Data flow of a conversion (BaseConversion.h): text -> BaseToDecimal (or the
// signed decimal reading) -> 32-bit value -> DecimalToBase (or the signed decimal
// writing) -> text.
#include <cstdint>
#include <string>
#include <string_view>

namespace qhDigitally {

inline constexpr std::string_view kDigitAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline constexpr int kSmallestBase = 2;
inline constexpr int kLargestBase = 36;

// The value of a digit character (either case) in the alphabet; -1 for any other
// character.
int DigitValue(char c);

// `base` multiplied by itself `exponent` times, starting from 1, each product
// wrapped to 32 bits (IntPow(2, 32) is 0, IntPow(3, 20) is -808182895).
std::int32_t IntPow(std::int32_t base, std::uint32_t exponent);

// The value of `text` in `base`: the sum of digit value x IntPow(base, position)
// with the last character at position 0, in 32-bit arithmetic that wraps. Upper
// and lower case are the same; digits are not tested against the base (in base 2
// the text "12" reads as 4). A character outside the alphabet counts as 0: the
// front ends refuse such texts first (BaseConversion.h). `base` is brought into
// 2..36.
std::int32_t BaseToDecimal(std::string_view text, int base);

// The digit text of `value` in `base` (brought into 2..36). A negative value is
// written as its 32-bit two's complement, as programmers' calculators show it
// (-1 in base 16 is FFFFFFFF).
std::string DecimalToBase(std::int32_t value, int base);

} // namespace qhDigitally
