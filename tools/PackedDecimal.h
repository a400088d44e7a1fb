#pragma once
// Non-negative integers packed eight decimal digits per 32-bit word (base 10^8),
// least significant word first, without high zero words (zero is the empty
// vector). Decimal digit texts go in and out directly, so no binary conversion
// is ever needed; products use Karatsuba above a threshold and a number-theoretic
// transform above a higher one, and quotients long
// division word by word below one and division by halves of the quotient above.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qhLongIntCalc::packed {

using Word = std::uint32_t;
using Words = std::vector<Word>;

inline constexpr Word kBase = 100000000;
inline constexpr int kDigitsPerWord = 8;

// `digits` holds only the characters '0' to '9'; leading zeros are allowed.
Words fromDigits(std::string_view digits);
// The digits without leading zeros; empty for zero.
std::string toDigits(const Words& value);

int compare(const Words& a, const Words& b);

// Row by row for short operands, Karatsuba for longer ones, a number-theoretic
// transform for long ones.
Words multiply(const Words& a, const Words& b);
// Karatsuba for every size (row by row inside); the reference the transform
// product is tested against.
Words multiplyKaratsuba(const Words& a, const Words& b);
// The number-theoretic transform product for every size.
Words multiplyByTransform(const Words& a, const Words& b);
// Row-by-row product for every size; the reference the fast product is tested against.
Words multiplySchoolbook(const Words& a, const Words& b);

// floor(numerator / divisor); `divisor` must not be zero.
Words divide(const Words& numerator, const Words& divisor);
// Word-by-word long division for every size; the reference the fast quotient is tested against.
Words divideByLongDivision(const Words& numerator, const Words& divisor);

} // namespace qhLongIntCalc::packed
