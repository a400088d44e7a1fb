/*
 * Splits a decimal text into integer and fraction digit strings, and writes a digit string scaled
 * by a power of ten back in canonical form.
 */
#include "DecimalText.h"

namespace qhLongIntCalc::text {

DecimalParts readNumber(std::string_view text) {
    // Only the first '.' splits. For example, "1.2.3" gives integer "1" and fraction "2.3", whose
    // second point reads as 0, so the fraction is "203". Without a point, substr(0, npos) keeps
    // the whole text.
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    DecimalParts parts;
    parts.integer.resize(integer.size());
    parts.fraction.resize(fraction.size());
    for (std::size_t i = 0; i < integer.size(); ++i)
        parts.integer[i] = digitOf(integer[i]);
    for (std::size_t i = 0; i < fraction.size(); ++i)
        parts.fraction[i] = digitOf(fraction[i]);
    return parts;
}

std::string writeCanonical(std::string_view digits, std::int64_t scale) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return "0";
    digits.remove_prefix(first);
    // The leading digit is nonzero, so this loop never empties `digits`. For example, "0012300"
    // with scale 3 becomes "123" with scale 1.
    while (scale > 0 && digits.back() == '0') {
        digits.remove_suffix(1);
        --scale;
    }
    const auto length = static_cast<std::int64_t>(digits.size());
    // "123" with scale -2 gives "12300".
    if (scale <= 0) {
        std::string whole(digits);
        whole.append(static_cast<std::size_t>(-scale), '0');
        return whole;
    }
    // "123" with scale 1 splits after two digits, giving "12.3".
    if (scale < length) {
        const auto split = static_cast<std::size_t>(length - scale);
        std::string number(digits.substr(0, split));
        number += '.';
        number += digits.substr(split);
        return number;
    }
    // "5" with scale 3 gives "0.005".
    std::string fraction = "0.";
    fraction.append(static_cast<std::size_t>(scale - length), '0');
    fraction += digits;
    return fraction;
}

} // namespace qhLongIntCalc::text
