#pragma once
// The loan schedules as text: the seven columns of a schedule list, the month
// labels, the amounts with two decimals and the CSV form of a schedule. The loan
// window and the console's --loan both write their figures through here.
#include "qhLoanSchedule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace LoanScheduleText {

enum class Method { EqualInstalments, EqualPrincipal };

// "等额本息" or "等额本金".
QString MethodName(Method method);

// The captions of the seven columns, in order.
const QStringList& ColumnCaptions();
inline constexpr int kColumnCount = 7;

inline const QString kTotalRepaidCaption = QStringLiteral("总还款金额");
inline const QString kTotalInterestCaption = QStringLiteral("总支付利息");

// " 第 ", the month number, " 个月".
QString MonthLabel(int month);

// An amount as "%.2f" writes it: two decimals, rounded half away from zero, no
// thousands separator.
QString FormatAmount(double amount);

// The text of `column` (0 to 6) for the row of month `month` (from 1).
QString CellText(const qhLoanSchedule::ScheduleRow& row, int month, int column);

// The schedule as CSV text: a row with the loan's inputs (captions and values:
// amount, years, annual rate, rate adjustment), so that two exports can be told
// apart; a header row with the seven column captions and the method's name; one
// row per month; then a row for each total (its caption and the amount). Every
// row has eight fields (empty ones at the end); lines end with "\n"; a field
// holding a comma, a quote or a line break is quoted.
QString ScheduleCsv(Method method, const qhLoanSchedule::Schedule& schedule,
                    const qhLoanSchedule::LoanInputs& inputs);

// The CSV text as a file holds it: UTF-8 with a byte-order mark, so spreadsheets
// read the Chinese captions.
QByteArray CsvFileContents(const QString& csv);

} // namespace LoanScheduleText
