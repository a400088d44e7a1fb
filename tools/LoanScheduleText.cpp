#include "LoanScheduleText.h"

#include "ResultFormat.h"

namespace LoanScheduleText {

namespace {

using qhLoanSchedule::ScheduleRow;

// The amounts of columns 1 to 6, in column order.
constexpr double ScheduleRow::*kAmountColumns[] = {
    &ScheduleRow::payment,        &ScheduleRow::principal,     &ScheduleRow::interest,
    &ScheduleRow::principalSoFar, &ScheduleRow::interestSoFar, &ScheduleRow::paidSoFar,
};

// No field holds a comma, a quote or a line break: the fields are the captions,
// month labels and amounts.
QString csvLine(const QStringList& fields) {
    return fields.join(u',') + u'\n';
}

} // namespace

QString MethodName(Method method) {
    return method == Method::EqualInstalments ? QStringLiteral("等额本息")
                                              : QStringLiteral("等额本金");
}

const QStringList& ColumnCaptions() {
    static const QStringList captions = {
        QStringLiteral("月份"),     QStringLiteral("本月还款"),     QStringLiteral("本月本金"),
        QStringLiteral("本月利息"), QStringLiteral("已还本金总额"), QStringLiteral("已还利息总额"),
        QStringLiteral("累计还款"),
    };
    return captions;
}

QString MonthLabel(int month) {
    return QStringLiteral(" 第 ") + QString::number(month) + QStringLiteral(" 个月");
}

QString FormatAmount(double amount) {
    return FormatFixed(amount, 2);
}

QString CellText(const ScheduleRow& row, int month, int column) {
    if (column == 0)
        return MonthLabel(month);
    if (column < 1 || column >= kColumnCount)
        return {};
    return FormatAmount(row.*kAmountColumns[column - 1]);
}

QString ScheduleCsv(Method method, const qhLoanSchedule::Schedule& schedule) {
    QString csv = csvLine(ColumnCaptions() + QStringList{MethodName(method)});
    int month = 0;
    for (const ScheduleRow& row : schedule.rows) {
        ++month;
        QStringList cells;
        for (int column = 0; column < kColumnCount; ++column)
            cells << CellText(row, month, column);
        csv += csvLine(cells);
    }
    csv += csvLine({kTotalRepaidCaption, FormatAmount(schedule.totalRepaid)});
    csv += csvLine({kTotalInterestCaption, FormatAmount(schedule.totalInterest)});
    return csv;
}

QByteArray CsvFileContents(const QString& csv) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace LoanScheduleText
