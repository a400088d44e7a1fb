#include "LiteCalculation.h"

#include "SheetCalculation.h"
#include "TextRules.h"

QString TypedExpression(const QString& input) {
    QString typed = TrimBlanks(input);
    typed.remove(u'=');
    return typed;
}

QString PrepareLiteExpression(const QString& typed, bool filtrateComma) {
    QString working = WithLeadingSignFixed(typed);
    working.remove(u'\r').remove(u'\n').remove(u' ');
    if (filtrateComma)
        working.remove(u',');
    return SubstituteConstants(working);
}

QString LiteResultText(double value, int decimals) {
    // Written with 15 significant digits and read back: the digits beyond the
    // fifteenth are the rounded value's. QString's forms ignore the locale.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    return FormatResult(rounded, decimals);
}

QString LiteHistoryLine(const QString& typed, const QString& resultText, bool keepSpace) {
    return typed + (keepSpace ? QStringLiteral(" = ") : QStringLiteral("=")) + resultText;
}

LiteCalculation CalculateLite(TMDParser& parser, const QString& input, int decimals,
                              const LiteTextOptions& options) {
    const QString typed = TypedExpression(input);
    // Blanks left between removed equals signs ("= =") count as empty too: the
    // parser would take the empty text as 0 and the history would get " =0".
    if (IsBlankText(typed))
        return {LiteOutcome::Empty, {}, {}};
    const QString working = PrepareLiteExpression(typed, options.filtrateComma);
    if (!IsValidExpression(parser, working))
        return {LiteOutcome::Invalid, QStringLiteral("0"), {}};
    const QString result = LiteResultText(EvaluateExpression(parser, working), decimals);
    return {LiteOutcome::Calculated, result, LiteHistoryLine(typed, result, options.keepSpace)};
}
