/*
 * Turns expression literals into extended values. scanLiteral splits a text into sign, integer,
 * fraction and exponent digits and decides whether it is a literal at all; IsNumberText asks only
 * that. NumberValue first tries PI and the short integer path, then reduces the scan to
 * significant digits and a power of ten. That pair is scaled exactly by the table of powers when
 * both fit, and is otherwise rebuilt as normal text for strtold_l in the C locale.
 */
#include "NumberLiteral.h"
#include "EngineErrors.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace qhengine::numberliteral {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Scan {
    bool ok = false;
    bool negative = false;
    std::string_view intDigits;
    std::string_view fracDigits;
    bool expNegative = false;
    std::string_view expDigits;
};

// Splits a literal into its parts; ok is false when the text is no literal.
Scan scanLiteral(std::string_view s, bool fixedSyntax, std::string_view sep) {
    Scan r;
    size_t i = 0;
    const size_t n = s.size();
    if (n == 0)
        return r;
    if (s[i] == '+' || s[i] == '-') {
        r.negative = s[i] == '-';
        ++i;
        if (i == n)
            return r; // a sign alone
    }
    size_t start = i;
    while (i < n && isDigit(s[i]))
        ++i;
    r.intDigits = s.substr(start, i - start);
    // The separator is matched over its whole length, so a separator of several bytes works; with
    // the fixed syntax it is ".".
    if (i < n && s.substr(i, sep.size()) == sep) {
        i += sep.size();
        start = i;
        while (i < n && isDigit(s[i]))
            ++i;
        r.fracDigits = s.substr(start, i - start);
    }
    // The fixed syntax lets a literal have no digit before the exponent: "." and "E5" both scan as
    // literals, and NumberValue gives them 0.
    if (!fixedSyntax && r.intDigits.empty() && r.fracDigits.empty())
        return r; // the locale conversion wants a digit
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            r.expNegative = s[i] == '-';
            ++i;
        }
        start = i;
        while (i < n && isDigit(s[i]))
            ++i;
        r.expDigits = s.substr(start, i - start);
        if (r.expDigits.empty())
            return r;
    }
    // Any character left over, such as a second point, makes the text no literal.
    r.ok = i == n;
    return r;
}

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 27;
constexpr auto kPowersOfTen = [] {
    std::array<ValueCell, kExactPowers + 1> table{};
    ValueCell p = 1;
    for (int k = 0; k <= kExactPowers; ++k, p *= 10)
        table[std::size_t(k)] = p;
    return table;
}();
const ValueCell* exactPowersOfTen() {
    return kPowersOfTen.data();
}

locale_t cLocale() {
    // Made once, so that strtold_l reads a point whatever locale the user has set.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

std::string_view localeDecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    return (point && *point) ? std::string_view(point) : std::string_view(".");
}

bool IsNumberText(std::string_view text, bool pascalNumberformat, std::string_view separator) {
    if (text == "PI" || text == "-PI")
        return true;
    return scanLiteral(text, pascalNumberformat, pascalNumberformat ? "." : separator).ok;
}

bool ShortIntegerValue(std::string_view text, ValueCell* value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t digits = text.size() - first;
    // At most 19 digits keep the mantissa below 10^19, under 2^64, so it never wraps; a bare "-"
    // or an empty text has no digits and is refused.
    if (digits == 0 || digits > 19)
        return false;
    std::uint64_t mantissa = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
        mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
    }
    const ValueCell magnitude = static_cast<ValueCell>(mantissa);
    *value = negative ? -magnitude : magnitude;
    return true;
}

ValueCell ShortDecimalValue(std::uint64_t digits, int scale) {
    const ValueCell m = static_cast<ValueCell>(digits);
    return scale == 0 ? m : m / kPowersOfTen[std::size_t(scale)];
}

bool ShortLiteralValue(std::string_view text, ValueCell* value) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative;
    std::uint64_t digits = 0;
    int count = 0;
    const char* point = nullptr;
    for (; at != end; ++at) {
        // A byte below '0' wraps to a large unsigned value, so one comparison tells digits from
        // everything else.
        const unsigned digit = unsigned(static_cast<unsigned char>(*at)) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit; // wraps past 19 digits, which are refused below
            ++count;
        } else if (*at == '.' && !point) {
            point = at;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 19)
        return false;
    // The scale counts the digits after the point: "3.25" gives 325 over 10^2, and "5." gives
    // scale 0.
    const ValueCell magnitude = ShortDecimalValue(digits, point ? int(end - point - 1) : 0);
    *value = negative ? -magnitude : magnitude;
    return true;
}

ValueCell NumberValue(std::string_view text, bool pascalNumberformat, std::string_view separator) {
    if (text == "PI")
        return kPi;
    if (text == "-PI")
        return -kPi;
    if (ValueCell value; ShortIntegerValue(text, &value))
        return value;
    const Scan s = scanLiteral(text, pascalNumberformat, pascalNumberformat ? "." : separator);

    // Significant digits and the power of ten that scales them.
    std::string digits;
    digits.reserve(s.intDigits.size() + s.fracDigits.size());
    digits.append(s.intDigits);
    digits.append(s.fracDigits);
    const size_t firstNonZero = digits.find_first_not_of('0');
    // When every digit is zero the sign is kept: "-0.00" gives negative zero.
    if (firstNonZero == std::string::npos)
        return s.negative ? -0.0L : 0.0L;
    digits.erase(0, firstNonZero);
    long long exponent = 0;
    // Accumulation stops once the exponent passes 10^8, so the long long cannot overflow on a long
    // run of exponent digits.
    for (char c : s.expDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 100000000)
            break; // far outside the range either way
    }
    if (s.expNegative)
        exponent = -exponent;
    exponent -= static_cast<long long>(s.fracDigits.size());
    const size_t lastNonZero = digits.find_last_not_of('0');
    // Trailing zeros move into the exponent. For "12.50E3": digits "1250", exponent 3 - 2 = 1, one
    // trailing zero makes it 2, and the exact path gives 125 * 10^2 = 12500.
    exponent += static_cast<long long>(digits.size() - 1 - lastNonZero);
    digits.erase(lastNonZero + 1);

    ValueCell value;
    if (digits.size() <= 19 && exponent >= -kExactPowers && exponent <= kExactPowers) {
        // Both factors exact, so one rounding: correctly rounded.
        std::uint64_t mantissa = 0;
        for (char c : digits)
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
        const ValueCell m = static_cast<ValueCell>(mantissa);
        const ValueCell* pow10 = exactPowersOfTen();
        value = exponent >= 0 ? m * pow10[exponent] : m / pow10[-exponent];
    } else {
        // Otherwise the digits are rebuilt in C-locale form, such as "125E40", and the library
        // rounds them; an infinite result lies beyond the extended range.
        const std::string normal = digits + "E" + std::to_string(exponent);
        value = strtold_l(normal.c_str(), nullptr, cLocale());
        if (std::isinf(value))
            throw EOverflow();
    }
    return s.negative ? -value : value;
}

bool NumberValueInRange(std::string_view text, bool pascalNumberformat, std::string_view separator,
                        ValueCell* value) {
    try {
        *value = NumberValue(text, pascalNumberformat, separator);
        return true;
    } catch (const EOverflow&) {
        return false;
    }
}

} // namespace qhengine::numberliteral
