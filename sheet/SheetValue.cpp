#include "SheetValue.h"

#include "DecimalDigits.h"
#include "MDParser10.h"
#include "SheetText.h"

namespace qhsheet {

bool IsValidExpression(TMDParser& parser, std::string_view text) {
    try {
        parser.SetExpression(NormalisedForParser(text));
        (void)parser.Value();
        return true;
    } catch (...) {
        return false;
    }
}

double EvaluateExpression(TMDParser& parser, std::string_view text) {
    try {
        parser.SetExpression(NormalisedForParser(text));
        return static_cast<double>(parser.Value());
    } catch (...) {
        return 0;
    }
}

CheckedValue CheckAndEvaluate(TMDParser& parser, std::string_view text) {
    try {
        parser.SetExpression(NormalisedForParser(text));
        (void)parser.Value();
    } catch (...) {
        return {false, 0};
    }
    try {
        return {true, static_cast<double>(parser.Value())};
    } catch (...) {
        return {true, 0};
    }
}

SheetOutcome CalculateGathered(TMDParser& parser, std::string_view expression, int decimals) {
    const CheckedValue checked = CheckAndEvaluate(parser, expression);
    if (!checked.valid)
        return {false, "0"};
    return {true, FormatFixed(checked.value, decimals)};
}

SheetOutcome CalculateSheetText(TMDParser& parser, std::string_view text, int decimals) {
    return CalculateGathered(parser, GatherSheetText(text), decimals);
}

} // namespace qhsheet
