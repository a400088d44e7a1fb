/*
 * Converts one typed number by a table entry: Convert trims the text and refuses it when it is
 * empty or, for a non-decimal source, when it holds characters outside the digit alphabet. It then
 * reads the value by the entry's source base and writes it by the entry's writing style.
 * FindConversion finds the entry by its code, and RefusalMessage gives the user text for a
 * refusal.
 */
#include "BaseConversion.h"

#include "qhDigitally.h"

#include <algorithm>
#include <charconv>

namespace qhDigitally {

namespace {

// Control characters and the space count as blanks. The unsigned cast keeps bytes above 127, such
// as UTF-8 parts, from reading as negative and being trimmed.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool inAlphabet(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return DigitValue(c) >= 0; });
}

// A decimal source goes through DecimalTextValue, so junk or an out-of-range value reads as 0
// instead of being refused.
std::int32_t readValue(const MeasConvType& conversion, std::string_view trimmed) {
    return conversion.SourceBase == 10 ? DecimalTextValue(trimmed)
                                       : BaseToDecimal(trimmed, conversion.SourceBase);
}

std::string writeValue(const MeasConvType& conversion, std::int32_t value) {
    return conversion.writing == Writing::SignedDecimal
               ? std::to_string(value)
               : DecimalToBase(value, conversion.TargetBase);
}

} // namespace

const MeasConvType* FindConversion(std::string_view code) {
    const auto* found = std::find_if(kConversions.begin(), kConversions.end(),
                                     [code](const MeasConvType& row) { return row.Code == code; });
    // The pointer points into the constant table, and the first row with a matching code is the
    // one returned.
    return found == kConversions.end() ? nullptr : found;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A lone "+" keeps its sign and fails to parse, giving 0, and so does "+-5".
std::int32_t DecimalTextValue(std::string_view trimmed) {
    // from_chars takes a minus sign but no plus sign.
    if (trimmed.size() > 1 && trimmed.front() == '+' && trimmed[1] != '-')
        trimmed.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Both checks are needed: "12a" stops before the 'a', and "99999999999" reports out of range,
    // so each gives 0.
    return (error == std::errc{} && stop == end) ? value : 0;
}

std::string_view RefusalMessage(Refusal refusal) {
    switch (refusal) {
    case Refusal::EmptyInput:
        return Messages::kEnterNumber;
    case Refusal::OutsideAlphabet:
        return Messages::kOnlyAlphabetDigits;
    case Refusal::None:
        break;
    }
    // Refusal::None, and any value outside the enumerators, give an empty view.
    return {};
}

ConversionResult Convert(const MeasConvType& conversion, std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty())
        return {{}, Refusal::EmptyInput};
    if (conversion.SourceBase != 10 && !inAlphabet(trimmed))
        return {{}, Refusal::OutsideAlphabet};
    return {writeValue(conversion, readValue(conversion, trimmed)), Refusal::None};
}

} // namespace qhDigitally
