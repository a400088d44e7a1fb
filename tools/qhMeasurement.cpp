/*
 * Multiplies a parsed number by one table factor and formats the product, or returns one of two
 * error texts: the parse failure, which quotes the input shortened by characters rather than
 * bytes, or the overflow message when the product is infinite.
 */
#include "qhMeasurement.h"

#include "RealText.h"

#include <cmath>
#include <vector>

namespace qhMeasurement {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 only for them;
// every other byte opens a character, and the three bytes of 毫 give one start.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Byte offsets where the UTF-8 characters of `text` start.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]))
            starts.push_back(i);
    return starts;
}

std::string shortened(std::string_view text) {
    const std::vector<std::size_t> starts = characterStarts(text);
    if (starts.size() <= Messages::kLongestQuotedText)
        return std::string(text);
    // With kLongestQuotedText = 64, kept = 30: a 100-character text becomes its first 30
    // characters, "...", and its last 30, so 63 characters in all, while a text of 64 characters
    // or fewer stays whole.
    const std::size_t kept = (Messages::kLongestQuotedText - 3) / 2;
    return std::string(text.substr(0, starts[kept])) + "..." +
           std::string(text.substr(starts[starts.size() - kept]));
}

} // namespace

std::string Messages::NotAValidNumber(std::string_view text) {
    return "'" + shortened(text) + "' is not a valid floating point value";
}

ConversionResult ConvertMeasurement(std::size_t index, std::string_view numberText) {
    const std::optional<long double> quantity = qhRealText::ExtendedFromText(numberText);
    if (!quantity)
        return {{}, Messages::NotAValidNumber(numberText)};
    // The factor is widened first so the product keeps extended precision; isinf then catches a
    // product beyond the long double range.
    const long double product = *quantity * static_cast<long double>(kConversions[index].Factor);
    if (std::isinf(product))
        return {{}, std::string(Messages::kOverflow)};
    return {qhRealText::FormatGeneral(product, kResultDigits), {}};
}

bool PassesNumberKey(char16_t key) {
    return (key >= u'0' && key <= u'9') || key == u'.' || key == u'\b';
}

} // namespace qhMeasurement
