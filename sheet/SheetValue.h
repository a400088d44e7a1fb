#pragma once
// A gathered sheet handed to the parser, and the Calculate command on a whole
// sheet text (UTF-8): gather, check and evaluate, format. Both editions' windows
// (through common/SheetCalculation.h) and qhcalc-cli call these.
#include <string>
#include <string_view>

class TMDParser;

namespace qhsheet {

// The warning of an invalid sheet.
inline constexpr std::string_view kInvalidExpressionMessage =
    "\xE8\xA1\xA8\xE8\xBE\xBE\xE5\xBC\x8F\xE6\x97\xA0\xE6\x95\x88,"
    "\xE6\x97\xA0\xE6\xB3\x95\xE8\xAE\xA1\xE7\xAE\x97\xE7\xBB\x93\xE6"
    "\x9E\x9C!"; // 表达式无效,无法计算结果!

// Both normalise the text (NormalisedForParser), assign it to the parser and
// read its value, catching every exception. Neither shows anything.
bool IsValidExpression(TMDParser& parser, std::string_view text);
double EvaluateExpression(TMDParser& parser, std::string_view text);

// IsValidExpression and then EvaluateExpression on the same text, with the text
// compiled once: the same text compiles to the same list, so only the two runs
// are repeated (a random draw in the text still draws twice). `value` is 0 when
// the second run fails.
struct CheckedValue {
    bool valid = false;
    double value = 0;
};
CheckedValue CheckAndEvaluate(TMDParser& parser, std::string_view text);

// The whole Calculate command on a gathered expression or a whole sheet text:
// whether the sheet is valid, and the text for the result field ("0" when it
// is not).
struct SheetOutcome {
    bool valid = false;
    std::string text;
};
SheetOutcome CalculateGathered(TMDParser& parser, std::string_view expression, int decimals);
SheetOutcome CalculateSheetText(TMDParser& parser, std::string_view text, int decimals);

} // namespace qhsheet
