#pragma once
// What the long-number front ends (the arithmetic, permutation and combination
// windows and the console commands) do with the user's input before and around
// the routines: reading an operand, refusing a blank one, the division's digit
// budget, the range of the counts and the messages shown to the user.
//
// Operands: the windows hold text as UTF-16, and the routines see one character
// per UTF-16 code unit, so a length counts characters as the boxes do. ASCII
// characters stand for themselves; every other code unit is a stray character
// written '?', which the routines read as the digit 0. Text in UTF-8 is read as
// the UTF-16 text it decodes to, each byte outside a well-formed sequence
// decoding to a U+FFFD of its own (as QString::fromUtf8 does), so both forms of
// one text give the same operand.
#include <string>
#include <string_view>

namespace qhLongIntCalc {

// The texts the front ends show the user, in UTF-8.
struct Messages {
    static constexpr std::string_view kEnterFirstNumber = "请输入整数一!";
    static constexpr std::string_view kEnterSecondNumber = "请输入整数二!";
    static constexpr std::string_view kTakenAtMostAvailable = "M只能小于或者等于N。";
};

// The character a stray (non-ASCII) code unit becomes in an operand.
inline constexpr char kStrayCharacter = '?';

std::string OperandFromUtf16(std::u16string_view text);
std::string OperandFromUtf8(std::string_view text);

// True when every character is a blank or a control code (0 to 32), as a trimmed
// text would be empty; true for the empty text. Holds for an operand exactly when
// it holds for the text the operand was read from.
bool IsBlankOperand(std::string_view operand);

// The message asking for the first blank operand, the first checked before the
// second; empty when both hold something.
std::string_view MissingOperandMessage(std::string_view first, std::string_view second);

// a / b with as many quotient digits as the longer operand has characters (at
// least one): the division as the arithmetic window does it.
std::string LongDivToOperandLength(std::string_view a, std::string_view b);

// The counts N (items available) and M (items taken) run from 0 to 99.
inline constexpr int kSmallestCount = 0;
inline constexpr int kLargestCount = 99;

bool IsCountInRange(int count);

// True when M exceeds N; the front ends then show Messages::kTakenAtMostAvailable
// and calculate anyway (the result is 0).
bool TakesMoreThanAvailable(int n, int m);

} // namespace qhLongIntCalc
