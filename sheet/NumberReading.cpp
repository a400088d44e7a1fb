#include "NumberReading.h"

#include "NumberLiteral.h"

namespace qhsheet {

namespace {

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<long double> ReadNumber(std::string_view text) {
    namespace literal = qhengine::numberliteral;
    text = withoutBlanks(text);
    // The locale syntax with "." as its separator: the fixed syntax without
    // its digit-less forms ("", ".", "E5"); pi's name is an expression's word.
    constexpr bool kFixedSyntax = false;
    constexpr std::string_view kPoint = ".";
    if (text == "PI" || text == "-PI" || !literal::IsNumberText(text, kFixedSyntax, kPoint))
        return std::nullopt;
    long double value = 0;
    if (!literal::NumberValueInRange(text, kFixedSyntax, kPoint, &value))
        return std::nullopt;
    return value;
}

} // namespace qhsheet
