#include "LiteCalculation.h"

#include "DecimalDigits.h"
#include "ResultFormat.h"
#include "SheetCalculation.h"
#include "TextRules.h"

#include <QRegularExpression>

#include <cmath>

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
    if (!std::isfinite(value))
        return FormatFixed(value, decimals);
    // The 18 written digits rounded to 15, then at the decimals: both roundings
    // work on the decimal digits, so 0.285 gives 0.29, never the 0.28 of its
    // 64-bit neighbour 0.284999999999999976.
    qhsheet::DecimalDigits digits = qhsheet::WrittenDigits(value);
    qhsheet::RoundHalfAwayFromZero(digits, kLiteSignificantDigits);
    return QString::fromStdString(
        qhsheet::FormatFixedDigits(std::signbit(value), digits, decimals));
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
