/*
 * Implements the decimal text arithmetic. Addition and subtraction split each operand with
 * readNumber, pad both to a shared point position and run digit loops. Multiplication and division
 * pass the digits without the point to the packed routines and restore the point as a scale for
 * writeCanonical. LongDiv normalizes both operands, divides a fixed-length prefix of the
 * dividend's significant digits and shifts the quotient by the scale difference.
 */
#include "qhLongIntCalc.h"

#include "DecimalText.h"
#include "PackedDecimal.h"

#include <algorithm>

namespace qhLongIntCalc {

using text::DecimalParts;
using text::digitOf;
using text::readNumber;
using text::writeCanonical;

namespace {

// The digits of both operands with their points in one column:
// integer parts padded in front, fractions padded behind.
struct AlignedPair {
    std::string a;
    std::string b;
    std::size_t fractionLength = 0;
};

std::string padded(const DecimalParts& parts, std::size_t integerLength,
                   std::size_t fractionLength) {
    // The lengths must be at least the parts' own, which align ensures by taking maxima; e.g. 3.5
    // and 12.25 become 0350 and 1225 with fraction length 2.
    std::string digits(integerLength - parts.integer.size(), '0');
    digits += parts.integer;
    digits += parts.fraction;
    digits.append(fractionLength - parts.fraction.size(), '0');
    return digits;
}

AlignedPair align(std::string_view a, std::string_view b) {
    const DecimalParts pa = readNumber(a);
    const DecimalParts pb = readNumber(b);
    const std::size_t integerLength = std::max(pa.integer.size(), pb.integer.size());
    const std::size_t fractionLength = std::max(pa.fraction.size(), pb.fraction.size());
    return {padded(pa, integerLength, fractionLength), padded(pb, integerLength, fractionLength),
            fractionLength};
}

// Digit strings of equal length; the result has one more digit for the carry.
std::string addDigits(const std::string& a, const std::string& b) {
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int s = carry + (a[i] - '0') + (b[i] - '0');
        sum[i + 1] = char('0' + s % 10);
        carry = s / 10;
    }
    // The leading carry always gets a digit of its own, often 0, which writeCanonical drops.
    sum[0] = char('0' + carry);
    return sum;
}

// Digit strings of equal length with a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int v = (a[i] - '0') - (b[i] - '0') - borrow;
        // A negative column borrows 10 from the next one to the left; since a >= b no borrow is
        // left after the first column.
        borrow = v < 0 ? 1 : 0;
        difference[i] = char('0' + v + 10 * borrow);
    }
    return difference;
}

std::string allDigits(const DecimalParts& parts) {
    return parts.integer + parts.fraction;
}

std::string stripZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    return std::string(digits.substr(first, last - first + 1));
}

std::string multiplyDigits(std::string_view a, std::string_view b) {
    return packed::toDigits(packed::multiply(packed::fromDigits(a), packed::fromDigits(b)));
}

// The long division's first partial dividend takes one digit more than b has when
// a's leading digits are smaller than b's.
std::size_t firstChunkLength(const std::string& a, const std::string& b) {
    const std::size_t k = std::min(a.size(), b.size());
    // Compares only the first k digits: for a = 25 and b = 3 the digit 2 is below 3, so the first
    // chunk is 25, two digits.
    return a.compare(0, k, b, 0, k) < 0 ? b.size() + 1 : b.size();
}

} // namespace

std::string TextBefore(std::string_view text, std::string_view separator) {
    // An empty separator counts as absent, since find would match it at position 0.
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    return at == std::string_view::npos ? std::string{} : std::string(text.substr(0, at));
}

std::string TextAfter(std::string_view text, std::string_view separator) {
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    return at == std::string_view::npos ? std::string{}
                                        : std::string(text.substr(at + separator.size()));
}

std::string NormalizeNumber(std::string_view text) {
    const DecimalParts parts = readNumber(text);
    // Digits with the point removed and the fraction length as scale; writeCanonical then drops
    // the zeros at both ends.
    return writeCanonical(allDigits(parts), static_cast<std::int64_t>(parts.fraction.size()));
}

std::string LongAdd(std::string_view a, std::string_view b) {
    const AlignedPair pair = align(a, b);
    return writeCanonical(addDigits(pair.a, pair.b),
                          static_cast<std::int64_t>(pair.fractionLength));
}

std::string LongSub(std::string_view a, std::string_view b) {
    AlignedPair pair = align(a, b);
    // Equal-length digit strings compare as numbers, so string order tells which operand is
    // larger.
    const bool negative = pair.a < pair.b;
    if (negative)
        std::swap(pair.a, pair.b);
    const std::string difference = writeCanonical(subtractDigits(pair.a, pair.b),
                                                  static_cast<std::int64_t>(pair.fractionLength));
    // Equal operands are not swapped, so a zero difference never gets a sign.
    return negative ? "-" + difference : difference;
}

std::string LongMulDigit(std::string_view a, int digit) {
    const int factor = std::clamp(digit, 0, 9);
    const std::size_t point = a.find('.');
    std::string product(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (i == point) {
            product[i] = '.';
            continue;
        }
        // The carry crosses the point: 9.5 times 2 gives 19.0.
        const int s = carry + (digitOf(a[i]) - '0') * factor;
        product[i] = char('0' + s % 10);
        carry = s / 10;
    }
    return carry != 0 ? char('0' + carry) + product : product;
}

std::string LongMul(std::string_view a, std::string_view b) {
    const DecimalParts pa = readNumber(a);
    const DecimalParts pb = readNumber(b);
    // Fraction lengths add: 1.5 x 0.25 multiplies 15 by 025 and places the point 3 digits from the
    // right, 0.375.
    const auto scale = static_cast<std::int64_t>(pa.fraction.size() + pb.fraction.size());
    return writeCanonical(multiplyDigits(allDigits(pa), allDigits(pb)), scale);
}

std::int64_t DecimalScale(std::string_view canonical) {
    const DecimalParts parts = readNumber(canonical);
    if (canonical.find('.') != std::string_view::npos)
        return static_cast<std::int64_t>(parts.fraction.size());
    const std::size_t last = parts.integer.find_last_not_of('0');
    const std::size_t kept = last == std::string::npos ? 0 : last + 1;
    // Without a point the trailing zeros give a negative scale: 1200 has scale -2.
    return -static_cast<std::int64_t>(parts.integer.size() - kept);
}

std::string SignificantDigits(std::string_view canonical) {
    return stripZeros(allDigits(readNumber(canonical)));
}

// The quotient digits of the long division are those of floor(D / b), D being the
// first (chunk + budget - 1) digits of a, padded with zeros past a's end; a division
// that ends exactly before the budget only leaves trailing zeros off, which the
// canonical form drops anyway.
std::string LongDiv(std::string_view a, std::string_view b, std::int64_t digitBudget) {
    const std::string dividend = NormalizeNumber(a);
    const std::string divisor = NormalizeNumber(b);
    const std::string sa = SignificantDigits(dividend);
    const std::string sb = SignificantDigits(divisor);
    // Either operand zero gives 0, division by zero included.
    if (sa.empty() || sb.empty())
        return "0";
    const std::int64_t budget = std::max<std::int64_t>(digitBudget, 1);
    const auto chunk = static_cast<std::int64_t>(firstChunkLength(sa, sb));
    // The chunk gives the first quotient digit and each further digit of a, or appended zero,
    // gives one more, so used digits yield budget quotient digits.
    const std::int64_t used = chunk + budget - 1;
    const auto length = static_cast<std::int64_t>(sa.size());
    std::string partial = sa.substr(0, static_cast<std::size_t>(std::min(used, length)));
    // Zeros past a's end, as a long division written out brings them down.
    partial.append(static_cast<std::size_t>(std::max<std::int64_t>(used - length, 0)), '0');
    const std::string quotient =
        packed::toDigits(packed::divide(packed::fromDigits(partial), packed::fromDigits(sb)));
    const std::int64_t exponent = DecimalScale(dividend) - DecimalScale(divisor);
    // For 100 / 12 with budget 3: sa 1, chunk 2, used 4, partial 1000, quotient 83, scale -2 + 4 -
    // 1 = 1, giving 8.3.
    return writeCanonical(quotient, exponent + used - length);
}

} // namespace qhLongIntCalc
