#pragma once
// The calculation of a sheet, without any window: gather the lines into one
// expression (comments cut, lines joined, leading sign, blanks removed,
// constants and percent signs substituted), hand it to a parser component,
// and format the value for the result field. Both editions call these.
//
// The routines themselves are the standard C++ ones of sheet/ (qhsheet), which
// the console calls directly; these take and give QString for the windows.
#include "SheetValue.h"

#include <QString>
#include <QStringList>

class TMDParser;
using qhsheet::CheckedValue;

// The warning of an invalid sheet.
inline const QString kInvalidExpressionMessage =
    QString::fromUtf8(qhsheet::kInvalidExpressionMessage.data(),
                      qsizetype(qhsheet::kInvalidExpressionMessage.size()));

// 1-based position of the first occurrence of `sub` in `text` (UTF-16 code units,
// exact and with case), or -1 when there is none.
int SubStrPosition(const QString& text, const QString& sub);

// Splits a text (a selection) into lines at CR LF, CR, LF or the paragraph
// separator U+2029, as a plain-text editor shows them.
QStringList SplitIntoLines(const QString& text);
// The lines a document keeps of a text: as SplitIntoLines, but a final line
// break adds no empty line, and an empty text has no lines.
QStringList DocumentLinesOf(const QString& text);

// Gathers the lines of a sheet into the expression text handed to
// IsValidExpression: comment cut, direct joining, leading sign, trim,
// CR/LF/blank removal and the four substitutions, in that order.
QString GatherSheetExpression(const QStringList& lines);
// The same for the lines SplitIntoLines makes of `text`, without making them.
QString GatherSheetText(const QString& text);

// The steps of GatherSheetExpression after the gathering, for the lite
// edition's single line, which is prepared in its own order (it trims with
// TrimBlanks of TextRules.h).
// A leading "-" gets a "0" in front; a leading "+", "*" or "/" is dropped.
QString WithLeadingSignFixed(const QString& text);
// "PI", "LE" (any letter case), "%" and the full-width "％" replaced, in this order.
QString SubstituteConstants(const QString& text);

// Both normalise the text (trim codes 0..32, lower-case ASCII, square and curly
// brackets to round ones), assign it to the parser and read its value, catching
// every exception. Neither shows anything.
bool IsValidExpression(TMDParser& parser, const QString& text);
double EvaluateExpression(TMDParser& parser, const QString& text);

// IsValidExpression and then EvaluateExpression on the same text, with the text
// compiled once: the same text compiles to the same list, so only the two runs
// are repeated (a random draw in the text still draws twice). `value` is 0 when
// the second run fails.
CheckedValue CheckAndEvaluate(TMDParser& parser, const QString& text);

// The result text: 18 significant digits, rounded half away from zero at
// `decimals` decimals, no grouping, no exponent, no minus sign on a zero result.
// Values the fixed notation cannot hold (integer part over 18 digits) use the
// exponent form "d.dddE+N"; infinities show "INF" or "-INF", NaN "NAN".
QString FormatResult(double value, int decimals);

// The whole Calculate command on a list of lines: whether the sheet is valid,
// and the text for the result field ("0" when it is not).
struct SheetResult {
    bool valid = false;
    QString text;
};
SheetResult CalculateSheet(TMDParser& parser, const QStringList& lines, int decimals);
// The same for the lines SplitIntoLines makes of `text`.
SheetResult CalculateSheetText(TMDParser& parser, const QString& text, int decimals);
