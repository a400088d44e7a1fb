// The loan calculator's longest schedules: 99 years, 1,188 months in each of the
// two lists. Times the routine, the console's CSV, and the window's whole
// "计算" click with the first list painted, against a peer in the same run: the
// same 1,188 x 7 texts filled into a QTableWidget as widget items, the way a list
// view of items would hold them. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "LoanScheduleText.h"
#include "U_ToolLoanCalc.h"
#include "qhLoanSchedule.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

qhLoanSchedule::LoanInputs longestLoan() {
    qhLoanSchedule::LoanInputs inputs;
    inputs.amount = qhLoanSchedule::kLargestAmount;
    inputs.years = qhLoanSchedule::kLargestYears;
    inputs.rateText = "6.80";
    inputs.adjustment = qhLoanSchedule::kBaseRateEntry;
    return inputs;
}

template <typename Control> Control* control(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (!found)
        throw std::logic_error(std::string("no control ") + name);
    return found;
}

// The loan window on screen with the longest loan typed in.
class LoanWindow {
  public:
    LoanWindow() {
        window.setAttribute(Qt::WA_QuitOnClose, false);
        control<QSpinBox>(window, "spnDkje")->setValue(qhLoanSchedule::kLargestAmount);
        control<QSpinBox>(window, "spnDknx")->setValue(qhLoanSchedule::kLargestYears);
        control<QLineEdit>(window, "edtDknll")->setText(QStringLiteral("6.80"));
        window.show();
        QApplication::processEvents();
    }

    QTableView& list() { return *control<QTableView>(window, "lvwDebx"); }
    QPushButton& calculate() { return *control<QPushButton>(window, "btnCalc"); }

  private:
    TfrmToolLoanCalc window;
};

void BM_CalculateLoan99Years(benchmark::State& state) {
    const qhLoanSchedule::LoanInputs inputs = longestLoan();
    for (auto _ : state) {
        qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(inputs);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CalculateLoan99Years)->Unit(benchmark::kMicrosecond);

// What `qhcalc-cli --loan 99999999 99 6.80 6` does besides writing the output.
void BM_LoanCsv99Years(benchmark::State& state) {
    const qhLoanSchedule::LoanInputs inputs = longestLoan();
    for (auto _ : state) {
        const qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(inputs);
        using LoanScheduleText::Method;
        QString csv =
            LoanScheduleText::ScheduleCsv(Method::EqualInstalments, result.equalInstalments,
                                          inputs) +
            LoanScheduleText::ScheduleCsv(Method::EqualPrincipal, result.equalPrincipal, inputs);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_LoanCsv99Years)->Unit(benchmark::kMicrosecond);

// A click on "计算" until the first list shows its first page of rows.
void BM_WindowCalculate99Years(benchmark::State& state) {
    LoanWindow window;
    for (auto _ : state) {
        window.calculate().click();
        window.list().viewport()->repaint();
    }
    state.counters["rows"] = window.list().model()->rowCount();
}
BENCHMARK(BM_WindowCalculate99Years)->Unit(benchmark::kMillisecond);

// Jumping from the first page of the filled list to its last month and back.
void BM_WindowScrollToEnd99Years(benchmark::State& state) {
    LoanWindow window;
    window.calculate().click();
    QTableView& list = window.list();
    for (auto _ : state) {
        list.scrollToBottom();
        list.viewport()->repaint();
        list.scrollToTop();
        list.viewport()->repaint();
    }
    list.scrollToBottom();
    state.counters["last_month_shown"] = list.rowAt(list.viewport()->height() - 1) + 1;
}
BENCHMARK(BM_WindowScrollToEnd99Years)->Unit(benchmark::kMillisecond);

// Peer: the same texts as widget items of a QTableWidget, shown and painted.
void BM_WidgetItemsPeer99Years(benchmark::State& state) {
    const qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(longestLoan());
    const std::vector<qhLoanSchedule::ScheduleRow>& rows = result.equalInstalments.rows;
    QTableWidget table;
    table.setAttribute(Qt::WA_QuitOnClose, false);
    table.resize(776, 346);
    table.setColumnCount(LoanScheduleText::kColumnCount);
    table.setHorizontalHeaderLabels(LoanScheduleText::ColumnCaptions());
    table.show();
    QApplication::processEvents();
    for (auto _ : state) {
        table.setRowCount(0);
        table.setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            for (int column = 0; column < LoanScheduleText::kColumnCount; ++column)
                table.setItem(row, column,
                              new QTableWidgetItem(LoanScheduleText::CellText(
                                  rows[static_cast<std::size_t>(row)], row + 1, column)));
        table.viewport()->repaint();
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_WidgetItemsPeer99Years)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
