#include "qhDigitally.h"

#include <algorithm>

namespace qhDigitally {

namespace {

// Signed 32-bit arithmetic that wraps is unsigned arithmetic modulo 2^32; the
// conversion back to int32 is modular (C++20).
using Wrapping = std::uint32_t;

int validBase(int base) {
    return std::clamp(base, kSmallestBase, kLargestBase);
}

} // namespace

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return -1;
}

// Square and multiply: the same product as multiplying `exponent` times, since
// multiplication modulo 2^32 is associative.
std::int32_t IntPow(std::int32_t base, std::uint32_t exponent) {
    Wrapping result = 1;
    Wrapping factor = static_cast<Wrapping>(base);
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1u)
            result *= factor;
        factor *= factor;
    }
    return static_cast<std::int32_t>(result);
}

// The weight of each position grows by one factor of the base from the last
// character on, which is IntPow(base, position) without recomputing it.
std::int32_t BaseToDecimal(std::string_view text, int base) {
    const Wrapping radix = static_cast<Wrapping>(validBase(base));
    Wrapping sum = 0;
    Wrapping weight = 1;
    for (auto it = text.rbegin(); it != text.rend() && weight != 0; ++it) {
        const int digit = DigitValue(*it);
        if (digit > 0)
            sum += static_cast<Wrapping>(digit) * weight;
        weight *= radix;
    }
    return static_cast<std::int32_t>(sum);
}

std::string DecimalToBase(std::int32_t value, int base) {
    const Wrapping radix = static_cast<Wrapping>(validBase(base));
    Wrapping rest = static_cast<Wrapping>(value);
    std::string digits;
    while (rest >= radix) {
        digits.push_back(kDigitAlphabet[rest % radix]);
        rest /= radix;
    }
    digits.push_back(kDigitAlphabet[rest]);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace qhDigitally
