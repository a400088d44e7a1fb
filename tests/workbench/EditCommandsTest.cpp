// The Edit menu and the demos, driven through the real window.
#include "DemoSheets.h"
#include "FindReplaceDialogs.h"
#include "MainWindowFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// ---- copy and paste ----

TEST_F(MainWindowTest, CopyWithoutSelectionTakesTheWholeFocusedField) {
    setSheet({"1+2", "+3"});
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboard, "1+2\n+3");

    window->edtResult->setText("42.5");
    window->edtResult->setFocus();
    window->edtResult->deselect();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboard, "42.5");
    EXPECT_EQ(ui.clipboardWrites, 2);
}

TEST_F(MainWindowTest, CopyTakesTheSelectionWhenThereIsOne) {
    setSheet({"1+2", "+3"});
    select(0, 2, 1, 2);
    QTest::mouseClick(window->tbnCopy, Qt::LeftButton);
    EXPECT_EQ(ui.clipboard, "2\n+3");
}

TEST_F(MainWindowTest, CopyAndPasteDoNothingWithTheFocusInTheDecimalsBox) {
    setSheet({"1+2"});
    ui.clipboard = "99";
    window->setXsws->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboardWrites, 0);
    EXPECT_EQ(window->setXsws->value(), 3);
    EXPECT_EQ(window->retText->toPlainText(), "1+2");
}

TEST_F(MainWindowTest, PasteReplacesTheSelectionAndPutsTheCaretAfterIt) {
    setSheet({"1+2+3"});
    select(0, 2, 0, 3); // "2"
    ui.clipboard = "40*5";
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->retText->toPlainText(), "1+40*5+3");
    EXPECT_EQ(window->retText->textCursor().position(), 2 + 4);
    EXPECT_TRUE(window->mmiSave->isEnabled()) << "a paste is a change of the document";
}

TEST_F(MainWindowTest, PasteIntoTheResultField) {
    window->edtResult->setText("12345");
    window->edtResult->setFocus();
    window->edtResult->setSelection(1, 2); // "23"
    ui.clipboard = "x";
    QTest::mouseClick(window->tbnPaste, Qt::LeftButton);
    EXPECT_EQ(window->edtResult->text(), "1x45");
    EXPECT_EQ(window->edtResult->cursorPosition(), 2);
}

// ---- find ----

class FindTest : public MainWindowTest {
  protected:
    void find(const QString& text) {
        window->FindDialog->edtFindText->setText(text);
        QTest::mouseClick(window->FindDialog->btnFindNext, Qt::LeftButton);
    }
    int selectionLine() const {
        return window->retText->document()
            ->findBlock(window->retText->textCursor().selectionStart())
            .blockNumber();
    }
};

TEST_F(FindTest, PlusThirtyInComputerPartsTwiceThenNotFound) {
    window->mmiDemo3->trigger();
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->FindDialog->isVisible());

    find("+30");
    EXPECT_EQ(selectedText(), "+30");
    EXPECT_EQ(selectionLine(), 8);
    EXPECT_TRUE(window->retText->hasFocus());
    find("+30");
    EXPECT_EQ(selectionLine(), 9);
    EXPECT_TRUE(ui.messages.isEmpty());

    find("+30");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "找不到[+30].");
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(selectionLine(), 9) << "the last match stays selected";
    EXPECT_EQ(selectedText(), "+30");
}

TEST_F(FindTest, OpeningFindStartsAtTheTopAgain) {
    window->mmiDemo3->trigger();
    window->mmiFind->trigger();
    find("+30");
    find("+30");
    window->mmiFind->trigger();
    EXPECT_FALSE(window->retText->textCursor().hasSelection());
    EXPECT_EQ(window->retText->textCursor().position(), 0);
    find("+30");
    EXPECT_EQ(selectionLine(), 8);
}

TEST_F(FindTest, OptionsMatchCaseAndWholeWord) {
    setSheet({"Pi+pi+spin+PI"});
    window->mmiFind->trigger();
    window->FindDialog->chkMatchCase->setChecked(true);
    find("PI");
    EXPECT_EQ(window->retText->textCursor().selectionStart(), 11);

    window->FindDialog->chkMatchCase->setChecked(false);
    window->FindDialog->chkWholeWord->setChecked(true);
    window->mmiFind->trigger();
    find("pi");
    EXPECT_EQ(window->retText->textCursor().selectionStart(), 0);
    find("pi");
    EXPECT_EQ(window->retText->textCursor().selectionStart(), 3);
    find("pi");
    EXPECT_EQ(window->retText->textCursor().selectionStart(), 11) << "spin is not a whole word";
}

// ---- replace ----

class ReplaceTest : public MainWindowTest {
  protected:
    void setTexts(const QString& findText, const QString& replacement) {
        window->mmiReplace->trigger();
        window->ReplaceDialog->edtFindText->setText(findText);
        window->ReplaceDialog->edtReplaceText->setText(replacement);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString text() const { return window->retText->toPlainText(); }
};

TEST_F(ReplaceTest, ReplaceAllPlusByMinusInComputerParts) {
    window->mmiDemo3->trigger();
    const QString before = text();
    setTexts("+", "-");
    click(window->ReplaceDialog->btnReplaceAll);
    EXPECT_EQ(text().count('+'), 0);
    EXPECT_EQ(text().count('-'), before.count('+'));
    EXPECT_EQ(before.count('+'), 9);
    EXPECT_EQ(text(), QString(before).replace('+', '-'));
    EXPECT_TRUE(ui.messages.isEmpty()) << "replace all ends without a message";
}

TEST_F(ReplaceTest, ReplaceAllNeverRescansInsertedText) {
    window->mmiDemo3->trigger();
    const QString before = text();
    setTexts("3", "33");
    click(window->ReplaceDialog->btnReplaceAll); // would never end if it rescanned
    EXPECT_EQ(text(), QString(before).replace("3", "33"));
}

TEST_F(ReplaceTest, EqualTextsDoNothing) {
    setSheet({"1+2"});
    setTexts("+", "+");
    select(0, 1, 0, 2);
    click(window->ReplaceDialog->btnReplaceAll);
    click(window->ReplaceDialog->btnReplace);
    EXPECT_EQ(text(), "1+2");
    EXPECT_EQ(selectedText(), "+") << "not even the selection moves";
}

TEST_F(ReplaceTest, ReplaceOneComparesTheSelectionWithOrWithoutCase) {
    setSheet({"2*PI"});
    setTexts("pi", "3");
    select(0, 2, 0, 4);
    window->ReplaceDialog->chkMatchCase->setChecked(true);
    click(window->ReplaceDialog->btnReplace);
    EXPECT_EQ(text(), "2*PI") << "case counts";

    window->ReplaceDialog->chkMatchCase->setChecked(false);
    click(window->ReplaceDialog->btnReplace);
    EXPECT_EQ(text(), "2*3");
    EXPECT_FALSE(window->retText->textCursor().hasSelection()) << "no search follows";
}

TEST_F(ReplaceTest, FindNextInTheReplaceDialogSelectsTheMatch) {
    setSheet({"1+2", "+3+4"});
    setTexts("+3", "");
    click(window->ReplaceDialog->btnFindNext);
    EXPECT_EQ(selectedText(), "+3");
    click(window->ReplaceDialog->btnReplace);
    EXPECT_EQ(text(), "1+2\n+4");
}

TEST_F(ReplaceTest, ButtonsWaitForAFindText) {
    setTexts("", "x");
    EXPECT_FALSE(window->ReplaceDialog->btnReplaceAll->isEnabled());
    EXPECT_FALSE(window->ReplaceDialog->btnFindNext->isEnabled());
    window->ReplaceDialog->edtFindText->setText("a");
    EXPECT_TRUE(window->ReplaceDialog->btnReplaceAll->isEnabled());
}

// ---- font, colour, select all, clear ----

TEST_F(MainWindowTest, FontAndBackgroundColourApplyOnlyWhenConfirmed) {
    const QFont before = window->retText->font();
    ui.answerFont(std::nullopt);
    window->mmiFont->trigger();
    EXPECT_EQ(window->retText->font(), before);

    QFont chosen(QStringLiteral("Noto Sans CJK SC"), 20);
    chosen.setItalic(true);
    ui.answerFont(chosen);
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window->retText->font().family(), chosen.family());
    EXPECT_TRUE(window->retText->font().italic());

    const QColor base = window->retText->palette().color(QPalette::Base);
    ui.answerColor(std::nullopt);
    window->mmiBgColor->trigger();
    EXPECT_EQ(window->retText->palette().color(QPalette::Base), base);
    ui.answerColor(QColor(0xE7, 0xEF, 0xFF));
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(window->retText->palette().color(QPalette::Base), QColor(0xE7, 0xEF, 0xFF));
}

TEST_F(MainWindowTest, CtrlASelectsTheWholeText) {
    setSheet({"1+2", "+3"});
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedText(), QStringLiteral("1+2\u2029+3"));
}

TEST_F(MainWindowTest, ClearOnAnEmptyEditorAsksNothing) {
    window->mmiClear->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, ClearAsksAndNoKeepsTheText) {
    setSheet({"   "});
    ui.answerMessage(MsgResult::No);
    QTest::mouseClick(window->tbnClear, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "确定要清空计算内容和计算结果吗?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(window->retText->toPlainText(), "   ");
}

TEST_F(MainWindowTest, ClearWithYesEmptiesTheSheetAndResetsTheResult) {
    setSheet({"2+2"});
    press(Qt::Key_F5);
    ASSERT_EQ(result(), "4.000");
    ui.answerMessage(MsgResult::Yes);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(window->retText->toPlainText().isEmpty());
    EXPECT_EQ(result(), "0");
    EXPECT_TRUE(window->mmiSave->isEnabled());
}

// ---- demos ----

struct DemoCase {
    const char* name;
    QAction* TfrmMain::*item;
    const QStringList& (*lines)();
};

class DemoTest : public MainWindowTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoTest, LoadsItsLinesWithoutAQuestionWhileUnmodified) {
    ASSERT_FALSE(window->mmiSave->isEnabled());
    (window.get()->*GetParam().item)->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(window->retText->toPlainText(), GetParam().lines().join('\n'));
    EXPECT_EQ(window->retText->document()->blockCount(), GetParam().lines().size());
    EXPECT_TRUE(window->CurrentFile.isEmpty());
}

TEST_P(DemoTest, CancelInTheSaveQuestionKeepsTheSheet) {
    QTest::keyClicks(window->retText, "7*6");
    ui.answerMessage(MsgResult::Cancel);
    (window.get()->*GetParam().item)->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "文件已经被修改,确定要保存吗?");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(window->retText->toPlainText(), "7*6");
}

TEST_P(DemoTest, NoInTheSaveQuestionLoadsTheDemo) {
    QTest::keyClicks(window->retText, "7*6");
    ui.answerMessage(MsgResult::No);
    (window.get()->*GetParam().item)->trigger();
    EXPECT_EQ(window->retText->toPlainText(), GetParam().lines().join('\n'));
}

const DemoCase kDemos[] = {
    {"Simple", &TfrmMain::mmiDemo1, &DemoSimpleSheet},
    {"Operators", &TfrmMain::mmiDemo2, &DemoOperatorsSheet},
    {"ComputerParts", &TfrmMain::mmiDemo3, &DemoComputerPartsSheet},
};

INSTANTIATE_TEST_SUITE_P(Demos, DemoTest, ::testing::ValuesIn(kDemos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, BlankSheetWithSaveEnabledIsNotAnUnsavedChange) {
    QTest::keyClicks(window->retText, "  ");
    ASSERT_TRUE(window->mmiSave->isEnabled());
    window->mmiDemo1->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, OperatorsDemoIsOneValidSum) {
    window->mmiDemo2->trigger();
    press(Qt::Key_F5);
    EXPECT_TRUE(ui.messages.isEmpty()) << "the showcase sheet is a valid expression";
    EXPECT_NE(result(), "0");
}

} // namespace
