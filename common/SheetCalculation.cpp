/*
 * Gives the windows QString versions of the qhsheet sheet routines: each converts its text to
 * UTF-8, calls the matching routine and turns the result back into a QString. Line splitting,
 * substring search, and the comment cut and joining of GatherSheetExpression are done here on
 * UTF-16. The later gathering steps, checking, evaluation and formatting stay in qhsheet.
 */
#include "SheetCalculation.h"
#include "ResultFormat.h"
#include "SheetText.h"

namespace {

bool isLineBreak(char16_t c) {
    // U+2028 breaks a line here too, as do CR, LF and U+2029.
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

const char16_t* unitsOf(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.constData());
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

SheetResult resultOf(const qhsheet::SheetOutcome& outcome) {
    return {outcome.valid, fromUtf8(outcome.text)};
}

} // namespace

int SubStrPosition(const QString& text, const QString& sub) {
    // A longer sub makes last negative and gives -1; "ca" in "abcabc" matches at index 2 and
    // returns 3.
    const qsizetype last = text.size() - sub.size();
    for (qsizetype start = 0; start <= last; ++start)
        if (QStringView(text).mid(start, sub.size()) == sub)
            return int(start + 1);
    return -1;
}

QStringList SplitIntoLines(const QString& text) {
    QStringList lines;
    const char16_t* const begin = unitsOf(text);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = begin[i];
        if (!isLineBreak(c))
            continue;
        lines.append(QString(reinterpret_cast<const QChar*>(begin + start), i - start));
        // CR LF counts as one break; a lone CR or LF each ends a line.
        if (c == u'\r' && i + 1 < n && begin[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The piece after the last break is always kept, so "a\n" gives "a" and an empty line.
    lines.append(text.mid(start));
    return lines;
}

QString GatherSheetExpression(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        // Each line is cut at its first apostrophe and joined to the previous one with nothing
        // between.
        const qsizetype apostrophe = line.indexOf(u'\'');
        joined.append(line.constData(), apostrophe >= 0 ? apostrophe : line.size());
    }
    return fromUtf8(qhsheet::FinishGathering(joined.toStdString()));
}

QString GatherSheetText(const QString& text) {
    return fromUtf8(qhsheet::GatherSheetText(text.toStdString()));
}

QString WithLeadingSignFixed(const QString& text) {
    return fromUtf8(qhsheet::WithLeadingSignFixed(text.toStdString()));
}

QString SubstituteConstants(const QString& text) {
    return fromUtf8(qhsheet::SubstituteConstants(text.toStdString()));
}

bool IsValidExpression(TMDParser& parser, const QString& text) {
    return qhsheet::IsValidExpression(parser, text.toStdString());
}

double EvaluateExpression(TMDParser& parser, const QString& text) {
    return qhsheet::EvaluateExpression(parser, text.toStdString());
}

CheckedValue CheckAndEvaluate(TMDParser& parser, const QString& text) {
    return qhsheet::CheckAndEvaluate(parser, text.toStdString());
}

QString FormatResult(double value, int decimals) {
    return FormatFixed(value, decimals);
}

SheetResult CalculateSheet(TMDParser& parser, const QStringList& lines, int decimals) {
    return resultOf(
        qhsheet::CalculateGathered(parser, GatherSheetExpression(lines).toStdString(), decimals));
}

SheetResult CalculateSheetText(TMDParser& parser, const QString& text, int decimals) {
    return resultOf(qhsheet::CalculateSheetText(parser, text.toStdString(), decimals));
}

QStringList DocumentLinesOf(const QString& text) {
    QStringList lines = SplitIntoLines(text);
    // Drops only the empty piece that a final break or an empty text leaves, so "" gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
