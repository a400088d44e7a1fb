#include "PackedDecimal.h"

#include <algorithm>
#include <utility>

namespace qhLongIntCalc::packed {

namespace {

// Below this many words per operand the quadratic product is faster than splitting.
constexpr std::size_t kKaratsubaWords = 40;

// Products are first formed as polynomials in 10^8 whose coefficients are summed
// without carrying, in 64-bit arithmetic that wraps. Ring arithmetic modulo 2^64
// keeps every coefficient exact as long as the true value fits: a coefficient sums
// at most min(la, lb) products below 10^16, so operands are cut into blocks of at
// most this many words (1536 * 10^16 < 2^64, with room for the carry added later).
constexpr std::size_t kBlockWords = 1536;

using Coef = std::uint64_t;

void trim(Words& value) {
    while (!value.empty() && value.back() == 0)
        value.pop_back();
}

void addSchoolbookProduct(const Coef* a, std::size_t na, const Coef* b, std::size_t nb, Coef* out) {
    for (std::size_t i = 0; i < na; ++i) {
        const Coef ai = a[i];
        Coef* row = out + i;
        for (std::size_t j = 0; j < nb; ++j)
            row[j] += ai * b[j];
    }
}

// out[0 .. na+nb-1) += a * b as polynomials, modulo 2^64 per coefficient.
void addPolynomialProduct(const Coef* a, std::size_t na, const Coef* b, std::size_t nb, Coef* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < kKaratsubaWords) {
        addSchoolbookProduct(a, na, b, nb, out);
        return;
    }
    const std::size_t half = (na + 1) / 2;
    if (nb <= half) {
        // Lopsided operands: multiply b by slices of a of its own length.
        for (std::size_t offset = 0; offset < na; offset += nb)
            addPolynomialProduct(a + offset, std::min(nb, na - offset), b, nb, out + offset);
        return;
    }
    // a = a0 + a1 X^half, b = b0 + b1 X^half;
    // a b = z0 + ((a0 + a1)(b0 + b1) - z0 - z2) X^half + z2 X^(2 half).
    const std::size_t highA = na - half;
    const std::size_t highB = nb - half;
    const std::size_t lowLength = 2 * half - 1;
    const std::size_t highLength = highA + highB - 1;
    std::vector<Coef> scratch(2 * half + 2 * lowLength + highLength, 0);
    Coef* sumA = scratch.data();
    Coef* sumB = sumA + half;
    Coef* z0 = sumB + half;
    Coef* z1 = z0 + lowLength;
    Coef* z2 = z1 + lowLength;
    for (std::size_t i = 0; i < half; ++i) {
        sumA[i] = a[i] + (i < highA ? a[half + i] : 0);
        sumB[i] = b[i] + (i < highB ? b[half + i] : 0);
    }
    addPolynomialProduct(a, half, b, half, z0);
    addPolynomialProduct(a + half, highA, b + half, highB, z2);
    addPolynomialProduct(sumA, half, sumB, half, z1);
    for (std::size_t k = 0; k < lowLength; ++k) {
        z1[k] -= z0[k];
        out[k] += z0[k];
    }
    for (std::size_t k = 0; k < highLength; ++k) {
        z1[k] -= z2[k];
        out[2 * half + k] += z2[k];
    }
    for (std::size_t k = 0; k < lowLength; ++k)
        out[half + k] += z1[k];
}

// Adds exact coefficients (each below 2^64 minus room for the carry) into the
// normalised words of `result` from position `at` on.
void addCoefficients(const std::vector<Coef>& coefficients, std::vector<Coef>& result,
                     std::size_t at) {
    Coef carry = 0;
    for (const Coef c : coefficients) {
        const Coef t = c + result[at] + carry;
        result[at++] = t % kBase;
        carry = t / kBase;
    }
    while (carry != 0) {
        const Coef t = result[at] + carry;
        result[at++] = t % kBase;
        carry = t / kBase;
    }
}

Words multiplyKaratsuba(const Words& a, const Words& b) {
    const std::vector<Coef> wideA(a.begin(), a.end());
    const std::vector<Coef> wideB(b.begin(), b.end());
    std::vector<Coef> result(a.size() + b.size() + 1, 0);
    std::vector<Coef> block;
    for (std::size_t ia = 0; ia < a.size(); ia += kBlockWords) {
        const std::size_t la = std::min(kBlockWords, a.size() - ia);
        for (std::size_t ib = 0; ib < b.size(); ib += kBlockWords) {
            const std::size_t lb = std::min(kBlockWords, b.size() - ib);
            block.assign(la + lb - 1, 0);
            addPolynomialProduct(wideA.data() + ia, la, wideB.data() + ib, lb, block.data());
            addCoefficients(block, result, ia + ib);
        }
    }
    Words product(result.begin(), result.end());
    trim(product);
    return product;
}

Words divideByWord(const Words& numerator, Word divisor) {
    Words quotient(numerator.size(), 0);
    std::uint64_t remainder = 0;
    for (std::size_t i = numerator.size(); i-- > 0;) {
        const std::uint64_t current = remainder * kBase + numerator[i];
        quotient[i] = static_cast<Word>(current / divisor);
        remainder = current % divisor;
    }
    trim(quotient);
    return quotient;
}

// value * factor with one more word than value (factor below kBase).
Words scaleByWord(const Words& value, Word factor) {
    Words scaled(value.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::uint64_t t = std::uint64_t(value[i]) * factor + carry;
        scaled[i] = static_cast<Word>(t % kBase);
        carry = t / kBase;
    }
    scaled[value.size()] = static_cast<Word>(carry);
    return scaled;
}

// Subtracts q * divisor from rem[at .. at+n]; returns false when that went below zero.
bool subtractMultiple(Words& rem, std::size_t at, const Words& divisor, std::uint64_t q) {
    const std::size_t n = divisor.size();
    std::uint64_t carry = 0;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t p = q * divisor[i] + carry;
        carry = p / kBase;
        std::int64_t t = std::int64_t(rem[at + i]) - std::int64_t(p % kBase) - borrow;
        borrow = t < 0 ? 1 : 0;
        rem[at + i] = static_cast<Word>(t + borrow * std::int64_t(kBase));
    }
    const std::int64_t top = std::int64_t(rem[at + n]) - std::int64_t(carry) - borrow;
    rem[at + n] = static_cast<Word>(top < 0 ? top + kBase : top);
    return top >= 0;
}

// Undoes one subtraction too many; the carry out of the top word cancels the borrow.
void addBack(Words& rem, std::size_t at, const Words& divisor) {
    const std::size_t n = divisor.size();
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t s = std::uint64_t(rem[at + i]) + divisor[i] + carry;
        rem[at + i] = static_cast<Word>(s % kBase);
        carry = s / kBase;
    }
    rem[at + n] = static_cast<Word>((rem[at + n] + carry) % kBase);
}

} // namespace

Words fromDigits(std::string_view digits) {
    Words words;
    words.reserve(digits.size() / kDigitsPerWord + 1);
    std::size_t end = digits.size();
    while (end > 0) {
        const std::size_t begin = end > kDigitsPerWord ? end - kDigitsPerWord : 0;
        Word word = 0;
        for (std::size_t i = begin; i < end; ++i)
            word = word * 10 + Word(digits[i] - '0');
        words.push_back(word);
        end = begin;
    }
    trim(words);
    return words;
}

std::string toDigits(const Words& value) {
    if (value.empty())
        return {};
    std::string top = std::to_string(value.back());
    std::string digits(top.size() + (value.size() - 1) * kDigitsPerWord, '0');
    std::copy(top.begin(), top.end(), digits.begin());
    std::size_t end = digits.size();
    for (std::size_t i = 0; i + 1 < value.size(); ++i) {
        Word word = value[i];
        for (int k = 0; k < kDigitsPerWord; ++k) {
            digits[--end] = char('0' + word % 10);
            word /= 10;
        }
    }
    return digits;
}

int compare(const Words& a, const Words& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Words multiplySchoolbook(const Words& a, const Words& b) {
    if (a.empty() || b.empty())
        return {};
    Words product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<Word>(t % kBase);
            carry = t / kBase;
        }
        product[i + b.size()] = static_cast<Word>(carry);
    }
    trim(product);
    return product;
}

Words multiply(const Words& a, const Words& b) {
    if (std::min(a.size(), b.size()) < kKaratsubaWords)
        return multiplySchoolbook(a, b);
    return multiplyKaratsuba(a, b);
}

// Long division word by word (Knuth's algorithm D, in base 10^8).
Words divide(const Words& numerator, const Words& divisor) {
    if (compare(numerator, divisor) < 0)
        return {};
    const std::size_t n = divisor.size();
    if (n == 1)
        return divideByWord(numerator, divisor[0]);
    // Scale both so that the divisor's top word is at least kBase / 2, which keeps
    // each estimated quotient word at most two above the true one.
    const Word scale = kBase / (divisor.back() + 1);
    Words den = scaleByWord(divisor, scale);
    den.pop_back();
    Words rem = scaleByWord(numerator, scale);
    const std::size_t m = numerator.size() - n;
    Words quotient(m + 1, 0);
    const std::uint64_t denTop = den[n - 1];
    const std::uint64_t denNext = den[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t head = std::uint64_t(rem[j + n]) * kBase + rem[j + n - 1];
        std::uint64_t q = head / denTop;
        std::uint64_t r = head % denTop;
        while (q >= kBase || q * denNext > r * kBase + rem[j + n - 2]) {
            --q;
            r += denTop;
            if (r >= kBase)
                break;
        }
        if (!subtractMultiple(rem, j, den, q)) {
            --q;
            addBack(rem, j, den);
        }
        quotient[j] = static_cast<Word>(q);
    }
    trim(quotient);
    return quotient;
}

} // namespace qhLongIntCalc::packed
