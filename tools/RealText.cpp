#include "RealText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace qhRealText {

namespace {

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Advances `at` over digits; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at - start;
}

bool skipSign(std::string_view text, std::size_t& at) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
        return true;
    }
    return false;
}

// True when the whole text (without its blanks) has the number syntax.
bool hasNumberSyntax(std::string_view text) {
    std::size_t at = 0;
    skipSign(text, at);
    std::size_t digits = skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits(text, at);
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        skipSign(text, at);
        if (skipDigits(text, at) == 0)
            return false;
    }
    return at == text.size();
}

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The digits of |value| rounded half away from zero to `count` significant
// digits, without trailing zeros, and the decimal exponent of the first digit.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

// Enough digits to tell an exact tie at any of the first 18 digits from a value
// next to it: the 64-bit significand differs from a tie in the first 40 digits.
constexpr int kExactDigits = 48;

// Adds one to a decimal digit string; false when it carried out of the first digit.
bool increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

Rounded roundedDigits(long double magnitude, int count) {
    char buffer[96];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, kExactDigits - 1)
                         .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer)); // d.ddde±XX
    const std::size_t e = text.find('e');
    Rounded r;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    r.exponent);
    const std::string all = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    r.digits = all.substr(0, static_cast<std::size_t>(count));
    if (all[static_cast<std::size_t>(count)] >= '5' && !increment(r.digits)) {
        r.digits.insert(r.digits.begin(), '1');
        r.digits.pop_back();
        ++r.exponent;
    }
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    return r;
}

std::string plainNotation(const Rounded& r) {
    if (r.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    const std::size_t integerDigits = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= integerDigits)
        return r.digits + std::string(integerDigits - r.digits.size(), '0');
    return r.digits.substr(0, integerDigits) + "." + r.digits.substr(integerDigits);
}

std::string scientificNotation(const Rounded& r) {
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1)
        text += "." + r.digits.substr(1);
    return text + "E" + std::to_string(r.exponent);
}

} // namespace

std::optional<long double> ExtendedFromText(std::string_view text) {
    text = withoutBlanks(text);
    if (!hasNumberSyntax(text))
        return std::nullopt;
    const std::string number(text);
    const long double value = strtold_l(number.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

std::string FormatGeneral(long double value, int significantDigits) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    significantDigits = std::clamp(significantDigits, 1, 18);
    const Rounded r = roundedDigits(std::fabs(value), significantDigits);
    const bool plain = r.exponent >= -4 && r.exponent < significantDigits;
    return (value < 0 ? "-" : "") + (plain ? plainNotation(r) : scientificNotation(r));
}

} // namespace qhRealText
