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

namespace {

// Below this many quotient or divisor words, long division word by word.
constexpr std::size_t kRecursiveDivisionWords = 60;

// Long division word by word (Knuth's algorithm D, in base 10^8) of `numerator`
// by `den`, whose top word is at least kBase / 2, which keeps each estimated
// quotient word at most two above the true one. Leaves the remainder in `remainder`.
Words divideNormalised(const Words& numerator, const Words& den, Words* remainder) {
    if (compare(numerator, den) < 0) {
        *remainder = numerator;
        return {};
    }
    const std::size_t n = den.size();
    Words rem = numerator;
    rem.push_back(0);
    const std::size_t m = numerator.size() - n;
    Words quotient(m + 1, 0);
    const std::uint64_t denTop = den[n - 1];
    const std::uint64_t denNext = n >= 2 ? den[n - 2] : 0;
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t head = std::uint64_t(rem[j + n]) * kBase + rem[j + n - 1];
        std::uint64_t q = head / denTop;
        std::uint64_t r = head % denTop;
        while (q >= kBase || q * denNext > r * kBase + (n >= 2 ? rem[j + n - 2] : 0)) {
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
    rem.resize(n);
    trim(rem);
    *remainder = std::move(rem);
    trim(quotient);
    return quotient;
}

// value * kBase^k.
Words shifted(const Words& value, std::size_t k) {
    if (value.empty())
        return {};
    Words out(k, 0);
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

// value mod kBase^k and value div kBase^k.
Words lowPart(const Words& value, std::size_t k) {
    Words out(value.begin(), value.begin() + std::ptrdiff_t(std::min(k, value.size())));
    trim(out);
    return out;
}
Words highPart(const Words& value, std::size_t k) {
    return value.size() <= k ? Words() : Words(value.begin() + std::ptrdiff_t(k), value.end());
}

// high * kBase^k + low, low below kBase^k.
Words joined(const Words& high, const Words& low, std::size_t k) {
    if (high.empty())
        return low;
    Words out = low;
    out.resize(k, 0);
    out.insert(out.end(), high.begin(), high.end());
    return out;
}

void addTo(Words& a, const Words& b) {
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    Word carry = 0;
    for (std::size_t i = 0; i < a.size() && (i < b.size() || carry != 0); ++i) {
        const Word s = a[i] + (i < b.size() ? b[i] : 0) + carry;
        carry = s >= kBase ? 1 : 0;
        a[i] = s - carry * kBase;
    }
    if (carry != 0)
        a.push_back(carry);
}

// a -= b; a must not be below b.
void subtractFrom(Words& a, const Words& b) {
    Word borrow = 0;
    for (std::size_t i = 0; i < a.size() && (i < b.size() || borrow != 0); ++i) {
        const Word subtrahend = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < subtrahend ? 1 : 0;
        a[i] = a[i] + borrow * kBase - subtrahend;
    }
    trim(a);
}

const Words kOne{1};

// numerator / den by halves of the quotient (recursive division as in Brent and
// Zimmermann, Modern Computer Arithmetic, 1.4.3): `numerator` of at most
// den's length + m words, m at most den's length, den's top word at least kBase / 2.
Words divideRecursively(const Words& numerator, const Words& den, std::size_t m, Words* remainder) {
    if (m < kRecursiveDivisionWords || den.size() < kRecursiveDivisionWords)
        return divideNormalised(numerator, den, remainder);
    const std::size_t k = m / 2;
    const Words denHigh = highPart(den, k);
    const Words denLow = lowPart(den, k);
    // The upper half of the quotient from the numerator's upper part and the
    // divisor's upper part, corrected by the lower part's product.
    Words high = divideRecursively(highPart(numerator, 2 * k), denHigh, m - k, remainder);
    Words rest = joined(*remainder, lowPart(numerator, 2 * k), 2 * k);
    Words correction = shifted(multiply(high, denLow), k);
    const Words denShifted = shifted(den, k);
    while (compare(rest, correction) < 0) {
        subtractFrom(high, kOne);
        addTo(rest, denShifted);
    }
    subtractFrom(rest, correction);
    // The lower half likewise from what is left.
    Words low = divideRecursively(highPart(rest, k), denHigh, k, remainder);
    Words last = joined(*remainder, lowPart(rest, k), k);
    correction = multiply(low, denLow);
    while (compare(last, correction) < 0) {
        subtractFrom(low, kOne);
        addTo(last, den);
    }
    subtractFrom(last, correction);
    *remainder = std::move(last);
    Words quotient = shifted(high, k);
    addTo(quotient, low);
    return quotient;
}

} // namespace

// Long division word by word for short operands; longer ones are divided by
// halves of the quotient, whose products use the fast multiplication, in blocks
// of the divisor's length from the top.
Words divide(const Words& numerator, const Words& divisor) {
    if (compare(numerator, divisor) < 0)
        return {};
    const std::size_t n = divisor.size();
    if (n == 1)
        return divideByWord(numerator, divisor[0]);
    // Scale both so that the divisor's top word is at least kBase / 2.
    const Word scale = kBase / (divisor.back() + 1);
    Words den = scaleByWord(divisor, scale);
    trim(den);
    Words num = scaleByWord(numerator, scale);
    trim(num);
    const std::size_t m = num.size() - n;
    if (n < kRecursiveDivisionWords || m < kRecursiveDivisionWords) {
        Words remainder;
        return divideNormalised(num, den, &remainder);
    }
    // The quotient in blocks of n words from the top, each below kBase^n: the
    // remainder so far, followed by the next n words of the numerator, divided
    // by the divisor.
    Words quotient(m + 1, 0);
    Words remainder = highPart(num, m);
    if (compare(remainder, den) >= 0) {
        subtractFrom(remainder, den);
        quotient[m] = 1;
    }
    for (std::size_t end = m; end > 0;) {
        const std::size_t begin = end > n ? end - n : 0;
        const std::size_t k = end - begin;
        Words part(num.begin() + std::ptrdiff_t(begin), num.begin() + std::ptrdiff_t(end));
        trim(part);
        const Words block = joined(remainder, part, k);
        const Words q = divideRecursively(block, den, k, &remainder);
        std::copy(q.begin(), q.end(), quotient.begin() + std::ptrdiff_t(begin));
        end = begin;
    }
    trim(quotient);
    return quotient;
}

Words divideByLongDivision(const Words& numerator, const Words& divisor) {
    if (compare(numerator, divisor) < 0)
        return {};
    if (divisor.size() == 1)
        return divideByWord(numerator, divisor[0]);
    const Word scale = kBase / (divisor.back() + 1);
    Words den = scaleByWord(divisor, scale);
    trim(den);
    Words num = scaleByWord(numerator, scale);
    trim(num);
    Words remainder;
    return divideNormalised(num, den, &remainder);
}

} // namespace qhLongIntCalc::packed
