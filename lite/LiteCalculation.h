#pragma once
// The lite edition's calculation, without any window: the typed line is
// trimmed and cleared of "=", prepared (leading sign, blanks, optional comma
// filter, constants and percent signs), checked and evaluated by the sheet
// routines, rounded to 15 significant digits and formatted; the history line
// pairs the typed expression with the result text.
//
//   input line -> TypedExpression -> PrepareLiteExpression -> CheckAndEvaluate
//   (IsValidExpression, then EvaluateExpression) -> LiteResultText -> LiteHistoryLine
//
// The window and qhcalc-cli --lite both call CalculateLite.
#include <QString>

class TMDParser;

// The options of one calculation that shape its text (the others only decide
// what the window does with the outcome).
struct LiteTextOptions {
    bool filtrateComma = false; // remove ASCII commas before evaluating
    bool keepSpace = false;     // " = " instead of "=" in the history line
};

enum class LiteOutcome {
    Empty,      // nothing to calculate: no change, no message
    Invalid,    // the result field shows "0" and the warning appears
    Calculated, // resultText and historyLine hold the outcome
};

struct LiteCalculation {
    LiteOutcome outcome = LiteOutcome::Empty;
    QString resultText;  // the result field's text ("0" when invalid)
    QString historyLine; // the history's line; empty unless calculated
    double value = 0;    // the value calculated; 0 unless calculated
};

// The typed expression: trimmed of blanks and control codes at both ends, then
// every "=" removed.
QString TypedExpression(const QString& input);

// The text handed to the parser: the leading sign fixed, CR, LF and blanks
// removed, with `filtrateComma` every ASCII comma removed (the full-width "，"
// stays), then "PI", "LE", "%" and "％" substituted.
QString PrepareLiteExpression(const QString& typed, bool filtrateComma);

// Significant digits a lite result is rounded to before its decimals.
inline constexpr int kLiteSignificantDigits = 15;

// The value's 18 written digits rounded half away from zero to 15 significant
// digits, then those digits written with `decimals` decimals as the result
// field shows them (rounded half away from zero again, by the one rounding of
// sheet/DecimalDigits.h): 0.285 with 2 decimals gives 0.29.
QString LiteResultText(double value, int decimals);

// The typed expression, "=" (or " = " with `keepSpace`), the result text; always
// one line: line breaks in the expression show as blanks.
QString LiteHistoryLine(const QString& typed, const QString& resultText, bool keepSpace);

// The typed expression of a history line: the text before its "=", without the
// blank a " = " puts before it (a typed expression has no "=" and no blanks at
// its ends). A line without "=" is taken whole, trimmed.
QString ExpressionOfHistoryLine(const QString& line);

// The whole calculation of one input line.
LiteCalculation CalculateLite(TMDParser& parser, const QString& input, int decimals,
                              const LiteTextOptions& options);
