// The Edit menu and the demos, driven through the real window.
#include "DemoSheets.h"
#include "FindReplaceDialogs.h"
#include "FocusChain.h"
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
    // setSheet leaves the focus in the editor, so with no selection Ctrl+C copies the whole sheet,
    // with its two lines joined by '\n'.
    setSheet({"1+2", "+3"});
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboard, "1+2\n+3");

    // The result field counts as a focused field too: with its selection cleared, the copy takes
    // the whole "42.5". The count of 2 shows that each Ctrl+C made exactly one clipboard write.
    control<QLineEdit>("edtResult")->setText("42.5");
    control<QLineEdit>("edtResult")->setFocus();
    control<QLineEdit>("edtResult")->deselect();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboard, "42.5");
    EXPECT_EQ(ui.clipboardWrites, 2);
}

TEST_F(MainWindowTest, CopyTakesTheSelectionWhenThereIsOne) {
    setSheet({"1+2", "+3"});
    select(0, 2, 1, 2);
    QTest::mouseClick(control<QToolButton>("tbnCopy"), Qt::LeftButton);
    EXPECT_EQ(ui.clipboard, "2\n+3");
}

TEST_F(MainWindowTest, CopyAndPasteDoNothingWithTheFocusInTheDecimalsBox) {
    setSheet({"1+2"});
    ui.clipboard = "99";
    // With the focus in the setXsws spin box, neither shortcut may reach the clipboard or the
    // sheet. The box must still read 3 and the clipboard's "99" must not be pasted into it.
    control<QSpinBox>("setXsws")->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui.clipboardWrites, 0);
    EXPECT_EQ(control<QSpinBox>("setXsws")->value(), 3);
    EXPECT_EQ(editor()->toPlainText(), "1+2");
}

TEST_F(MainWindowTest, PasteReplacesTheSelectionAndPutsTheCaretAfterIt) {
    setSheet({"1+2+3"});
    // The pasted "40*5" replaces the "2" at position 2, so the caret ends at 2 + 4 = 6, just after
    // the inserted text.
    select(0, 2, 0, 3); // "2"
    ui.clipboard = "40*5";
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), "1+40*5+3");
    EXPECT_EQ(editor()->textCursor().position(), 2 + 4);
    EXPECT_TRUE(window->HasUnsavedChanges()) << "a paste is a change of the document";
}

TEST_F(MainWindowTest, PasteIntoTheResultField) {
    control<QLineEdit>("edtResult")->setText("12345");
    control<QLineEdit>("edtResult")->setFocus();
    // setSelection(1, 2) selects the two characters from index 1, "23". Pasting "x" gives "1x45"
    // and leaves the cursor at 1 + 1 = 2.
    control<QLineEdit>("edtResult")->setSelection(1, 2); // "23"
    ui.clipboard = "x";
    QTest::mouseClick(control<QToolButton>("tbnPaste"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("edtResult")->text(), "1x45");
    EXPECT_EQ(control<QLineEdit>("edtResult")->cursorPosition(), 2);
}

// ---- find ----

class FindTest : public MainWindowTest {
  protected:
    // Each call types the text into the Find dialog and presses Find Next once, so repeated calls
    // step through the matches.
    void find(const QString& text) {
        child<QLineEdit>(FindDialog(), "edtFindText")->setText(text);
        QTest::mouseClick(child<QPushButton>(FindDialog(), "btnFindNext"), Qt::LeftButton);
    }
    // Gives the 0-based line of the block that holds the selection start, which identifies which
    // match is selected.
    int selectionLine() const {
        return editor()
            ->document()
            ->findBlock(editor()->textCursor().selectionStart())
            .blockNumber();
    }
};

TEST_F(FindTest, PlusThirtyInComputerPartsTwiceThenNotFound) {
    action("mmiDemo3")->trigger();
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(FindDialog()->isVisible());

    find("+30");
    EXPECT_EQ(selectedText(), "+30");
    EXPECT_EQ(selectionLine(), 8);
    // After a match the focus must be back in the editor, not left in the dialog.
    EXPECT_TRUE(editor()->hasFocus());
    find("+30");
    EXPECT_EQ(selectionLine(), 9);
    EXPECT_TRUE(ui.messages.isEmpty());

    // A failed search records a single information box through the scripted seam, with the search
    // text in brackets and the program's caption.
    find("+30");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "找不到[+30].");
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(selectionLine(), 9) << "the last match stays selected";
    EXPECT_EQ(selectedText(), "+30");
}

TEST_F(FindTest, OpeningFindStartsAtTheTopAgain) {
    action("mmiDemo3")->trigger();
    action("mmiFind")->trigger();
    find("+30");
    find("+30");
    action("mmiFind")->trigger();
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_EQ(editor()->textCursor().position(), 0);
    find("+30");
    EXPECT_EQ(selectionLine(), 8);
}

TEST_F(FindTest, OptionsMatchCaseAndWholeWord) {
    // The positions are Pi at 0, pi at 3, the "pi" inside spin at 7 and PI at 11. Matching case,
    // "PI" first matches at 11.
    setSheet({"Pi+pi+spin+PI"});
    action("mmiFind")->trigger();
    child<QCheckBox>(FindDialog(), "chkMatchCase")->setChecked(true);
    find("PI");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 11);

    child<QCheckBox>(FindDialog(), "chkMatchCase")->setChecked(false);
    child<QCheckBox>(FindDialog(), "chkWholeWord")->setChecked(true);
    // Find is reopened so the whole-word run starts from the top. The case-blind matches then come
    // at 0 and 3, and 7 is skipped because it sits inside "spin", so the third is 11.
    action("mmiFind")->trigger();
    find("pi");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 0);
    find("pi");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 3);
    find("pi");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 11) << "spin is not a whole word";
}

// ---- replace ----

class ReplaceTest : public MainWindowTest {
  protected:
    // Opens the Replace dialog through its menu item and fills both fields, leaving the buttons to
    // each test.
    void setTexts(const QString& findText, const QString& replacement) {
        action("mmiReplace")->trigger();
        child<QLineEdit>(ReplaceDialog(), "edtFindText")->setText(findText);
        child<QLineEdit>(ReplaceDialog(), "edtReplaceText")->setText(replacement);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString text() const { return editor()->toPlainText(); }
};

TEST_F(ReplaceTest, ReplaceAllPlusByMinusInComputerParts) {
    action("mmiDemo3")->trigger();
    const QString before = text();
    setTexts("+", "-");
    click(child<QPushButton>(ReplaceDialog(), "btnReplaceAll"));
    EXPECT_EQ(text().count('+'), 0);
    EXPECT_EQ(text().count('-'), before.count('+'));
    // The demo holds nine plus signs. Each becomes a minus in place, and the text must equal a
    // plain single-pass replace of the original.
    EXPECT_EQ(before.count('+'), 9);
    EXPECT_EQ(text(), QString(before).replace('+', '-'));
    EXPECT_TRUE(ui.messages.isEmpty()) << "replace all ends without a message";
}

TEST_F(ReplaceTest, ReplaceAllNeverRescansInsertedText) {
    action("mmiDemo3")->trigger();
    const QString before = text();
    setTexts("3", "33");
    // The result must match a one-pass QString::replace, so a "3" that a replacement has just
    // inserted is never matched again: "30" becomes "330", not more.
    click(child<QPushButton>(ReplaceDialog(), "btnReplaceAll")); // would never end if it rescanned
    EXPECT_EQ(text(), QString(before).replace("3", "33"));
}

TEST_F(ReplaceTest, EqualTextsDoNothing) {
    setSheet({"1+2"});
    // When the find text equals the replacement, both buttons must leave the text and even the
    // selection untouched.
    setTexts("+", "+");
    select(0, 1, 0, 2);
    click(child<QPushButton>(ReplaceDialog(), "btnReplaceAll"));
    click(child<QPushButton>(ReplaceDialog(), "btnReplace"));
    EXPECT_EQ(text(), "1+2");
    EXPECT_EQ(selectedText(), "+") << "not even the selection moves";
}

TEST_F(ReplaceTest, ReplaceOneComparesTheSelectionWithOrWithoutCase) {
    setSheet({"2*PI"});
    setTexts("pi", "3");
    // Columns 2 to 4 select "PI". With match case on, the selection differs from "pi" and is kept.
    // With it off, the selection counts as a match and becomes "3".
    select(0, 2, 0, 4);
    child<QCheckBox>(ReplaceDialog(), "chkMatchCase")->setChecked(true);
    click(child<QPushButton>(ReplaceDialog(), "btnReplace"));
    EXPECT_EQ(text(), "2*PI") << "case counts";

    child<QCheckBox>(ReplaceDialog(), "chkMatchCase")->setChecked(false);
    click(child<QPushButton>(ReplaceDialog(), "btnReplace"));
    EXPECT_EQ(text(), "2*3");
    // Replace changes only the current selection and does not search on, so no selection remains
    // afterwards.
    EXPECT_FALSE(editor()->textCursor().hasSelection()) << "no search follows";
}

TEST_F(ReplaceTest, FindNextInTheReplaceDialogSelectsTheMatch) {
    setSheet({"1+2", "+3+4"});
    setTexts("+3", "");
    click(child<QPushButton>(ReplaceDialog(), "btnFindNext"));
    EXPECT_EQ(selectedText(), "+3");
    click(child<QPushButton>(ReplaceDialog(), "btnReplace"));
    EXPECT_EQ(text(), "1+2\n+4");
}

TEST_F(ReplaceTest, ButtonsWaitForAFindText) {
    setTexts("", "x");
    // With an empty find text, Replace All and Find Next stay disabled. Typing a single character
    // must enable Replace All.
    EXPECT_FALSE(child<QPushButton>(ReplaceDialog(), "btnReplaceAll")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(ReplaceDialog(), "btnFindNext")->isEnabled());
    child<QLineEdit>(ReplaceDialog(), "edtFindText")->setText("a");
    EXPECT_TRUE(child<QPushButton>(ReplaceDialog(), "btnReplaceAll")->isEnabled());
}

TEST_F(MainWindowTest, TabInTheReplaceDialogGoesFromTheFindTextToTheReplacement) {
    press(Qt::Key_R, Qt::ControlModifier);
    // The tab order from the find field must lead straight to the replacement field. On failure,
    // the name of the widget actually reached is printed.
    QWidget* next = testsupport::nextTabStop(child<QLineEdit>(ReplaceDialog(), "edtFindText"));
    EXPECT_EQ(next, child<QLineEdit>(ReplaceDialog(), "edtReplaceText"))
        << next->objectName().toStdString();
}

// ---- font, colour, select all, clear ----

TEST_F(MainWindowTest, FontDialogOpensOnTheEditorsFontAndColour) {
    // A cancelled answer is scripted, so only the font and colour the dialog was opened with are
    // checked: a bold 19-pixel font and navy.
    ui.answerFont(std::nullopt);
    press(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(ui.fontDialogOpenedWith.has_value());
    EXPECT_EQ(ui.fontDialogOpenedWith->font, editor()->font());
    EXPECT_TRUE(ui.fontDialogOpenedWith->font.bold()) << "the bold design font";
    EXPECT_EQ(ui.fontDialogOpenedWith->font.pixelSize(), 19);
    EXPECT_EQ(ui.fontDialogOpenedWith->color, QColor(0, 0, 128)) << "navy";
}

TEST_F(MainWindowTest, FontAndBackgroundColourApplyOnlyWhenConfirmed) {
    const QFont before = editor()->font();
    const QColor textColor = editor()->palette().color(QPalette::Text);
    // The font and colour dialogs are answered with cancel first and then with a choice.
    // Cancelling must leave the font, the Text colour and the Base colour as they were, and a
    // choice sets them.
    ui.answerFont(std::nullopt);
    action("mmiFont")->trigger();
    EXPECT_EQ(editor()->font(), before);
    EXPECT_EQ(editor()->palette().color(QPalette::Text), textColor);

    QFont chosen(QStringLiteral("Noto Sans CJK SC"), 20);
    chosen.setItalic(true);
    ui.answerFont(platform::FontChoice{chosen, Qt::darkGreen});
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(editor()->font().family(), chosen.family());
    EXPECT_TRUE(editor()->font().italic());
    EXPECT_EQ(editor()->palette().color(QPalette::Text), QColor(Qt::darkGreen));

    const QColor base = editor()->palette().color(QPalette::Base);
    ui.answerColor(std::nullopt);
    action("mmiBgColor")->trigger();
    EXPECT_EQ(editor()->palette().color(QPalette::Base), base);
    ui.answerColor(QColor(0xE7, 0xEF, 0xFF));
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0xE7, 0xEF, 0xFF));
}

TEST_F(MainWindowTest, CtrlASelectsTheWholeText) {
    setSheet({"1+2", "+3"});
    press(Qt::Key_A, Qt::ControlModifier);
    // selectedText() separates blocks with U+2029, unlike toPlainText(), which uses '\n'.
    EXPECT_EQ(selectedText(), QStringLiteral("1+2\u2029+3"));
}

TEST_F(MainWindowTest, ClearOnAnEmptyEditorAsksNothing) {
    // Clearing an empty editor goes ahead without asking anything.
    action("mmiClear")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, ClearAsksAndNoKeepsTheText) {
    // A sheet of three spaces is not empty, so Clear still asks its Yes/No question, and answering
    // No keeps the spaces.
    setSheet({"   "});
    ui.answerMessage(MsgResult::No);
    QTest::mouseClick(control<QToolButton>("tbnClear"), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "确定要清空计算内容和计算结果吗?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(editor()->toPlainText(), "   ");
}

TEST_F(MainWindowTest, ClearWithYesEmptiesTheSheetAndResetsTheResult) {
    setSheet({"2+2"});
    // F5 fills the result field first, so the test can show that Clear resets it to "0" as well as
    // emptying the sheet.
    press(Qt::Key_F5);
    ASSERT_EQ(result(), "4.000");
    ui.answerMessage(MsgResult::Yes);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_EQ(result(), "0");
    EXPECT_FALSE(window->HasUnsavedChanges()) << "an empty sheet has nothing to lose";
}

// ---- demos ----

struct DemoCase {
    // name labels the test and its printed parameter, item is the object name of the demo's menu
    // action, and lines returns the demo's expected lines.
    const char* name;
    const char* item;
    const QStringList& (*lines)();
};

// Lets googletest print a parameter by its name instead of as raw bytes.
void PrintTo(const DemoCase& demo, std::ostream* os) {
    *os << demo.name;
}

class DemoTest : public MainWindowTest, public ::testing::WithParamInterface<DemoCase> {};

// On an unmodified sheet the demo loads without a question. It must give one block per line, and
// the sheet stays untitled.
TEST_P(DemoTest, LoadsItsLinesWithoutAQuestionWhileUnmodified) {
    ASSERT_FALSE(window->HasUnsavedChanges());
    action(GetParam().item)->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(editor()->toPlainText(), GetParam().lines().join('\n'));
    EXPECT_EQ(editor()->document()->blockCount(), GetParam().lines().size());
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
}

TEST_P(DemoTest, CancelInTheSaveQuestionKeepsTheSheet) {
    // Typing makes the sheet modified, so loading a demo must first ask the Yes/No/Cancel save
    // question. Cancel leaves "7*6" in place.
    QTest::keyClicks(editor(), "7*6");
    ui.answerMessage(MsgResult::Cancel);
    action(GetParam().item)->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "文件已经被修改,确定要保存吗?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(editor()->toPlainText(), "7*6");
}

TEST_P(DemoTest, NoInTheSaveQuestionLoadsTheDemo) {
    QTest::keyClicks(editor(), "7*6");
    // Answering No discards the typed text without saving and loads the demo.
    ui.answerMessage(MsgResult::No);
    action(GetParam().item)->trigger();
    EXPECT_EQ(editor()->toPlainText(), GetParam().lines().join('\n'));
}

// The caret ends after the last line added; the editor shows it.
TEST_P(DemoTest, ScrollsTheEditorToTheCaret) {
    // The window gets a fixed size and events are processed before and after the load, so the
    // layout and scrolling have settled before the caret's rectangle is checked.
    window->resize(640, 400);
    QApplication::processEvents();
    action(GetParam().item)->trigger();
    QApplication::processEvents();
    // characterCount() includes the document's final paragraph separator, so characterCount() - 1
    // is the end of the text.
    EXPECT_EQ(editor()->textCursor().position(), editor()->document()->characterCount() - 1);
    EXPECT_TRUE(editor()->viewport()->rect().contains(editor()->cursorRect()));
}

const DemoCase kDemos[] = {
    {"Simple", "mmiDemo1", &DemoSimpleSheet},
    {"Operators", "mmiDemo2", &DemoOperatorsSheet},
    {"ComputerParts", "mmiDemo3", &DemoComputerPartsSheet},
};

// The lambda names each instantiation after DemoCase::name, giving for example
// Demos/DemoTest.ScrollsTheEditorToTheCaret/Simple.
INSTANTIATE_TEST_SUITE_P(Demos, DemoTest, ::testing::ValuesIn(kDemos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ChangedBlankSheetIsNotAnUnsavedChange) {
    // Two typed spaces leave a blank sheet, which does not count as unsaved, so the demo loads
    // with no save question.
    QTest::keyClicks(editor(), "  ");
    action("mmiDemo1")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, OperatorsDemoIsOneValidSum) {
    action("mmiDemo2")->trigger();
    // F5 on the Operators demo must raise no message box and produce a non-zero result.
    press(Qt::Key_F5);
    EXPECT_TRUE(ui.messages.isEmpty()) << "the showcase sheet is a valid expression";
    EXPECT_NE(result(), "0");
}

} // namespace
