#include "PackedDecimal.h"

#include <algorithm>
#include <utility>

namespace qhLongIntCalc::packed {

namespace {

// Below this many words per operand the quadratic product is faster than splitting.
constexpr std::size_t kKaratsubaWords = 40;
// From this many words per operand on, the transform product is faster.
constexpr std::size_t kTransformWords = 1600;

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

} // namespace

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

namespace {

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

// --- transform product --------------------------------------------------------
//
// Long operands are multiplied by a number-theoretic transform: cut into digits
// of base 10^4, their cyclic convolution modulo the prime p = 29 * 2^57 + 1 is the
// exact product polynomial, since no coefficient reaches p (min(la, lb) products
// below 10^8 each, for operands of up to 10^11 digits), and 2^57 divides p - 1,
// so every power of two up to 2^57 has a root of unity. Arithmetic modulo p is
// Montgomery's with R = 2^64; values stay below 2p between the steps.

constexpr std::uint64_t kPrime = 29 * (std::uint64_t(1) << 57) + 1;
constexpr std::uint64_t kGenerator = 3; // of the multiplicative group modulo kPrime

// kPrime^-1 modulo 2^64, by Newton's iteration (each step doubles the correct bits).
constexpr std::uint64_t kPrimeInverse = [] {
    std::uint64_t inverse = kPrime; // correct to 3 bits, as for every odd number
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - kPrime * inverse;
    return inverse;
}();
static_assert(kPrime * kPrimeInverse == 1);

using Wide = unsigned __int128;

// a * b / R modulo p (Montgomery's reduction), below 2p for a * b below 4p * p:
// with m = (a b) p^-1 mod R, a b - m p is a multiple of R whose quotient lies
// between -p and a b / R.
inline std::uint64_t montgomeryProduct(std::uint64_t a, std::uint64_t b) {
    const Wide t = Wide(a) * b;
    const std::uint64_t m = std::uint64_t(t) * kPrimeInverse;
    const auto high = std::uint64_t(t >> 64);
    const auto mp = std::uint64_t((Wide(m) * kPrime) >> 64);
    return high - mp + kPrime;
}

// A value below 4p brought below 2p.
inline std::uint64_t belowTwoPrimes(std::uint64_t x) {
    return x >= 2 * kPrime ? x - 2 * kPrime : x;
}

// x modulo p in Montgomery form, x R mod p.
std::uint64_t toMontgomery(std::uint64_t x) {
    return std::uint64_t((Wide(x) << 64) % kPrime);
}

std::uint64_t powerModPrime(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = std::uint64_t(Wide(result) * base % kPrime);
        base = std::uint64_t(Wide(base) * base % kPrime);
    }
    return result;
}

// For each half-length h (a power of two below n): roots[h + j] = w^j in Montgomery
// form for j < h, w a primitive 2h-th root of unity (its inverse for `inverse`).
// The entries for h do not depend on n, so a table serves every shorter transform.
void fillTransformRoots(std::vector<std::uint64_t>& roots, std::size_t n, bool inverse) {
    roots.resize(std::max<std::size_t>(n, 2));
    for (std::size_t h = 1; h < n; h *= 2) {
        std::uint64_t w = powerModPrime(kGenerator, (kPrime - 1) / (2 * h));
        if (inverse)
            w = powerModPrime(w, kPrime - 2);
        const std::uint64_t step = toMontgomery(w);
        std::uint64_t current = toMontgomery(1);
        for (std::size_t j = 0; j < h; ++j) {
            roots[h + j] = current >= kPrime ? current - kPrime : current;
            current = montgomeryProduct(current, step);
        }
    }
}

// Decimation in frequency: natural order in, bit-reversed order out.
void forwardTransform(std::uint64_t* a, std::size_t n, const std::uint64_t* roots) {
    for (std::size_t h = n / 2; h >= 1; h /= 2) {
        const std::uint64_t* w = roots + h;
        for (std::size_t start = 0; start < n; start += 2 * h) {
            std::uint64_t* x = a + start;
            std::uint64_t* y = x + h;
            for (std::size_t j = 0; j < h; ++j) {
                const std::uint64_t u = x[j];
                const std::uint64_t v = y[j];
                x[j] = belowTwoPrimes(u + v);
                y[j] = montgomeryProduct(u + 2 * kPrime - v, w[j]);
            }
        }
    }
}

// Decimation in time: bit-reversed order in, natural order out (without the
// division by n).
void inverseTransform(std::uint64_t* a, std::size_t n, const std::uint64_t* roots) {
    for (std::size_t h = 1; h < n; h *= 2) {
        const std::uint64_t* w = roots + h;
        for (std::size_t start = 0; start < n; start += 2 * h) {
            std::uint64_t* x = a + start;
            std::uint64_t* y = x + h;
            for (std::size_t j = 0; j < h; ++j) {
                const std::uint64_t u = x[j];
                const std::uint64_t v = montgomeryProduct(y[j], w[j]);
                x[j] = belowTwoPrimes(u + v);
                y[j] = belowTwoPrimes(u + 2 * kPrime - v);
            }
        }
    }
}

constexpr std::uint64_t kHalfBase = 10000; // digits of the transform, base 10^4

// The operand's words as digits of base 10^4 in a transform of length n.
void fillTransformDigits(std::uint64_t* digits, const Words& value, std::size_t n) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        digits[2 * i] = value[i] % kHalfBase;
        digits[2 * i + 1] = value[i] / kHalfBase;
    }
    std::fill(digits + 2 * value.size(), digits + n, 0);
}

// The transforms' storage, kept by each thread for its next product: fresh
// memory for every product costs a page fault per 4 KiB, about as much as the
// transforms themselves. Storage for transforms longer than kKeptLength is
// given back after the product.
struct TransformStore {
    std::vector<std::uint64_t> roots;
    std::vector<std::uint64_t> inverseRoots;
    std::vector<std::uint64_t> x;
    std::vector<std::uint64_t> y;
};
constexpr std::size_t kKeptLength = std::size_t(1) << 18;

} // namespace

Words multiplyByTransform(const Words& a, const Words& b) {
    if (a.empty() || b.empty())
        return {};
    const std::size_t length = 2 * (a.size() + b.size()); // digits of the product, base 10^4
    std::size_t n = 1;
    while (n < length)
        n *= 2;
    thread_local TransformStore store;
    if (store.roots.size() < n) {
        fillTransformRoots(store.roots, n, false);
        fillTransformRoots(store.inverseRoots, n, true);
    }
    store.x.resize(std::max(store.x.size(), n));
    store.y.resize(std::max(store.y.size(), n));
    std::uint64_t* const x = store.x.data();
    std::uint64_t* const y = store.y.data();
    fillTransformDigits(x, a, n);
    fillTransformDigits(y, b, n);
    forwardTransform(x, n, store.roots.data());
    forwardTransform(y, n, store.roots.data());
    // Pointwise: x y / R; the inverse transform's factor n and this R are undone
    // below by one Montgomery product with R^2 / n.
    for (std::size_t i = 0; i < n; ++i)
        x[i] = montgomeryProduct(x[i], y[i]);
    inverseTransform(x, n, store.inverseRoots.data());
    const std::uint64_t scale = toMontgomery(toMontgomery(powerModPrime(n % kPrime, kPrime - 2)));
    // Carried in base 10^4 (a coefficient and the carry into it stay below 2^63),
    // two digits to a word.
    Words product(a.size() + b.size(), 0);
    std::uint64_t carry = 0;
    const auto digit = [&](std::size_t k) {
        std::uint64_t c = montgomeryProduct(x[k], scale);
        c = (c >= kPrime ? c - kPrime : c) + carry;
        carry = c / kHalfBase;
        return static_cast<Word>(c % kHalfBase);
    };
    for (std::size_t i = 0; i < product.size(); ++i) {
        const Word low = digit(2 * i);
        product[i] = low + digit(2 * i + 1) * static_cast<Word>(kHalfBase);
    }
    if (n > kKeptLength)
        store = TransformStore();
    trim(product);
    return product;
}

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
    const std::size_t shorter = std::min(a.size(), b.size());
    if (shorter < kKaratsubaWords)
        return multiplySchoolbook(a, b);
    if (shorter < kTransformWords)
        return multiplyKaratsuba(a, b);
    return multiplyByTransform(a, b);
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

// Numerator and divisor scaled alike so that the divisor's top word is at least
// kBase / 2, as the long division's quotient estimates need.
struct Normalised {
    Words num;
    Words den;
};
Normalised normalised(const Words& numerator, const Words& divisor) {
    const Word scale = kBase / (divisor.back() + 1);
    Normalised out{scaleByWord(numerator, scale), scaleByWord(divisor, scale)};
    trim(out.num);
    trim(out.den);
    return out;
}

// Long division word by word for short operands; longer ones are divided by
// halves of the quotient, whose products use the fast multiplication, in blocks
// of the divisor's length from the top.
Words divide(const Words& numerator, const Words& divisor) {
    if (compare(numerator, divisor) < 0)
        return {};
    const std::size_t n = divisor.size();
    if (n == 1)
        return divideByWord(numerator, divisor[0]);
    auto [num, den] = normalised(numerator, divisor);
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
    const auto [num, den] = normalised(numerator, divisor);
    Words remainder;
    return divideNormalised(num, den, &remainder);
}

} // namespace qhLongIntCalc::packed
