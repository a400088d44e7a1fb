// The long-number window driven headless: controls found by name, keys and
// clicks sent with QTest, message boxes answered by the scripted seam.
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_ToolLongIntCalc.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

// The window title; the missing-input warnings carry the same text as their caption, so the
// caption test and the message tests compare against this one value.
const QString kCaption = QStringLiteral("无限位整数四则运算");

// Each test gets a freshly constructed window that is shown and exposed. ui is declared before
// window, so it is constructed first and destroyed last. Message boxes the window raises during a
// test are recorded in ui.messages, and each test inspects that list instead of seeing a real
// dialog.
class LongIntCalcWindow : public testing::Test {
  protected:
    // Showing the window and waiting for it to be exposed lets the QTest mouse clicks reach mapped
    // widgets; the ASSERT ends the test at once if the window never appears.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Both texts are set with setText, which goes around the key filter. That is why the case
    // tables can feed blanks, full-width characters and broken UTF-8 into the calculation. The
    // operator radio is clicked by its object name before Calculate, so the chosen operator is
    // already in effect when the click is handled.
    void calculate(const QString& first, const char* operatorName, const QString& second) {
        child<QLineEdit>(window, "edtNum1")->setText(first);
        child<QLineEdit>(window, "edtNum2")->setText(second);
        QTest::mouseClick(child<QRadioButton>(window, operatorName), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(window, "btnCalculate"), Qt::LeftButton);
    }

    // Reads the read-only result box, which stays empty until a calculation succeeds.
    QString result() { return child<QLineEdit>(window, "edtResult")->text(); }

    testsupport::ScriptedUiServices ui;
    TfrmToolLongIntCalc window;
};

TEST_F(LongIntCalcWindow, StartsWithCaptionSizeAndInitialValues) {
    EXPECT_EQ(window.windowTitle(), kCaption);
    EXPECT_EQ(window.size(), QSize(500, 252));
    // Equal minimum and maximum sizes are how a fixed border shows up on a Qt widget.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_EQ(window.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.windowModality(), Qt::NonModal);

    EXPECT_EQ(child<QLineEdit>(window, "edtNum1")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>(window, "edtNum2")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QPushButton>(window, "btnCalculate")->text(), QStringLiteral("计算"));
    QLineEdit* resultBox = child<QLineEdit>(window, "edtResult");
    EXPECT_TRUE(resultBox->text().isEmpty());
    EXPECT_TRUE(resultBox->isReadOnly());
    // The read-only result box is told apart by a light grey base colour in its palette.
    EXPECT_EQ(resultBox->palette().color(QPalette::Base), QColor(0xF3, 0xF3, 0xF3));
}

// Labels are gathered from every QLabel under the window and only checked for membership, so their
// order and any extra labels do not matter.
TEST_F(LongIntCalcWindow, LabelsEveryRow) {
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    for (const char* expected : {"整数一:", "运算符:", "整数二:", "计算结果:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(LongIntCalcWindow, OperatorsExcludeEachOtherAndAddIsChecked) {
    struct Row {
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {"radAdd", "加法"}, {"radSub", "减法"}, {"radMul", "乘法"}, {"radDiv", "除法"}};
    // Qt radio buttons are auto-exclusive among siblings of one parent, so a shared parent is what
    // lets one click uncheck the other three.
    QWidget* sharedParent = child<QRadioButton>(window, "radAdd")->parentWidget();
    for (const Row& row : rows) {
        EXPECT_EQ(child<QRadioButton>(window, row.name)->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(child<QRadioButton>(window, row.name)->parentWidget(), sharedParent) << row.name;
        // row.name is a C string, so it is wrapped in std::string to compare text rather than
        // pointers; only radAdd starts checked.
        EXPECT_EQ(child<QRadioButton>(window, row.name)->isChecked(),
                  row.name == std::string("radAdd"))
            << row.name;
    }
    // Each button is clicked in turn. Comparing addresses within rows expects exactly the clicked
    // row to be checked after every click, including a repeat click on radAdd.
    for (const Row& chosen : rows) {
        QTest::mouseClick(child<QRadioButton>(window, chosen.name), Qt::LeftButton);
        for (const Row& row : rows)
            EXPECT_EQ(child<QRadioButton>(window, row.name)->isChecked(), &row == &chosen)
                << row.name;
    }
}

// With the initial texts "1" and "1" and addition preselected, one click gives "2" and raises no
// warning.
TEST_F(LongIntCalcWindow, InitialOnePlusOneGivesTwo) {
    QTest::mouseClick(child<QPushButton>(window, "btnCalculate"), Qt::LeftButton);
    EXPECT_EQ(result(), QStringLiteral("2"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// name becomes the test name suffix through the instantiation lambda, and operatorName is the
// object name of the radio button to click.
struct WindowCase {
    const char* name;
    const char* operatorName;
    QString first;
    QString second;
    QString expected;
};

class LongIntCalcWindowCases : public LongIntCalcWindow,
                               public testing::WithParamInterface<WindowCase> {};

TEST_P(LongIntCalcWindowCases, ShowsRoutineResult) {
    calculate(GetParam().first, GetParam().operatorName, GetParam().second);
    EXPECT_EQ(result(), GetParam().expected);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Traced examples: "999" + "1" carries into a fourth digit, giving "1000"; 5 − 8 gives "-3".
// Division by 7 of 100 shows "14.2" and of 22 shows "3.1", and 5 / 0 shows "0" without any
// message. A trailing blank reads as a 0, so "1 " + "1" is 10 + 1 = 11 and "1 " / 3 is 10 / 3 =
// "3.3". A leading blank makes " 7" − 7 equal "0".
INSTANTIATE_TEST_SUITE_P(
    Table, LongIntCalcWindowCases,
    testing::Values(
        WindowCase{"AddCarries", "radAdd", "999", "1", "1000"},
        WindowCase{"SubNegative", "radSub", "5", "8", "-3"},
        WindowCase{"MulIntegers", "radMul", "12", "34", "408"},
        WindowCase{"DivHundredBySeven", "radDiv", "100", "7", "14.2"},
        WindowCase{"DivTwentyTwoBySeven", "radDiv", "22", "7", "3.1"},
        WindowCase{"DivOneByTwelve", "radDiv", "1", "12", "0.08"},
        WindowCase{"DivHundredByTwelve", "radDiv", "100", "12", "8.3"},
        WindowCase{"DivTwelveByThousand", "radDiv", "12", "1000", "0.012"},
        WindowCase{"DivNineDigitsByThree", "radDiv", "123456789", "3", "41152263"},
        WindowCase{"DivByZero", "radDiv", "5", "0", "0"},
        WindowCase{"DivZeroDividend", "radDiv", "0", "5", "0"},
        // Pasted text: each stray character is a 0 in its place and counts for the budget.
        WindowCase{"PastedTrailingBlankMultipliesByTen", "radAdd", "1 ", "1", "11"},
        WindowCase{"PastedBlankCountsForBudget", "radDiv", "1 ", "3", "3.3"},
        WindowCase{"PastedWideCharacterIsOneCharacter", "radDiv", QStringLiteral("1０"), "3",
                   "3.3"},
        WindowCase{"PastedCjkCharacterIsZero", "radAdd", QStringLiteral("1中"), "1", "11"},
        // A character outside the basic plane is two UTF-16 units.
        WindowCase{"PastedEmojiCountsTwice", "radDiv", QStringLiteral("😀1"), "3", "0.333"},
        // Text decoded from broken UTF-8 holds one U+FFFD per stray byte: "1??5".
        WindowCase{"PastedBrokenUtf8StrayPerByte", "radDiv",
                   QString::fromUtf8("1\xE4\xB8"
                                     "5"),
                   "7", "143.5"},
        WindowCase{"PastedFraction", "radMul", "1.5", "2", "3"},
        WindowCase{"LeadingBlankIsLeadingZero", "radSub", " 7", "7", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// message is the exact warning text expected for the first empty operand.
struct MissingCase {
    const char* name;
    QString first;
    QString second;
    QString message;
};

class LongIntCalcWindowMissing : public LongIntCalcWindow,
                                 public testing::WithParamInterface<MissingCase> {};

// Computing 6 × 7 first gives the result box a known "42". After the failed addition, the box must
// still show it, which tells a kept result apart from a cleared one. Exactly one Ok-only warning
// with the window caption is expected.
TEST_P(LongIntCalcWindowMissing, WarnsAndKeepsLastResult) {
    calculate("6", "radMul", "7");
    ASSERT_EQ(result(), QStringLiteral("42"));
    calculate(GetParam().first, "radAdd", GetParam().second);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, kCaption);
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(result(), QStringLiteral("42"));
}

// Text made only of blanks or a tab counts as empty. When both operands are empty, only the first
// is reported, so the test still sees a single message.
INSTANTIATE_TEST_SUITE_P(Table, LongIntCalcWindowMissing,
                         testing::Values(MissingCase{"FirstEmpty", "", "1", "请输入整数一!"},
                                         MissingCase{"FirstBlank", "   ", "1", "请输入整数一!"},
                                         MissingCase{"FirstTabOnly", "\t", "1", "请输入整数一!"},
                                         MissingCase{"SecondEmpty", "1", "", "请输入整数二!"},
                                         MissingCase{"SecondBlank", "1", "  ", "请输入整数二!"},
                                         MissingCase{"BothEmptyAsksForFirst", "", " ",
                                                     "请输入整数一!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the object name of the input box, so each key test runs once on each operand
// box.
class LongIntCalcKeyFilter : public LongIntCalcWindow,
                             public testing::WithParamInterface<const char*> {};

// Typing "4a.- x+5,9" keeps only the digits, giving "459". Backspace still deletes, leaving "45".
// A full-width digit and a CJK character are sent as raw event text with Key_unknown and are
// rejected, so the box stays "45".
TEST_P(LongIntCalcKeyFilter, OnlyDigitsAndBackspaceReachTheBox) {
    QLineEdit* box = child<QLineEdit>(window, GetParam());
    box->clear();
    QTest::keyClicks(box, "4a.- x+5,9");
    EXPECT_EQ(box->text(), QStringLiteral("459"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("45"));
    for (const QString& wide : {QStringLiteral("中"), QStringLiteral("１")})
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, wide, Qt::NoModifier);
    EXPECT_EQ(box->text(), QStringLiteral("45"));
}

// The filter lets navigation and shortcut keys through: Home then Delete removes the leading "1",
// and Ctrl+A selects all so the typed "7" replaces the whole text.
TEST_P(LongIntCalcKeyFilter, EditingKeysStillWork) {
    QLineEdit* box = child<QLineEdit>(window, GetParam());
    box->setText("123");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("23"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

// Pasting goes around the key filter, so the box keeps the point, blank and letter; this is how
// the pasted cases in the result table reach the calculation.
TEST_P(LongIntCalcKeyFilter, PastedTextKeepsEveryCharacter) {
    QLineEdit* box = child<QLineEdit>(window, GetParam());
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("1.5 x"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("1.5 x"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, LongIntCalcKeyFilter, testing::Values("edtNum1", "edtNum2"),
                         [](const auto& info) { return std::string(info.param); });

// The product of 20000 nines and 20001 nines is 10^40001 − 10^20000 − 10^20001 + 1. It has 40001
// digits: 19999 nines, an 8, a run of zeros and a final 1. The small case is 99 × 999 = 98901.
TEST_F(LongIntCalcWindow, ThousandsOfDigitsStayWholeAndCopyable) {
    const QString first(20000, u'9');
    const QString second(20001, u'9');
    calculate(first, "radMul", second);
    EXPECT_EQ(child<QLineEdit>(window, "edtNum1")->text().size(), 20000)
        << "input boxes set no length limit";
    const QString product = result();
    ASSERT_EQ(product.size(), 40001);
    EXPECT_TRUE(product.startsWith(QString(19999, u'9') + u'8'));
    EXPECT_TRUE(product.endsWith(u'1'));

    // The full 40001-digit result must go through select-all and copy to the clipboard unchanged.
    QLineEdit* resultBox = child<QLineEdit>(window, "edtResult");
    resultBox->selectAll();
    resultBox->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), product);
}

// close only hides this window. When it is shown again, both operands, the chosen divide operator
// and the "2.5" from 10 / 4 are all still there.
TEST_F(LongIntCalcWindow, HidingOnCloseKeepsContents) {
    calculate("10", "radDiv", "4");
    ASSERT_EQ(result(), QStringLiteral("2.5"));
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(child<QLineEdit>(window, "edtNum1")->text(), QStringLiteral("10"));
    EXPECT_EQ(child<QLineEdit>(window, "edtNum2")->text(), QStringLiteral("4"));
    EXPECT_TRUE(child<QRadioButton>(window, "radDiv")->isChecked());
    EXPECT_EQ(result(), QStringLiteral("2.5"));
}

} // namespace
