#include "ResultFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 18;

// The 18 significant digits of |value| and the decimal exponent of the first.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(long double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, kSignificantDigits - 1)
                         .ptr;
    const std::string text(buffer, end); // d.ddddddddddddddddde±XX
    Digits d;
    const std::size_t e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Adds one to a decimal digit string.
void increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

QString exponentForm(bool negative, const Digits& d) {
    std::string out = negative ? "-" : "";
    out.append(d.digits, 0, 1);
    out += '.';
    out.append(d.digits, 1, std::string::npos);
    out += "E+";
    out += std::to_string(d.exponent);
    return QString::fromStdString(out);
}

} // namespace

QString FormatFixed(long double value, int decimals) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    decimals = std::clamp(decimals, 0, 18);
    const bool negative = std::signbit(value);
    const Digits d = significantDigits(value);
    if (d.exponent >= kSignificantDigits)
        return exponentForm(negative, d);

    // scaled = the value times 10^decimals, rounded half away from zero.
    const int keep = d.exponent + 1 + decimals; // digits before the rounding position
    std::string scaled;
    if (keep >= kSignificantDigits) {
        scaled = d.digits + std::string(std::size_t(keep - kSignificantDigits), '0');
    } else if (keep >= 0) {
        scaled = d.digits.substr(0, std::size_t(keep));
        if (d.digits[std::size_t(keep)] >= '5')
            increment(scaled);
    }
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size()));
    const bool zero = scaled.empty();
    if (scaled.size() < std::size_t(decimals) + 1)
        scaled.insert(0, std::size_t(decimals) + 1 - scaled.size(), '0');
    std::string out = (negative && !zero) ? "-" : "";
    const std::size_t point = scaled.size() - std::size_t(decimals);
    out.append(scaled, 0, point);
    if (decimals > 0) {
        out += '.';
        out.append(scaled, point, std::string::npos);
    }
    return QString::fromStdString(out);
}
