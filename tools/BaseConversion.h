#pragma once
// The twelve conversions of the base-conversion window and the console's --base,
// as a table, and one conversion of a typed text by an entry of it.
//
// A text is trimmed of blanks (codes 0 to 32) at both ends. A decimal source is
// read as a signed 32-bit integer (an optional sign and digits; anything else, or
// a value outside the 32-bit range, reads as 0). Any other source is read by
// BaseToDecimal, wrapping modulo 2^32; its characters must all be in the digit
// alphabet. The value is written by DecimalToBase, except for 2->10 and 8->10,
// which write it as a signed decimal number.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qhDigitally {

// The texts the front ends show the user, in UTF-8.
struct Messages {
    static constexpr std::string_view kEnterNumber = "请输入即将转换的数字。";
    static constexpr std::string_view kOnlyAlphabetDigits = "转换数字只能由数字0-9和字母A-Z组成。";
    static constexpr std::string_view kCaption = "消息";
};

// How a conversion writes the value it read.
enum class Writing {
    Digits,        // DecimalToBase in the target base
    SignedDecimal, // a decimal number with a minus sign when bit 31 is set
};

// One entry of the conversion list: the title the list shows, the code that
// selects it, the bases read and written, and how the value is written.
struct MeasConvType {
    std::string_view Title;
    std::string_view Code;
    int SourceBase;
    int TargetBase;
    Writing writing;
};

inline constexpr std::array<MeasConvType, 12> kConversions = {{
    {"2进制 --> 8进制", "2->8", 2, 8, Writing::Digits},
    {"2进制 --> 10进制", "2->10", 2, 10, Writing::SignedDecimal},
    {"2进制 --> 16进制", "2->16", 2, 16, Writing::Digits},
    {"8进制 --> 2进制", "8->2", 8, 2, Writing::Digits},
    {"8进制 --> 10进制", "8->10", 8, 10, Writing::SignedDecimal},
    {"8进制 --> 16进制", "8->16", 8, 16, Writing::Digits},
    {"10进制 --> 2进制", "10->2", 10, 2, Writing::Digits},
    {"10进制 --> 8进制", "10->8", 10, 8, Writing::Digits},
    {"10进制 --> 16进制", "10->16", 10, 16, Writing::Digits},
    {"16进制 --> 2进制", "16->2", 16, 2, Writing::Digits},
    {"16进制 --> 8进制", "16->8", 16, 8, Writing::Digits},
    {"16进制 --> 10进制", "16->10", 16, 10, Writing::Digits},
}};

// The entry with `code`; nullptr when there is none.
const MeasConvType* FindConversion(std::string_view code);

// The text without its leading and trailing blanks (codes 0 to 32).
std::string_view TrimBlanks(std::string_view text);

// A trimmed text read as a signed 32-bit decimal integer; 0 when it is not one.
std::int32_t DecimalTextValue(std::string_view trimmed);

// Why a conversion refuses its input.
enum class Refusal {
    None,
    EmptyInput,      // Messages::kEnterNumber
    OutsideAlphabet, // Messages::kOnlyAlphabetDigits
};

// The message that tells the user about a refusal; empty for Refusal::None.
std::string_view RefusalMessage(Refusal refusal);

// What a conversion gives: the result text, or why the input is refused (the text
// is then empty).
struct ConversionResult {
    std::string text;
    Refusal refusal = Refusal::None;
};

ConversionResult Convert(const MeasConvType& conversion, std::string_view text);

} // namespace qhDigitally
