#include "qhLongIntCalcInput.h"

#include "qhLongIntCalc.h"

#include <algorithm>

namespace qhLongIntCalc {

namespace {

struct Utf8Sequence {
    std::size_t bytes; // bytes the sequence takes
    std::size_t units; // UTF-16 code units it decodes to
};

// The well-formed UTF-8 sequence starting with the non-ASCII byte text[at] (the
// byte ranges of the Unicode standard, which leave out overlong forms, surrogates
// and code points above U+10FFFF); a byte that starts none is one replacement
// character.
Utf8Sequence nonAsciiSequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) -> unsigned {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    constexpr Utf8Sequence kReplacement{1, 1};
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : secondLow;
        secondHigh = lead == 0xED ? 0x9F : secondHigh;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : secondLow;
        secondHigh = lead == 0xF4 ? 0x8F : secondHigh;
    } else {
        return kReplacement;
    }
    if (byte(1) < secondLow || byte(1) > secondHigh)
        return kReplacement;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80)
            return kReplacement;
    return {length, length == 4 ? 2u : 1u};
}

} // namespace

std::string OperandFromUtf16(std::u16string_view text) {
    std::string operand;
    operand.reserve(text.size());
    for (const char16_t unit : text)
        operand += unit < 0x80 ? static_cast<char>(unit) : kStrayCharacter;
    return operand;
}

std::string OperandFromUtf8(std::string_view text) {
    std::string operand;
    operand.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            operand += text[at++];
            continue;
        }
        const Utf8Sequence sequence = nonAsciiSequenceAt(text, at);
        operand.append(sequence.units, kStrayCharacter);
        at += sequence.bytes;
    }
    return operand;
}

bool IsBlankOperand(std::string_view operand) {
    return std::all_of(operand.begin(), operand.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string_view MissingOperandMessage(std::string_view first, std::string_view second) {
    if (IsBlankOperand(first))
        return Messages::kEnterFirstNumber;
    if (IsBlankOperand(second))
        return Messages::kEnterSecondNumber;
    return {};
}

// LongDiv takes a budget below one as one, so two empty operands still divide.
std::string LongDivToOperandLength(std::string_view a, std::string_view b) {
    return LongDiv(a, b, static_cast<std::int64_t>(std::max(a.size(), b.size())));
}

bool IsCountInRange(int count) {
    return count >= kSmallestCount && count <= kLargestCount;
}

bool TakesMoreThanAvailable(int n, int m) {
    return m > n;
}

} // namespace qhLongIntCalc
