/*
 * Parses text through the sheet library's number reader and formats reals from their written
 * decimal digits, rounded to the requested precision and then laid out plainly or in scientific
 * notation.
 */
#include "RealText.h"

#include "DecimalDigits.h"
#include "NumberReading.h"

#include <algorithm>
#include <cmath>

namespace qhRealText {

namespace {

std::string plainNotation(const qhsheet::DecimalDigits& r) {
    // The exponent is that of the first digit: digits "394" with exponent -2 give "0.0394", and
    // "254001" with exponent 3 gives "2540.01".
    if (r.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    const std::size_t integerDigits = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= integerDigits)
        return r.digits + std::string(integerDigits - r.digits.size(), '0');
    return r.digits.substr(0, integerDigits) + "." + r.digits.substr(integerDigits);
}

std::string scientificNotation(const qhsheet::DecimalDigits& r) {
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1)
        text += "." + r.digits.substr(1);
    return text + "E" + std::to_string(r.exponent);
}

} // namespace

std::optional<long double> ExtendedFromText(std::string_view text) {
    return qhsheet::ReadNumber(text);
}

std::string FormatGeneral(long double value, int significantDigits) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    significantDigits = std::clamp(significantDigits, 1, qhsheet::kWrittenDigits);
    qhsheet::DecimalDigits r = qhsheet::WrittenDigits(value);
    qhsheet::RoundHalfAwayFromZero(r, significantDigits);
    // Dropping trailing zeros leaves whole numbers without a point.
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    // Plain notation is used only for exponents from -4 up to significantDigits-1; 3.94E-5 has
    // exponent -5 and so goes scientific.
    const bool plain = r.exponent >= -4 && r.exponent < significantDigits;
    return (value < 0 ? "-" : "") + (plain ? plainNotation(r) : scientificNotation(r));
}

} // namespace qhRealText
