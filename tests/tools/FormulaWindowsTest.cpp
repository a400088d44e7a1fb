// The permutation and combination windows driven headless.
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_ToolCombination.h"
#include "U_ToolPermutation.h"
#include "WidgetLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::child;

// This is the AllOf99 row's permutation count, P(99,99). It lies far above 64 bits, so the
// window's result is compared as text.
const QString kFactorial99 = QStringLiteral(
    "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941"
    "4639761565182862536979208272237582511852109168640000000000000000000000");

enum class Kind { Permutation, Combination };

// Per-kind expectations. create builds a fresh window for each FormulaWindow, caption is the
// expected title, letter is the large label's text, and each note must appear as a label.
struct KindInfo {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> create;
    QString caption;
    QString letter;
    QStringList notes;
};

// Both records are function-local statics, built once on the first call and then shared by every
// test. Any kind other than Permutation yields the combination record.
const KindInfo& infoOf(Kind kind) {
    static const KindInfo permutation{
        "Permutation",
        [] { return std::make_unique<TfrmToolPermutation>(); },
        QStringLiteral("排列公式"),
        QStringLiteral("P"),
        {QStringLiteral("说明：此公式为N选M的排列公式。"), QStringLiteral("全排列，请设置M=N。")}};
    static const KindInfo combination{"Combination",
                                      [] { return std::make_unique<TfrmToolCombination>(); },
                                      QStringLiteral("组合公式"),
                                      QStringLiteral("C"),
                                      {QStringLiteral("说明：此公式为N选M的组合公式。")}};
    return kind == Kind::Permutation ? permutation : combination;
}

// Owns one formula window and reaches its controls only through their object names.
class FormulaWindow {
  public:
    explicit FormulaWindow(Kind kind) : window(infoOf(kind).create()) {}

    QString result() { return child<QLineEdit>(*window, "edtResult")->text(); }

    // Sets N before M and then clicks. The result box is read straight after the click, so the
    // button's handler must already have finished.
    QString calculate(int n, int m) {
        child<QSpinBox>(*window, "setN")->setValue(n);
        child<QSpinBox>(*window, "setM")->setValue(m);
        QTest::mouseClick(child<QPushButton>(*window, "btnCalculate"), Qt::LeftButton);
        return result();
    }

    // Returns the first label whose text matches exactly. When none matches, it records a
    // non-fatal failure and returns nullptr, which is why callers test the pointer.
    QLabel* labelWithText(const QString& text) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    }

    std::unique_ptr<QWidget> window;
};

// Members are built in declaration order, so the scripted services exist before the window is
// created and are destroyed after it.
class FormulaWindowLayout : public testing::TestWithParam<Kind> {
  protected:
    testsupport::ScriptedUiServices ui;
    FormulaWindow form{GetParam()};
};

TEST_P(FormulaWindowLayout, ShowsFormulaWithInitialValues) {
    const KindInfo& info = infoOf(GetParam());
    EXPECT_EQ(form.window->windowTitle(), info.caption);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form.window->minimumSize(), form.window->maximumSize()) << "fixed border";
    EXPECT_EQ(form.window->windowModality(), Qt::NonModal);

    for (const char* name : {"setM", "setN"}) {
        EXPECT_EQ(child<QSpinBox>(*form.window, name)->minimum(), 0) << name;
        EXPECT_EQ(child<QSpinBox>(*form.window, name)->maximum(), 99) << name;
    }
    EXPECT_EQ(child<QSpinBox>(*form.window, "setM")->value(), 6);
    EXPECT_EQ(child<QSpinBox>(*form.window, "setN")->value(), 33);
    EXPECT_EQ(child<QPushButton>(*form.window, "btnCalculate")->text(), QStringLiteral("计算"));

    QLineEdit* resultBox = child<QLineEdit>(*form.window, "edtResult");
    EXPECT_TRUE(resultBox->isReadOnly());
    EXPECT_TRUE(resultBox->text().isEmpty());
    EXPECT_EQ(resultBox->size(), QSize(249, 44));
    EXPECT_EQ(resultBox->font().pixelSize(), 32);
    EXPECT_EQ(resultBox->palette().color(QPalette::Base), QColor(0xF3, 0xF3, 0xF3));

    if (QLabel* letter = form.labelWithText(info.letter)) {
        EXPECT_EQ(letter->font().pixelSize(), 80);
    }
    if (QLabel* equals = form.labelWithText(QStringLiteral("="))) {
        EXPECT_EQ(equals->font().pixelSize(), 60);
    }
    EXPECT_EQ(form.labelWithText(QStringLiteral("M="))->buddy(),
              child<QSpinBox>(*form.window, "setM"));
    EXPECT_EQ(form.labelWithText(QStringLiteral("N="))->buddy(),
              child<QSpinBox>(*form.window, "setN"));
    for (const QString& note : info.notes)
        EXPECT_NE(form.labelWithText(note), nullptr);
}

// With M=5 above N=3, exactly one warning with only an OK button appears, and the result box shows
// "0".
TEST_P(FormulaWindowLayout, WarnsWhenMoreTakenThanAvailableThenShowsZero) {
    EXPECT_EQ(form.calculate(3, 5), QStringLiteral("0"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("M只能小于或者等于N。"));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
}

// Key clicks reach the spin box only once the window is active, hence the wait. Tab ends the edit:
// a typed 150 must land on the maximum 99, while 42 is kept.
TEST_P(FormulaWindowLayout, TypedValueOutOfRangeIsBroughtIntoRange) {
    form.window->show();
    form.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window.get()));
    QSpinBox* n = child<QSpinBox>(*form.window, "setN");
    n->setFocus();
    n->selectAll();
    QTest::keyClicks(n, "150");
    QTest::keyClick(n, Qt::Key_Tab);
    EXPECT_EQ(n->value(), 99);
    n->setFocus();
    n->selectAll();
    QTest::keyClicks(n, "42");
    QTest::keyClick(n, Qt::Key_Tab);
    EXPECT_EQ(n->value(), 42);
}

// close() only hides the window; the unique_ptr still owns the widget, so after show() N, M and
// the result are unchanged.
TEST_P(FormulaWindowLayout, HidingOnCloseKeepsValues) {
    form.window->show();
    const QString shown = form.calculate(10, 3);
    form.window->close();
    EXPECT_FALSE(form.window->isVisible());
    form.window->show();
    EXPECT_EQ(child<QSpinBox>(*form.window, "setN")->value(), 10);
    EXPECT_EQ(child<QSpinBox>(*form.window, "setM")->value(), 3);
    EXPECT_EQ(form.result(), shown);
}

INSTANTIATE_TEST_SUITE_P(Windows, FormulaWindowLayout,
                         testing::Values(Kind::Permutation, Kind::Combination),
                         [](const auto& info) { return std::string(infoOf(info.param).name); });

struct CountCase {
    const char* name;
    int n;
    int m;
    QString permutation;
    QString combination;
};

class FormulaWindowResults : public testing::TestWithParam<CountCase> {
  protected:
    testsupport::ScriptedUiServices ui;
};

// Both windows share one ui, and no row may raise any message.
TEST_P(FormulaWindowResults, BothWindowsShowTheirCount) {
    FormulaWindow permutation(Kind::Permutation);
    FormulaWindow combination(Kind::Combination);
    EXPECT_EQ(permutation.calculate(GetParam().n, GetParam().m), GetParam().permutation);
    EXPECT_EQ(combination.calculate(GetParam().n, GetParam().m), GetParam().combination);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// P(33,6) = 33·32·31·30·29·28 = 797448960, and dividing by 6! = 720 gives C = 1107568. P(10,3) =
// 720 and C = 120. C(70,35) lies above 2^64 ≈ 1.8·10^19.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaWindowResults,
    testing::Values(CountCase{"InitialValues", 33, 6, "797448960", "1107568"},
                    CountCase{"NoneTaken", 12, 0, "1", "1"},
                    CountCase{"ThreeOfTen", 10, 3, "720", "120"},
                    CountCase{"AllOf99", 99, 99, kFactorial99, "1"},
                    CountCase{"HalfOf66", 66, 33,
                              "62688590118844947249649679479586048110920676147200000000",
                              "7219428434016265740"},
                    CountCase{"HalfOf70", 70, 35,
                              "1159237408477680764540521872936505201667145143314022400000000",
                              "112186277816662845430"},
                    CountCase{"LargestCombination", 99, 49,
                              "306851875625496603720273045952946973922845972168468895944778698698"
                              "21589587723550720000000000",
                              "50445672272782096667000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The spin boxes are not touched, so the initial 33 and 6 must calculate as they stand.
TEST(FormulaWindowStart, InitialValuesCalculateWithoutChanges) {
    testsupport::ScriptedUiServices ui;
    FormulaWindow permutation(Kind::Permutation);
    FormulaWindow combination(Kind::Combination);
    QTest::mouseClick(child<QPushButton>(*permutation.window, "btnCalculate"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*combination.window, "btnCalculate"), Qt::LeftButton);
    EXPECT_EQ(permutation.result(), QStringLiteral("797448960"));
    EXPECT_EQ(combination.result(), QStringLiteral("1107568"));
}

} // namespace
