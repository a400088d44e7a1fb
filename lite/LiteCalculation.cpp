#include "LiteCalculation.h"

#include "RealText.h"
#include "ResultFormat.h"
#include "SheetCalculation.h"
#include "TextRules.h"

#include <QRegularExpression>

#include <optional>
#include <string>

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
    // Written with 15 significant digits and read back in extended precision,
    // whose 18-digit form is those 15 digits followed by zeros: the decimals are
    // then rounded from the decimal value (0.285 gives 0.29), never from a
    // 64-bit neighbour of it (0.284999999999999976 would give 0.28).
    const std::string fifteenDigits = qhRealText::FormatGeneral(value, kLiteSignificantDigits);
    const std::optional<long double> rounded = qhRealText::ExtendedFromText(fifteenDigits);
    return FormatFixed(rounded ? *rounded : static_cast<long double>(value), decimals);
}

QString LiteHistoryLine(const QString& typed, const QString& resultText, bool keepSpace) {
    // A pasted column ("100\n200\n300") is one calculation: one history line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString oneLine = typed;
    oneLine.replace(lineBreak, QStringLiteral(" "));
    return oneLine + (keepSpace ? QStringLiteral(" = ") : QStringLiteral("=")) + resultText;
}

QString ExpressionOfHistoryLine(const QString& line) {
    return line.left(line.indexOf(u'=')).trimmed();
}

LiteCalculation CalculateLite(TMDParser& parser, const QString& input, int decimals,
                              const LiteTextOptions& options) {
    const QString typed = TypedExpression(input);
    // Blanks left between removed equals signs ("= =") count as empty too: the
    // parser would take the empty text as 0 and the history would get " =0".
    if (IsBlankText(typed))
        return {LiteOutcome::Empty, {}, {}, 0};
    const QString working = PrepareLiteExpression(typed, options.filtrateComma);
    const CheckedValue checked = CheckAndEvaluate(parser, working);
    if (!checked.valid)
        return {LiteOutcome::Invalid, QStringLiteral("0"), {}, 0};
    const QString result = LiteResultText(checked.value, decimals);
    return {LiteOutcome::Calculated, result, LiteHistoryLine(typed, result, options.keepSpace),
            checked.value};
}
