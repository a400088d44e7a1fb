// The loan schedules as text: amounts, month labels, cells and the CSV form.
#include "LoanScheduleText.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace LoanScheduleText;
using qhLoanSchedule::Schedule;
using qhLoanSchedule::ScheduleRow;

// Googletest uses each case's name as the test-name suffix, so a failing amount names its case.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct AmountCase {
    const char* name;
    double value;
    QString expected;
};

class FormatAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, TwoDecimalsRounded) {
    EXPECT_EQ(FormatAmount(GetParam().value), GetParam().expected);
}

// 763.3449 must round once to 763.34; rounding first to three places would give 763.345 and then
// 763.35. Negative zero prints without a sign. Past eighteen digits, the value switches to
// exponent form with 17 decimals.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatAmountTest,
    testing::Values(AmountCase{"Zero", 0, "0.00"}, AmountCase{"NegativeZero", -0.0, "0.00"},
                    AmountCase{"Whole", 168283, "168283.00"},
                    AmountCase{"RoundsDown", 763.3449, "763.34"},
                    AmountCase{"RoundsUp", 196.666, "196.67"},
                    // 0.125 is exact in binary: half away from zero, as money is rounded.
                    AmountCase{"ExactHalfRoundsUp", 0.125, "0.13"},
                    AmountCase{"NoThousandsSeparator", 99999999, "99999999.00"},
                    AmountCase{"BeyondEighteenDigitsInExponentForm", 1e20,
                               "1.00000000000000000E+20"}),
    caseName<AmountCase>);

TEST(LoanScheduleTextTest, ColumnsAndLabels) {
    EXPECT_EQ(ColumnCaptions(), QStringList({"月份", "本月还款", "本月本金", "本月利息",
                                             "已还本金总额", "已还利息总额", "累计还款"}));
    // The caption list and kColumnCount must agree, since cells are looked up by that count.
    EXPECT_EQ(ColumnCaptions().size(), kColumnCount);
    // Month labels start with a space, and the number is written in full, with no padding.
    EXPECT_EQ(MonthLabel(1), QStringLiteral(" 第 1 个月"));
    EXPECT_EQ(MonthLabel(1188), QStringLiteral(" 第 1188 个月"));
    EXPECT_EQ(MethodName(Method::EqualInstalments), QStringLiteral("等额本息"));
    EXPECT_EQ(MethodName(Method::EqualPrincipal), QStringLiteral("等额本金"));
}

TEST(LoanScheduleTextTest, CellsInColumnOrder) {
    // The fields are payment, principal, interest, principalSoFar, interestSoFar and paidSoFar.
    // Column 0 is the month label and the rest follow that order, each rounded to two decimals:
    // 833.3349 gives 833.33 and 1963.3351 gives 1963.34.
    const ScheduleRow row{983.333, 416.666, 566.667, 833.3349, 1130.0, 1963.3351};
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells << CellText(row, 2, column);
    EXPECT_EQ(cells, QStringList({" 第 2 个月", "983.33", "416.67", "566.67", "833.33", "1130.00",
                                  "1963.34"}));
    // A column outside 0 to kColumnCount − 1 gives an empty string.
    EXPECT_EQ(CellText(row, 2, kColumnCount), QString());
    EXPECT_EQ(CellText(row, 2, -1), QString());
}

qhLoanSchedule::LoanInputs inputs(int amount, int years, const char* rate, std::size_t adjustment) {
    qhLoanSchedule::LoanInputs loan;
    loan.amount = amount;
    loan.years = years;
    loan.rateText = rate;
    loan.adjustment = adjustment;
    return loan;
}

// Every row has eight fields, so a spreadsheet reads one table; the first row
// tells two exports apart by their inputs.
TEST(LoanScheduleTextTest, CsvHasInputsHeaderMonthsAndTotalsInRowsOfEqualWidth) {
    // The first line repeats the inputs as given: the rate text "5.5" unchanged, and adjustment
    // entry 7 by its table name. The caption line carries the method name as its eighth field.
    // Each month row ends in an empty eighth field, and each total row puts its value second,
    // followed by six empty fields.
    Schedule schedule;
    schedule.rows = {{10.5, 10, 0.5, 10, 0.5, 10.5}, {10.25, 10, 0.25, 20, 0.75, 20.75}};
    schedule.totalRepaid = 20.75;
    schedule.totalInterest = 0.75;
    EXPECT_EQ(ScheduleCsv(Method::EqualPrincipal, schedule, inputs(20, 1, "5.5", 7)),
              QStringLiteral("贷款金额(元),20,贷款年限(年),1,贷款年利率(%),5.5,利率折扣,9.5 折\n"
                             "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,"
                             "等额本金\n"
                             " 第 1 个月,10.50,10.00,0.50,10.00,0.50,10.50,\n"
                             " 第 2 个月,10.25,10.00,0.25,20.00,0.75,20.75,\n"
                             "总还款金额,20.75,,,,,,\n"
                             "总支付利息,0.75,,,,,,\n"));
}

TEST(LoanScheduleTextTest, EmptyScheduleStillHasInputsHeaderAndTotals) {
    // With no rows, the inputs line, the captions and both totals still appear. The rate is
    // written as typed ("0"), and the totals as 0.00.
    EXPECT_EQ(ScheduleCsv(Method::EqualInstalments, Schedule{}, inputs(0, 0, "0", 6)),
              QStringLiteral("贷款金额(元),0,贷款年限(年),0,贷款年利率(%),0,利率折扣,基准\n"
                             "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,"
                             "等额本息\n总还款金额,0.00,,,,,,\n总支付利息,0.00,,,,,,\n"));
}

// A rate typed with a comma or a quote stays one field.
TEST(LoanScheduleTextTest, AFieldWithACommaOrAQuoteIsQuoted) {
    // The field is wrapped in quotes and its embedded quote doubled, as CSV escapes them.
    const QString csv = ScheduleCsv(Method::EqualInstalments, Schedule{}, inputs(1, 1, "6,5\"", 6));
    EXPECT_TRUE(csv.startsWith(
        QStringLiteral("贷款金额(元),1,贷款年限(年),1,贷款年利率(%),\"6,5\"\"\",利率折扣,基准\n")))
        << csv.toStdString();
}

TEST(LoanScheduleTextTest, FileContentsAreUtf8WithByteOrderMark) {
    // The expected bytes open with the three-byte UTF-8 byte order mark, followed by the UTF-8
    // encoding of the text.
    const QByteArray file = CsvFileContents(QStringLiteral("月份\n"));
    EXPECT_EQ(file, QByteArray("\xEF\xBB\xBF\xE6\x9C\x88\xE4\xBB\xBD\n"));
}

} // namespace
