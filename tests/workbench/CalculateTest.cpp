// Calculate end to end in the real window: sheet in, F5 / F9 / toolbar, result
// field, clipboard and the invalid-sheet warning out.
#include "MainWindowFixture.h"
#include "SheetCalculation.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// One sheet, the value set in the decimals spin box before F5, the text the result field must then
// show, and whether the invalid-sheet warning must appear.
struct SheetCase {
    const char* name;
    QStringList lines;
    int decimals;
    QString shown;
    bool invalid; // warning expected
};

// gtest prints the parameter with this operator, so a failing case shows its name.
std::ostream& operator<<(std::ostream& os, const SheetCase& c) {
    return os << c.name;
}

// Worked examples from the rows: "1+2" and "3" are joined into 1+23, which gives 24. In "200+10%"
// only the 10 becomes 0.1, giving 200.10. "2PI" puts the 2 in front of the digits of pi, giving
// 23.1416. 1/0 gives 0.00 with no warning, while arcsin(2) shows the warning. Every invalid row
// expects the result field to hold "0".
const SheetCase kSheets[] = {
    {"LeadingMinusGetsZero", {"-5+3"}, 2, "-2.00", false},
    {"LeadingPlusDropped", {"+5"}, 2, "5.00", false},
    {"LeadingTimesDropped", {"*5"}, 2, "5.00", false},
    {"LeadingDivideDropped", {"/5"}, 2, "5.00", false},
    {"LeadingSignAfterCommentLines", {"'heading", "", "-5"}, 1, "-5.0", false},
    {"FullWidthPercent", {"+50％"}, 2, "0.50", false},
    {"LinesJoinedWithoutOperator", {"1+2", "3"}, 2, "24.00", false},
    {"PercentOnlyItsOwnNumber", {"200+10%"}, 2, "200.10", false},
    {"DigitBeforePiJoinsTheNumber", {"2PI"}, 4, "23.1416", false},
    {"PiTimesTwo", {"2*PI"}, 4, "6.2832", false},
    {"SquareAndCurlyBrackets", {"[1+2]*{3}"}, 2, "9.00", false},
    {"CommentCutsOnlyItsLine", {"1+2   '+100", "+3"}, 0, "6", false},
    {"ModWithBlanks", {"+(3 mod 2)"}, 2, "1.00", false},
    {"CommentsOnlyGiveZero", {"'first", "", "'second"}, 2, "0.00", false},
    {"DomainErrorGivesZeroSilently", {"1/0"}, 2, "0.00", false},
    {"HalfRoundsAwayFromZero", {"2.5"}, 0, "3", false},
    {"NegativeHalfRoundsAwayFromZero", {"-2.5"}, 0, "-3", false},
    {"TinyNegativeShowsNoSign", {"-0.004"}, 2, "0.00", false},
    {"OutOfDomainFaultIsInvalid", {"arcsin(2)"}, 2, "0", true},
    {"WordWithLeIsAltered", {"table"}, 2, "0", true},
    {"UnbalancedBracket", {"(1+2"}, 2, "0", true},
};

// The main-window fixture with one SheetCase parameter per test.
class SheetTest : public MainWindowTest, public ::testing::WithParamInterface<SheetCase> {};

// The steps are: set the sheet, set the decimals, press F5, then read the result field.
TEST_P(SheetTest, ShowsResultOrWarns) {
    const SheetCase& c = GetParam();
    setSheet(c.lines);
    control<QSpinBox>("setXsws")->setValue(c.decimals);
    press(Qt::Key_F5);

    EXPECT_EQ(result(), c.shown);
    // An invalid sheet must produce exactly one warning, with the window caption and an OK button,
    // and must never write to the clipboard.
    if (c.invalid) {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].caption, QStringLiteral("青禾计算器"));
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("表达式无效,无法计算结果!"));
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(ui.clipboardWrites, 0) << "an invalid sheet copies nothing";
    } else {
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_EQ(ui.clipboard, c.shown) << "auto-copy puts exactly the shown text";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the three entry points ----

enum class EntryPoint { F5, F9, Toolbar };

// Each test here runs three times, once for each way of starting a calculation.
class EntryPointTest : public MainWindowTest, public ::testing::WithParamInterface<EntryPoint> {
  protected:
    // This starts a calculation by F5, by F9 or by a click on the toolbar button, depending on the
    // parameter.
    void calculate() {
        switch (GetParam()) {
        case EntryPoint::F5:
            press(Qt::Key_F5);
            break;
        case EntryPoint::F9:
            press(Qt::Key_F9);
            break;
        case EntryPoint::Toolbar:
            QTest::mouseClick(control<QToolButton>("tbnCalculate"), Qt::LeftButton);
            break;
        }
    }
};

TEST_P(EntryPointTest, DemoComputerPartsGives6318) {
    action("mmiDemo3")->trigger();
    control<QSpinBox>("setXsws")->setValue(2);
    calculate();
    EXPECT_EQ(result(), "6318.00");
    EXPECT_EQ(ui.clipboard, "6318.00");
}

TEST_P(EntryPointTest, DemoSimpleGives12) {
    action("mmiDemo1")->trigger();
    control<QSpinBox>("setXsws")->setValue(2);
    calculate();
    EXPECT_EQ(result(), "12.00");
}

TEST_P(EntryPointTest, SelectionModeCalculatesOnlyTheSelectedLines) {
    setSheet({"100", "+3   'three", "+4", "+1000"});
    select(1, 0, 2, 2); // "+3   'three" and "+4"
    touchEditor();
    ASSERT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[选择]");
    control<QSpinBox>("setXsws")->setValue(0);
    calculate();
    EXPECT_EQ(result(), "7");
}

// "1+*" is invalid: whichever entry point starts the calculation, the result field shows 0 and
// exactly one message appears.
TEST_P(EntryPointTest, InvalidSheetWarnsOnce) {
    setSheet({"1+*"});
    calculate();
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(ui.messages.size(), 1);
}

// This gives the gtest name of each entry point. The return after the switch covers a value that
// matches none of the cases.
std::string entryPointName(const ::testing::TestParamInfo<EntryPoint>& info) {
    switch (info.param) {
    case EntryPoint::F5:
        return "F5";
    case EntryPoint::F9:
        return "F9";
    case EntryPoint::Toolbar:
        return "Toolbar";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(AllEntries, EntryPointTest,
                         ::testing::Values(EntryPoint::F5, EntryPoint::F9, EntryPoint::Toolbar),
                         entryPointName);

// ---- mode, decimals and auto-copy ----

TEST_F(MainWindowTest, SelectionBeginningInsideACommentIsInvalid) {
    // The selection starts after the apostrophe. The selected "sum" therefore has no comment mark,
    // and it is calculated as a word, which is invalid.
    setSheet({"1+2 'sum"});
    select(0, 5, 0, 8); // "sum"
    touchEditor();
    press(Qt::Key_F5);
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(ui.messages.size(), 1);
}

// The calculation mode follows editor events only. Select All from the menu marks the whole text
// without changing the label. A later caret move made with no editor event leaves selection mode
// in place, so the empty selection is calculated as an empty sheet.
TEST_F(MainWindowTest, SelectAllFromTheMenuKeepsWholeTextModeUntilTheNextEditorEvent) {
    setSheet({"1+2", "+3"});
    select(0, 0, 0, 1); // "1"
    touchEditor();
    ASSERT_EQ(window->CalcMode(), 1);
    action("mmiSelectAll")->trigger();
    EXPECT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[选择]")
        << "the menu does not update the label";
    // QTextCursor::selectedText separates lines with U+2029, not '\n'.
    EXPECT_EQ(selectedText(), QStringLiteral("1+2\u2029+3"));

    control<QSpinBox>("setXsws")->setValue(0);
    select(0, 0, 0, 0); // caret only, but no editor event: the mode stays "selection"
    press(Qt::Key_F9);
    EXPECT_EQ(result(), "0") << "an empty selection in selection mode is an empty sheet";
}

// The box is read anew at each calculation: for each value, the field must match QString::number
// of a third with that many decimals.
TEST_F(MainWindowTest, DecimalsAreReadFromTheBoxAtCalculation) {
    setSheet({"1/3"});
    for (int decimals : {0, 1, 5, 8}) {
        control<QSpinBox>("setXsws")->setValue(decimals);
        press(Qt::Key_F5);
        EXPECT_EQ(result(), QString::number(1.0 / 3, 'f', decimals)) << decimals;
    }
}

// The clipboard is preset to "kept" so that any write would show. The box's starting value gives
// three decimals here.
TEST_F(MainWindowTest, AutoCopyOffLeavesTheClipboardAlone) {
    setSheet({"2+2"});
    control<QCheckBox>("chkAutoCopy")->setChecked(false);
    ui.clipboard = "kept";
    press(Qt::Key_F5);
    EXPECT_EQ(result(), "4.000");
    EXPECT_EQ(ui.clipboard, "kept");
    EXPECT_EQ(ui.clipboardWrites, 0);
}

// Ctrl+End and then typing changes the sheet, which puts the result field back to "0".
TEST_F(MainWindowTest, AnyEditResetsTheResultToZero) {
    setSheet({"2+2"});
    press(Qt::Key_F5);
    ASSERT_EQ(result(), "4.000");
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "1");
    EXPECT_EQ(result(), "0");
}

} // namespace
