/*
 * Makes the texts of a schedule for the list and the export. CellText gives column 0 the month
 * label and columns 1 to 6 an amount through a table of member pointers. ScheduleCsv builds the
 * export from an inputs row, a header row, one CellText row per month and two totals rows, each
 * passed through csvLine for padding and quoting. CsvFileContents prefixes a byte-order mark to
 * the UTF-8 text.
 */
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

// Eight fields, because the header row holds the seven column captions plus the method's name.
constexpr int kCsvWidth = kColumnCount + 1;

// One row of kCsvWidth fields; a field that holds a separator, a quote or a line
// break is quoted, its quotes doubled.
QString csvLine(QStringList fields) {
    // Short rows gain empty fields at the end, so a totals row with two fields gains six.
    while (fields.size() < kCsvWidth)
        fields << QString();
    // For example, a"b is written as "a""b". A field without these characters stays as it is.
    for (QString& field : fields)
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
            field.contains(u'\r'))
            field = u'"' + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return fields.join(u',') + u'\n';
}

QString inputsLine(const qhLoanSchedule::LoanInputs& inputs) {
    const auto& adjustments = qhLoanSchedule::kRateAdjustments;
    // An adjustment index past the end of the table writes an empty field instead of reading
    // outside it.
    const std::string_view adjustment =
        inputs.adjustment < adjustments.size() ? adjustments[inputs.adjustment].Entry : "";
    // The rate is written as the text that was entered, not as a formatted number.
    return csvLine({QStringLiteral("贷款金额(元)"), QString::number(inputs.amount),
                    QStringLiteral("贷款年限(年)"), QString::number(inputs.years),
                    QStringLiteral("贷款年利率(%)"), QString::fromStdString(inputs.rateText),
                    QStringLiteral("利率折扣"),
                    QString::fromUtf8(adjustment.data(), qsizetype(adjustment.size()))});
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

// Column 1 reads kAmountColumns[0], the payment, and column 3 reads the interest. Any other column
// past 0 gives an empty text.
QString CellText(const ScheduleRow& row, int month, int column) {
    if (column == 0)
        return MonthLabel(month);
    if (column < 1 || column >= kColumnCount)
        return {};
    return FormatAmount(row.*kAmountColumns[column - 1]);
}

QString ScheduleCsv(Method method, const qhLoanSchedule::Schedule& schedule,
                    const qhLoanSchedule::LoanInputs& inputs) {
    QString csv = inputsLine(inputs);
    csv += csvLine(ColumnCaptions() + QStringList{MethodName(method)});
    // The counter goes up before it is used, so the first row is month 1, as in the list model.
    int month = 0;
    for (const ScheduleRow& row : schedule.rows) {
        ++month;
        QStringList cells;
        for (int column = 0; column < kColumnCount; ++column)
            cells << CellText(row, month, column);
        csv += csvLine(cells);
    }
    // Each totals row has two fields, and csvLine pads it to eight.
    csv += csvLine({kTotalRepaidCaption, FormatAmount(schedule.totalRepaid)});
    csv += csvLine({kTotalInterestCaption, FormatAmount(schedule.totalInterest)});
    return csv;
}

QByteArray CsvFileContents(const QString& csv) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace LoanScheduleText
