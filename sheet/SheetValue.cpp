/*
 * Hands sheet text to a TMDParser and turns what its Value calls do into a validity flag and a
 * number, with any exception meaning invalid or 0. The Calculate paths normalise the text, check
 * it with one Value run, read the number with a second run on the same compiled text, and format
 * the result field.
 */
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

namespace {

CheckedValue checkAndEvaluateNormalised(TMDParser& parser, std::string_view normalised) {
    try {
        // SetExpression sits inside the first try, so a text that cannot be set counts as invalid,
        // just as a failing first run does.
        parser.SetExpression(normalised);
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

// An invalid sheet gives "0" whatever `decimals` is, as "1+" does at one decimal.
SheetOutcome outcomeOf(const CheckedValue& checked, int decimals) {
    if (!checked.valid)
        return {false, "0"};
    return {true, FormatFixed(checked.value, decimals)};
}

} // namespace

CheckedValue CheckAndEvaluate(TMDParser& parser, std::string_view text) {
    return checkAndEvaluateNormalised(parser, NormalisedForParser(text));
}

SheetOutcome CalculateGathered(TMDParser& parser, std::string_view expression, int decimals) {
    return outcomeOf(CheckAndEvaluate(parser, expression), decimals);
}

SheetOutcome CalculateSheetText(TMDParser& parser, std::string_view text, int decimals) {
    std::string expression = GatherSheetText(text);
    // Normalising in place avoids the copy NormalisedForParser would make. The text is then
    // already normalised, so it goes to the helper directly rather than through CheckAndEvaluate,
    // which would normalise it again.
    NormaliseForParser(expression);
    return outcomeOf(checkAndEvaluateNormalised(parser, expression), decimals);
}

} // namespace qhsheet
