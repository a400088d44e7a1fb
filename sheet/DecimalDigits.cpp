/*
 * Turns a long double into decimal digits and then into the fixed-point text of the result field.
 * WrittenDigits prints the magnitude in scientific form with 18 significant digits through
 * std::to_chars and splits the output into a digit string and an exponent. RoundHalfAwayFromZero
 * cuts that digit string at a position. FormatFixedDigits uses it to round at the wanted decimals
 * and then lays out the integer part, the point and the fraction. FormatFixed handles NaN and the
 * infinities and passes the sign separately.
 */
#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qhsheet {

namespace {

// Precision kWrittenDigits - 1 gives one digit, a point and 17 more digits before the 'e'. The
// copy skips buffer[1], the point. from_chars rejects a leading '+', so that character is stepped
// over; a '-' exponent is parsed as it stands.
template <typename Real> DecimalDigits writtenDigitsOf(Real magnitude) {
    char buffer[64];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kWrittenDigits - 1)
                          .ptr;
    // d.ddddddddddddddddde±XX
    char* const e = std::find(buffer, end, 'e');
    DecimalDigits d;
    d.digits.reserve(kWrittenDigits);
    d.digits += buffer[0];
    d.digits.append(buffer + 2, e);
    std::from_chars(e + 1 + (e[1] == '+'), end, d.exponent);
    return d;
}

} // namespace

DecimalDigits WrittenDigits(long double value) {
    const long double magnitude = std::fabs(value);
    // Both conversions are correctly rounded from the same exact value; the
    // one of double does without the C library's printf.
    const double narrow = static_cast<double>(magnitude);
    // The long double goes through double only when the round trip is exact. In that case both
    // conversions see the same value and yield the same digits.
    if (static_cast<long double>(narrow) == magnitude)
        return writtenDigitsOf(narrow);
    return writtenDigitsOf(magnitude);
}

void RoundHalfAwayFromZero(DecimalDigits& d, int count) {
    if (count < 0) { // the value lies wholly below the rounding position
        d.digits.clear();
        return;
    }
    if (std::size_t(count) >= d.digits.size())
        return;
    const bool up = d.digits[std::size_t(count)] >= '5';
    d.digits.resize(std::size_t(count));
    if (!up)
        return;
    // Carry example: digits "995" with count 2. The dropped '5' rounds up, the loop turns "99"
    // into "00", the insert makes "100", and the pop leaves "10" with the exponent one higher. So
    // 0.995 becomes 1.0.
    for (std::size_t i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // Carried out of the first digit (or there was none): 10^(exponent + 1).
    d.digits.insert(d.digits.begin(), '1');
    if (d.digits.size() > std::size_t(std::max(count, 1)))
        d.digits.pop_back();
    ++d.exponent;
}

namespace {

std::string exponentForm(bool negative, const DecimalDigits& d) {
    std::string out = negative ? "-" : "";
    out += d.digits[0];
    out += '.';
    out.append(d.digits, 1, std::string::npos);
    out.append(std::size_t(std::max(0, kWrittenDigits - int(d.digits.size()))), '0');
    out += "E+";
    out += std::to_string(d.exponent);
    return out;
}

} // namespace

std::string FormatFixedDigits(bool negative, const DecimalDigits& written, int decimals) {
    decimals = std::clamp(decimals, 0, kWrittenDigits);
    if (written.exponent >= kWrittenDigits)
        return exponentForm(negative, written);
    // The digits before the rounding position, then the value times 10^decimals
    // as a digit string.
    DecimalDigits d = written;
    // Example: 123.456 has exponent 2, so one decimal keeps 2 + 1 + 1 = 4 digits, "1235". The
    // point then falls after three of them, giving "123.5".
    const int keep = d.exponent + 1 + decimals;
    RoundHalfAwayFromZero(d, keep);
    std::string scaled;
    if (!d.digits.empty()) {
        const int wanted = d.exponent + 1 + decimals; // the exponent may have grown
        scaled = d.digits;
        if (wanted > int(scaled.size()))
            scaled.append(std::size_t(wanted - int(scaled.size())), '0');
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
    return out;
}

std::string FormatFixed(long double value, int decimals) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return FormatFixedDigits(std::signbit(value), WrittenDigits(value), decimals);
}

} // namespace qhsheet
