// The loan calculator driven headless: inputs set through the controls, the
// schedules read from the lists' models, prompts answered by the scripted seam.
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_ToolLoanCalc.h"
#include "WidgetLookup.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

const QString kCaption = QStringLiteral("贷款计算器");
const QString kInvalidRate = QStringLiteral("贷款年利率必须为有效的数字格式。");
// Expected header captions of both lists, in column order.
const QStringList kColumns = {"月份",         "本月还款",     "本月本金", "本月利息",
                              "已还本金总额", "已还利息总额", "累计还款"};

class LoanCalcWindow : public testing::Test {
  protected:
    void SetUp() override {
        // Without this, closing the window in the hide-and-show tests could end the application
        // once no window is left visible.
        window.setAttribute(Qt::WA_QuitOnClose, false);
        window.show();
        // Waiting for exposure gives the views real sizes, which the scrolling and row-position
        // checks rely on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Index 6 is the baseline entry of the adjustment list, so the typed rate applies unscaled
    // unless a test passes another index.
    void calculate(int amount, int years, const QString& rate, int adjustment = 6) {
        child<QSpinBox>(window, "spnDkje")->setValue(amount);
        child<QSpinBox>(window, "spnDknx")->setValue(years);
        child<QLineEdit>(window, "edtDknll")->setText(rate);
        child<QComboBox>(window, "drpLlzk")->setCurrentIndex(adjustment);
        click();
    }

    void click() { QTest::mouseClick(child<QPushButton>(window, "btnCalc"), Qt::LeftButton); }

    QTableView* list(const char* name) { return child<QTableView>(window, name); }
    int rows(const char* name) { return list(name)->model()->rowCount(); }
    // Reads the display text of a cell through the model rather than from the drawn view.
    QString cell(const char* name, int row, int column) {
        const QAbstractItemModel* model = list(name)->model();
        return model->data(model->index(row, column)).toString();
    }
    QString text(const char* name) { return child<QLineEdit>(window, name)->text(); }

    // ui is declared before window, so it is constructed first and destroyed last.
    testsupport::ScriptedUiServices ui;
    TfrmToolLoanCalc window;
};

TEST_F(LoanCalcWindow, StartsWithCaptionSizeAndInputs) {
    EXPECT_EQ(window.windowTitle(), kCaption);
    EXPECT_EQ(window.size(), QSize(776, 506));
    // Different minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "sizeable";
    EXPECT_EQ(window.windowModality(), Qt::NonModal);

    auto* amount = child<QSpinBox>(window, "spnDkje");
    EXPECT_EQ(amount->minimum(), 0);
    EXPECT_EQ(amount->maximum(), 99999999);
    EXPECT_EQ(amount->value(), 0);
    auto* years = child<QSpinBox>(window, "spnDknx");
    EXPECT_EQ(years->minimum(), 0);
    EXPECT_EQ(years->maximum(), 99);
    EXPECT_EQ(years->value(), 20);
    EXPECT_EQ(text("edtDknll"), QStringLiteral("6.80"));

    auto* adjustment = child<QComboBox>(window, "drpLlzk");
    EXPECT_FALSE(adjustment->isEditable());
    QStringList entries;
    for (int k = 0; k < adjustment->count(); ++k)
        entries << adjustment->itemText(k);
    EXPECT_EQ(entries, QStringList({"1.6 倍", "1.5 倍", "1.4 倍", "1.3 倍", "1.2 倍", "1.1 倍",
                                    "基准", "9.5 折", "9 折", "8.5 折", "8 折", "7.5 折", "7 折",
                                    "6.5 折", "6 折", "5.5 折", "5 折"}));
    EXPECT_EQ(adjustment->currentIndex(), 6);

    auto* button = child<QPushButton>(window, "btnCalc");
    EXPECT_EQ(button->text(), QStringLiteral("计算"));
    EXPECT_EQ(button->size(), QSize(100, 60));

    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    for (const char* expected : {"贷款金额:", "贷款年限:", "贷款年利率:", "利率折扣:", "元", "年",
                                 "%", "总还款金额:", "总支付利息:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(LoanCalcWindow, TwoTabsWithListsAndTotals) {
    auto* pages = child<QTabWidget>(window, "pgcSchedules");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("  等额本息  "));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("  等额本金  "));
    EXPECT_EQ(pages->currentIndex(), 0);
    for (const char* name : {"lvwDebx", "lvwDebj"}) {
        QTableView* view = list(name);
        QStringList captions;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            captions << view->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(view->columnWidth(c), 100) << name << c;
        }
        EXPECT_EQ(captions, kColumns) << name;
        EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), 20);
        EXPECT_TRUE(view->showGrid());
        EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(rows(name), 0);
    }
    for (const char* name : {"edtDebxZhkje", "edtDebxZzflx", "edtDebjZhkje", "edtDebjZzflx"}) {
        QLineEdit* box = child<QLineEdit>(window, name);
        // Before any calculation the totals read "0"; a calculation writes them with two decimals.
        EXPECT_EQ(box->text(), QStringLiteral("0")) << name;
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xF3, 0xF3, 0xF3));
    }
}

// Tab goes through the inputs, the page tabs, then the list and the totals of
// the page shown, and leaves a filled list at once instead of stepping through
// its cells.
class LoanCalcWindowTabOrder : public LoanCalcWindow, public testing::WithParamInterface<int> {};

TEST_P(LoanCalcWindowTabOrder, GoesThroughInputsPageTabsListAndTotals) {
    // Calculating first puts rows in the list that focus passes through.
    calculate(100000, 20, "6.80");
    auto* pages = child<QTabWidget>(window, "pgcSchedules");
    pages->setCurrentIndex(GetParam());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    child<QWidget>(window, "spnDkje")->setFocus();
    QWidgetList visited{QApplication::focusWidget()};
    // Nine Tab presses from the amount visit ten widgets: five inputs, the tab bar, the shown
    // page's list and its two totals, and then back to the amount, which shows that focus cycles.
    for (int press = 0; press < 9; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    const bool first = GetParam() == 0;
    QWidgetList expected;
    for (const char* name : {"spnDkje", "spnDknx", "edtDknll", "drpLlzk", "btnCalc"})
        expected << child<QWidget>(window, name);
    expected << pages->tabBar();
    for (const char* name : {first ? "lvwDebx" : "lvwDebj", first ? "edtDebxZhkje" : "edtDebjZhkje",
                             first ? "edtDebxZzflx" : "edtDebjZzflx"})
        expected << child<QWidget>(window, name);
    expected << child<QWidget>(window, "spnDkje");
    EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, LoanCalcWindowTabOrder, testing::Values(0, 1),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "EqualInstalments"
                                                                : "EqualPrincipal");
                         });

// The monthly rate is 6.80%/12 ≈ 0.0056667. Month 1 interest is 100000 × that = 566.67, and its
// principal is 763.34 − 566.67 = 196.67. The totals add the unrounded payment: 240 × 763.34 would
// be 183201.60, not the 183201.49 shown.
TEST_F(LoanCalcWindow, ReferenceLoanShowsTheDocumentedFigures) {
    calculate(100000, 20, "6.80");
    EXPECT_TRUE(ui.messages.isEmpty());
    ASSERT_EQ(rows("lvwDebx"), 240);
    for (int row = 0; row < 240; ++row)
        ASSERT_EQ(cell("lvwDebx", row, 1), QStringLiteral("763.34")) << row;
    EXPECT_EQ(cell("lvwDebx", 0, 0), QStringLiteral(" 第 1 个月"));
    EXPECT_EQ(cell("lvwDebx", 0, 2), QStringLiteral("196.67"));
    EXPECT_EQ(cell("lvwDebx", 0, 3), QStringLiteral("566.67"));
    EXPECT_EQ(cell("lvwDebx", 239, 0), QStringLiteral(" 第 240 个月"));
    EXPECT_EQ(cell("lvwDebx", 239, 2), QStringLiteral("759.04"));
    EXPECT_EQ(cell("lvwDebx", 239, 3), QStringLiteral("4.30"));
    EXPECT_EQ(cell("lvwDebx", 239, 6), QStringLiteral("183201.49"));
    EXPECT_EQ(text("edtDebxZhkje"), QStringLiteral("183201.49"));
    EXPECT_EQ(text("edtDebxZzflx"), QStringLiteral("83201.49"));

    // Equal principal is 100000/240 = 416.67 a month. Month 2 interest on 99583.33 is 564.31,
    // giving 980.97. The last payment is 416.67 + 2.36 = 419.03, and total interest is 566.67 ×
    // 241/2 = 68283.33.
    ASSERT_EQ(rows("lvwDebj"), 240);
    EXPECT_EQ(cell("lvwDebj", 0, 1), QStringLiteral("983.33"));
    EXPECT_EQ(cell("lvwDebj", 0, 2), QStringLiteral("416.67"));
    EXPECT_EQ(cell("lvwDebj", 0, 3), QStringLiteral("566.67"));
    EXPECT_EQ(cell("lvwDebj", 1, 1), QStringLiteral("980.97"));
    EXPECT_EQ(cell("lvwDebj", 239, 1), QStringLiteral("419.03"));
    EXPECT_EQ(text("edtDebjZhkje"), QStringLiteral("168283.33"));
    EXPECT_EQ(text("edtDebjZzflx"), QStringLiteral("68283.33"));
}

TEST_F(LoanCalcWindow, MonthsLeftAlignedAmountsRightAligned) {
    calculate(1000, 1, "5");
    const QAbstractItemModel* model = list("lvwDebx")->model();
    // Only the horizontal bits are kept, so vertical alignment flags do not affect the comparison.
    const auto alignment = [model](int column) {
        return model->data(model->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignLeft);
    for (int column = 1; column < 7; ++column)
        EXPECT_EQ(alignment(column), Qt::AlignRight) << column;
}

// Index 16 halves 6.80 to the baseline 3.40, and index 0 scales 5 by 1.6 to 8. Each pair must give
// the same interest total.
TEST_F(LoanCalcWindow, AdjustmentsScaleTheRate) {
    calculate(100000, 20, "6.80", 16); // "5 折"
    const QString half = text("edtDebjZzflx");
    calculate(100000, 20, "3.40", 6);
    EXPECT_EQ(text("edtDebjZzflx"), half);
    calculate(100000, 20, "5", 0); // "1.6 倍"
    const QString more = text("edtDebxZzflx");
    calculate(100000, 20, "8", 6);
    EXPECT_EQ(text("edtDebxZzflx"), more);
}

// Zero years means zero months: no rows, and totals written as "0.00".
TEST_F(LoanCalcWindow, NoYearsGiveEmptyListsAndZeroTotals) {
    calculate(100000, 0, "6.80");
    EXPECT_EQ(rows("lvwDebx"), 0);
    EXPECT_EQ(rows("lvwDebj"), 0);
    for (const char* name : {"edtDebxZhkje", "edtDebxZzflx", "edtDebjZhkje", "edtDebjZzflx"})
        EXPECT_EQ(text(name), QStringLiteral("0.00")) << name;
}

TEST_F(LoanCalcWindow, NoAmountGivesRowsOfZeros) {
    // Two years give 24 rows, every amount 0.00.
    calculate(0, 2, "6.80");
    ASSERT_EQ(rows("lvwDebx"), 24);
    for (const char* name : {"lvwDebx", "lvwDebj"})
        for (int row = 0; row < 24; ++row)
            for (int column = 1; column < 7; ++column)
                ASSERT_EQ(cell(name, row, column), QStringLiteral("0.00")) << name << row;
}

// A rate of 0 is an interest-free loan, not an invalid operation.
TEST_F(LoanCalcWindow, ZeroRateRepaysEqualPrincipalWithoutInterest) {
    // 120000 over 120 months without interest is 1000.00 a month in both schedules.
    calculate(120000, 10, "0");
    EXPECT_TRUE(ui.messages.isEmpty());
    for (const char* name : {"lvwDebx", "lvwDebj"}) {
        ASSERT_EQ(rows(name), 120) << name;
        for (int row = 0; row < 120; ++row) {
            ASSERT_EQ(cell(name, row, 1), QStringLiteral("1000.00")) << name << row;
            ASSERT_EQ(cell(name, row, 3), QStringLiteral("0.00")) << name << row;
        }
    }
    EXPECT_EQ(text("edtDebxZhkje"), QStringLiteral("120000.00"));
    EXPECT_EQ(text("edtDebxZzflx"), QStringLiteral("0.00"));
    EXPECT_EQ(text("edtDebjZhkje"), QStringLiteral("120000.00"));
    EXPECT_EQ(text("edtDebjZzflx"), QStringLiteral("0.00"));
}

struct RefusedCase {
    const char* name;
    QString rate;
    QString caption;
    QString message;
    platform::MsgIcon icon;
};

class LoanCalcWindowRefusals : public LoanCalcWindow,
                               public testing::WithParamInterface<RefusedCase> {};

TEST_P(LoanCalcWindowRefusals, EmptiesTheListsAndKeepsTheTotals) {
    // A successful run first fills the lists, so the test can show that the refusal empties them
    // but keeps the earlier totals and disables the export.
    calculate(100000, 20, "6.80");
    ASSERT_EQ(rows("lvwDebx"), 240);
    calculate(100000, 20, GetParam().rate);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, GetParam().caption);
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    EXPECT_EQ(ui.messages[0].icon, GetParam().icon);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(rows("lvwDebx"), 0);
    EXPECT_EQ(rows("lvwDebj"), 0);
    EXPECT_EQ(text("edtDebxZhkje"), QStringLiteral("183201.49"));
    EXPECT_EQ(text("edtDebjZzflx"), QStringLiteral("68283.33"));
    EXPECT_FALSE(child<QAction>(window, "actExportDebx")->isEnabled());
}

// Empty, doubled-point and lettered rates share the format warning, and a negative rate has its
// own warning. An overflowing rate gives a critical message with a caption and text of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, LoanCalcWindowRefusals,
    testing::Values(
        RefusedCase{"EmptyRate", "", "消息", kInvalidRate, platform::MsgIcon::Warning},
        RefusedCase{"TwoPoints", "6.8.1", "消息", kInvalidRate, platform::MsgIcon::Warning},
        RefusedCase{"PastedLetters", "abc", "消息", kInvalidRate, platform::MsgIcon::Warning},
        RefusedCase{"PastedNegative", "-5", "消息", QStringLiteral("贷款年利率不能为负数。"),
                    platform::MsgIcon::Warning},
        RefusedCase{"PastedHugeRate", "1E4000", "青禾计算器", "Floating point overflow",
                    platform::MsgIcon::Critical}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter in the box is the window's command key: the key table tests it.
TEST_F(LoanCalcWindow, RateBoxTakesOnlyDigitsAndPoint) {
    QLineEdit* rate = child<QLineEdit>(window, "edtDknll");
    rate->clear();
    // Of these keys only 5, the point, 2 and 5 stay, giving "5.25".
    QTest::keyClicks(rate, "5a-,.E2x5");
    EXPECT_EQ(rate->text(), QStringLiteral("5.25"));
    QTest::keyClick(rate, Qt::Key_Backspace);
    EXPECT_EQ(rate->text(), QStringLiteral("5.2"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// No Tab is pressed: 150 is still in the box when the button is clicked, yet the term must end at
// 99, which is 99 × 12 = 1188 rows.
TEST_F(LoanCalcWindow, TypedTermBeyondItsRangeIsBroughtIntoIt) {
    auto* years = child<QSpinBox>(window, "spnDknx");
    child<QSpinBox>(window, "spnDkje")->setValue(1000);
    years->setFocus();
    years->selectAll();
    QTest::keyClicks(years, "150");
    click();
    EXPECT_EQ(years->value(), 99);
    EXPECT_EQ(rows("lvwDebx"), 1188);
}

TEST_F(LoanCalcWindow, NinetyNineYearsFillBothListsToTheLastMonth) {
    // Maximum amount and term. In the last row, column 4 (cumulative principal) must equal the
    // whole amount in both schedules.
    calculate(99999999, 99, "6.80");
    ASSERT_EQ(rows("lvwDebx"), 1188);
    ASSERT_EQ(rows("lvwDebj"), 1188);
    EXPECT_EQ(cell("lvwDebx", 1187, 0), QStringLiteral(" 第 1188 个月"));
    EXPECT_EQ(cell("lvwDebj", 1187, 4), QStringLiteral("99999999.00"));
    EXPECT_EQ(cell("lvwDebx", 1187, 4), QStringLiteral("99999999.00"));
    QTableView* view = list("lvwDebx");
    // Scrolling to the bottom must bring row 1187 into view at the viewport's lower edge.
    view->scrollToBottom();
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(view->rowAt(view->viewport()->height() - 1), 1187);
}

TEST_F(LoanCalcWindow, KeepsInputsAndSchedulesWhenHiddenAndShownAgain) {
    calculate(50000, 3, "4.5", 8);
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(child<QSpinBox>(window, "spnDkje")->value(), 50000);
    EXPECT_EQ(child<QSpinBox>(window, "spnDknx")->value(), 3);
    EXPECT_EQ(text("edtDknll"), QStringLiteral("4.5"));
    EXPECT_EQ(child<QComboBox>(window, "drpLlzk")->currentIndex(), 8);
    EXPECT_EQ(rows("lvwDebx"), 36);
    EXPECT_EQ(rows("lvwDebj"), 36);
}

// The lists' context menu saves a schedule as CSV.
class LoanCalcExport : public LoanCalcWindow {
  protected:
    QString path(const QString& name) { return dir.filePath(name); }
    // The "<missing>" marker makes an unreadable file differ from any expected content, even empty
    // content.
    static QByteArray contents(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    QAction* exportAction(const char* name) { return child<QAction>(window, name); }

    // QTemporaryDir removes itself and its contents when the fixture ends.
    QTemporaryDir dir;
};

TEST_F(LoanCalcExport, EachListOffersTheExportOnceItHoldsRows) {
    for (const auto& [listName, actionName] :
         {std::pair{"lvwDebx", "actExportDebx"}, std::pair{"lvwDebj", "actExportDebj"}}) {
        QTableView* view = list(listName);
        EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_TRUE(view->actions().contains(exportAction(actionName)));
        EXPECT_EQ(exportAction(actionName)->text(), QStringLiteral("导出CSV…"));
        EXPECT_FALSE(exportAction(actionName)->isEnabled()) << "nothing to save yet";
    }
    calculate(1000, 1, "5");
    EXPECT_TRUE(exportAction("actExportDebx")->isEnabled());
    EXPECT_TRUE(exportAction("actExportDebj")->isEnabled());
}

TEST_F(LoanCalcExport, SavesTheScheduleItShows) {
    // 1200 over 12 months at 0% is 100.00 principal a month, with cumulative figures of month ×
    // 100. The header's eighth column names the scheme and each month row leaves it empty, hence
    // the trailing comma.
    calculate(1200, 1, "0");
    // Queues the reply the next save dialog will receive.
    ui.answerFileName(path("debj.csv"));
    exportAction("actExportDebj")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    QByteArray expected = "\xEF\xBB\xBF";
    expected += QStringLiteral("贷款金额(元),1200,贷款年限(年),1,贷款年利率(%),0,利率折扣,基准\n"
                               "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,"
                               "等额本金\n")
                    .toUtf8();
    for (int month = 1; month <= 12; ++month)
        expected += QStringLiteral(" 第 %1 个月,100.00,100.00,0.00,%2.00,0.00,%2.00,\n")
                        .arg(month)
                        .arg(month * 100)
                        .toUtf8();
    expected += QStringLiteral("总还款金额,1200.00,,,,,,\n总支付利息,0.00,,,,,,\n").toUtf8();
    EXPECT_EQ(contents(path("debj.csv")), expected);
}

// An existing file is replaced only after Yes; No shows the dialog again.
TEST_F(LoanCalcExport, ReplacesAnExistingFileWholeOnlyAfterAskingAndAddsTheSuffix) {
    calculate(100000, 20, "6.80");
    {
        QFile old(path("schedule.csv"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    // Replies are consumed in order. The first dialog gets "schedule", saved as schedule.csv. The
    // overwrite question gets No. The reopened dialog gets an empty name, which cancels.
    ui.answerFileName(path("schedule"));
    ui.answerMessage(platform::MsgResult::No);
    ui.answerFileName(QString());
    exportAction("actExportDebx")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("文件已经存在,你确定要覆盖文件[") +
                                       path("schedule.csv") + QStringLiteral("]吗?"));
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("贷款计算器"));
    EXPECT_EQ(contents(path("schedule.csv")), QByteArray(100000, 'x'));

    ui.answerFileName(path("schedule"));
    ui.answerMessage(platform::MsgResult::Yes);
    exportAction("actExportDebx")->trigger();
    const QByteArray saved = contents(path("schedule.csv"));
    // No 'x' remains, so the old 100000 bytes were replaced whole rather than overwritten in place
    // with a tail left over.
    EXPECT_FALSE(saved.contains('x'));
    EXPECT_TRUE(saved.contains(QStringLiteral("等额本息").toUtf8()));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("总支付利息,83201.49,,,,,,\n").toUtf8()));
    // Two header lines, 240 month rows and two total lines.
    EXPECT_EQ(saved.count('\n'), 1 + 1 + 240 + 2);
}

TEST_F(LoanCalcExport, CancelledDialogWritesNothing) {
    calculate(1000, 1, "5");
    ui.answerFileName(QString());
    exportAction("actExportDebx")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    // A cancelled dialog leaves the temporary directory empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(LoanCalcExport, FailedSaveShowsTheErrorAndKeepsTheOldFile) {
    calculate(1000, 1, "5");
    // The longest name the file system takes: the file exists, but no temporary
    // file can be made beside it under a longer name, so the save fails.
    const QString name = QString(251, u'n') + QStringLiteral(".csv");
    {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    ui.answerFileName(path(name));
    ui.answerMessage(platform::MsgResult::Yes);
    exportAction("actExportDebx")->trigger();
    // The first message is the overwrite question answered Yes; the second is the error.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].caption, QStringLiteral("青禾计算器"));
    EXPECT_EQ(ui.messages[1].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(ui.messages[1].text.startsWith(QStringLiteral("Cannot create file \"")))
        << ui.messages[1].text;
    EXPECT_EQ(contents(path(name)), QByteArray("keep me"));
}

TEST_F(LoanCalcExport, FolderInTheWayShowsTheError) {
    calculate(1000, 1, "5");
    // A directory holds the target name. Only the critical error appears, and the directory stays
    // as it was.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.csv"));
    ui.answerFileName(path("taken.csv"));
    exportAction("actExportDebj")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(QFileInfo(path("taken.csv")).isDir());
}

} // namespace
