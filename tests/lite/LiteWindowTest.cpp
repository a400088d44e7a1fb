// The lite window driven as a user does: keys in the expression field, the
// options, the history commands and the Help menu, with the scripted desktop
// seam answering every prompt.
#include "ClampingSpinBox.h"
#include "ClickLabel.h"
#include "HelpPageElements.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Help.h"
#include "U_MainS.h"
#include "WidgetLookup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using lite::TfrmMain;

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using testsupport::child;

namespace {

// A context with the program in `exeFolder` and no settings file.
TProgramContext besideProgram(const QString& exeFolder) {
    TProgramContext context;
    context.exeFolder = exeFolder;
    return context;
}

class LiteWindowTest : public ::testing::Test {
  protected:
    // Every test starts with a window built from an empty context, so no settings file is read,
    // and the window is shown, active and focused on the expression field.
    void SetUp() override { open({}); }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    // The window must be active before key clicks and focus checks mean anything; the ASSERT only
    // returns from this helper on failure.
    void open(const TProgramContext& context) {
        window = std::make_unique<TfrmMain>(context);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        expression()->setFocus();
    }

    template <typename Control> Control* control(const char* name) const {
        return child<Control>(*window, name);
    }
    QLineEdit* expression() const { return control<QLineEdit>("edtExpression"); }
    QLineEdit* result() const { return control<QLineEdit>("edtResult"); }
    QPlainTextEdit* history() const { return control<QPlainTextEdit>("memHistory"); }
    QCheckBox* option(const char* name) const { return control<QCheckBox>(name); }

    // Types the text into the expression field and presses Enter.
    void enter(const QString& text) {
        expression()->setText(text);
        QTest::keyClick(expression(), Qt::Key_Return);
    }

    testsupport::ScriptedUiServices ui;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(LiteWindowTest, FirstStartLooksAsDesigned) {
    // Design state of a first start: result "0", two decimals, AutoAdd and AutoCopy on and the
    // other options off. A settings file with missing keys would instead turn every option on.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("青禾计算器 v6.6 简易版"));
    EXPECT_EQ(expression()->text(), QString());
    EXPECT_EQ(result()->text(), QStringLiteral("0"));
    EXPECT_TRUE(result()->isReadOnly());
    EXPECT_EQ(control<ClampingSpinBox>("setXsws")->value(), 2);
    EXPECT_FALSE(option("chkClearInputAndResult")->isChecked());
    EXPECT_TRUE(option("chkAutoAdd")->isChecked());
    EXPECT_TRUE(option("chkAutoCopy")->isChecked());
    EXPECT_FALSE(option("chkFiltrateComma")->isChecked());
    EXPECT_FALSE(option("chkKeepSpace")->isChecked());
    EXPECT_TRUE(history()->isReadOnly());
    EXPECT_EQ(history()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(history()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(history()->toPlainText(), QString());
}

TEST_F(LiteWindowTest, EnterCalculatesAddsToHistoryAndCopies) {
    // The expression field keeps the text as typed, equals sign included. Each calculation adds
    // one history line, and the memo joins the lines with "\n".
    enter(QStringLiteral("1+2="));
    EXPECT_EQ(result()->text(), QStringLiteral("3.00"));
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1+2=3.00"));
    // Auto-copy puts the result text on the clipboard, not the history line.
    EXPECT_EQ(ui.clipboard, QStringLiteral("3.00"));
    EXPECT_EQ(expression()->text(), QStringLiteral("1+2="));
    EXPECT_TRUE(ui.messages.isEmpty());

    enter(QStringLiteral("2*pi"));
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1+2=3.00\n2*pi=6.28"));
}

// A column pasted from a spreadsheet is one calculation, and one history line
// (also in the saved history file).
TEST_F(LiteWindowTest, APastedMultiLineTextIsOneHistoryLine) {
    expression()->clear();
    // insert() is used instead of setText() so that the line breaks go through the field's input
    // handling. "\r\n" and "\n" each become one blank, and since blanks are removed before
    // parsing, the digits calculate as the single number 100200300.
    expression()->insert(QStringLiteral("100\r\n200\n300"));
    QTest::keyClick(expression(), Qt::Key_Return);
    EXPECT_EQ(history()->blockCount(), 1);
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("100 200 300=100200300.00"));
}

// A long input is kept whole: a silently shortened text would be calculated.
TEST_F(LiteWindowTest, AnInputBeyondQtsDefaultLimitIsKeptWhole) {
    // Builds "1+1+…" past 40000 characters, which is beyond the 32767-character default maximum
    // length of a line edit.
    QString sum = QStringLiteral("1");
    while (sum.size() < 40000)
        sum += QStringLiteral("+1");
    expression()->clear();
    expression()->insert(sum);
    EXPECT_EQ(expression()->text().size(), sum.size());
}

TEST_F(LiteWindowTest, EnterWithModifiersCalculatesToo) {
    expression()->setText(QStringLiteral("2+2"));
    // A keypad Enter with Shift and a Return with Ctrl both calculate, so modifiers do not stop
    // the key.
    QTest::keyClick(expression(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(result()->text(), QStringLiteral("4.00"));
    expression()->setText(QStringLiteral("3+3"));
    QTest::keyClick(expression(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(result()->text(), QStringLiteral("6.00"));
}

// A warning closed with Enter hands the key's release to the expression field;
// that release must not calculate (and warn) again.
TEST_F(LiteWindowTest, ReleaseOfEnterWithoutItsPressDoesNothing) {
    expression()->setText(QStringLiteral("1+("));
    // Only a release reaches the field, with no press before it; the invalid expression would warn
    // if the release calculated.
    QTest::keyRelease(expression(), Qt::Key_Return);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// After a click on 计算 or 清空 typing goes on in the input line.
TEST_F(LiteWindowTest, ClickOnCalcOrClearReturnsToTheInput) {
    for (const char* name : {"btnCalc", "btnClear"}) {
        // A click on 清空 asks for confirmation, so a No answer is queued first. The focus is moved
        // to a check box before each click so that the check shows the click itself brought it
        // back.
        if (QLatin1String(name) == QLatin1String("btnClear"))
            ui.answerMessage(MsgResult::No);
        control<QCheckBox>("chkAutoAdd")->setFocus();
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
        EXPECT_TRUE(expression()->hasFocus()) << name;
    }
}

TEST_F(LiteWindowTest, DoubleClickOnHistoryLinePutsItsExpressionIntoTheInput) {
    // With KeepSpace the history lines hold " = ". The double-click must take "3*4" without its
    // equals sign or result, replace the "9", focus the input and leave the history as it was.
    option("chkKeepSpace")->setChecked(true);
    enter(QStringLiteral("1 + 2"));
    enter(QStringLiteral("3*4="));
    expression()->setText(QStringLiteral("9"));
    history()->setFocus();
    // The cursor rectangle at the start of block 1 lies on the second line, in the viewport's
    // coordinates where the double-click is sent.
    const QRect secondLine =
        history()->cursorRect(QTextCursor(history()->document()->findBlockByNumber(1)));
    QTest::mouseDClick(history()->viewport(), Qt::LeftButton, {}, secondLine.center());
    EXPECT_EQ(expression()->text(), QStringLiteral("3*4"));
    EXPECT_TRUE(expression()->hasFocus());
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1 + 2 = 3.00\n3*4 = 12.00"));
}

TEST_F(LiteWindowTest, ButtonAndBothMenuItemsCalculate) {
    expression()->setText(QStringLiteral("1+1"));
    QTest::mouseClick(control<QPushButton>("btnCalc"), Qt::LeftButton);
    // The button and both menu actions run the same calculation, so three identical lines result.
    control<QAction>("mmiCalculate")->trigger();
    control<QAction>("mmiCalculateB")->trigger();
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1+1=2.00\n1+1=2.00\n1+1=2.00"));
    EXPECT_EQ(control<QAction>("mmiCalculate")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(control<QAction>("mmiCalculateB")->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(LiteWindowTest, InvalidExpressionWarnsAndLeavesEverythingElse) {
    // A first valid calculation gives a result, history and clipboard that the failed one must
    // leave alone.
    enter(QStringLiteral("5"));
    // The clipboard is preset so the test can show that a failed calculation does not write to it.
    ui.clipboard = QStringLiteral("kept");
    enter(QStringLiteral("1+("));
    EXPECT_EQ(result()->text(), QStringLiteral("0"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("青禾计算器"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("表达式无效,无法计算结果!"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("5=5.00"));
    EXPECT_EQ(ui.clipboard, QStringLiteral("kept"));
    EXPECT_EQ(expression()->text(), QStringLiteral("1+("));
}

TEST_F(LiteWindowTest, BlankOrEqualsOnlyInputDoesNothing) {
    enter(QStringLiteral("7"));
    // The write count is kept as well as the text, because writing "7.00" again would leave the
    // text equal; an unchanged count shows that no write happened.
    const int writes = ui.clipboardWrites;
    for (const QString& input : {QStringLiteral("   "), QStringLiteral("=="), QString()}) {
        enter(input);
        EXPECT_EQ(result()->text(), QStringLiteral("7.00")) << input;
    }
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("7=7.00"));
    EXPECT_EQ(ui.clipboardWrites, writes);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LiteWindowTest, ClearOptionEmptiesInputAndResultButKeepsHistoryAndClipboard) {
    // The clear option empties the input and resets the result to "0" only after the history line
    // and the clipboard have taken the result.
    option("chkClearInputAndResult")->setChecked(true);
    enter(QStringLiteral("1+2"));
    EXPECT_EQ(expression()->text(), QString());
    EXPECT_EQ(result()->text(), QStringLiteral("0"));
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1+2=3.00"));
    EXPECT_EQ(ui.clipboard, QStringLiteral("3.00"));
}

TEST_F(LiteWindowTest, WithoutAddAndCopyOnlyTheResultShows) {
    option("chkAutoAdd")->setChecked(false);
    option("chkAutoCopy")->setChecked(false);
    enter(QStringLiteral("1+2"));
    EXPECT_EQ(result()->text(), QStringLiteral("3.00"));
    EXPECT_EQ(history()->toPlainText(), QString());
    // With both options off there is not even a clipboard write, so the counter stays at 0.
    EXPECT_EQ(ui.clipboardWrites, 0);
}

TEST_F(LiteWindowTest, CommaAndBlankOptionsTakeEffectAtTheNextCalculation) {
    enter(QStringLiteral("1,000+1"));
    // Without the filter the comma reaches the parser and makes the line invalid. The options are
    // read again at each calculation, so no restart is needed.
    ASSERT_EQ(ui.messages.size(), 1); // the comma reaches the parser
    option("chkFiltrateComma")->setChecked(true);
    option("chkKeepSpace")->setChecked(true);
    enter(QStringLiteral("1,000+1"));
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("1,000+1 = 1001.00"));
}

TEST_F(LiteWindowTest, DecimalsAsTheSpinBoxShowsThem) {
    auto* decimals = control<ClampingSpinBox>("setXsws");
    decimals->setValue(8);
    // At 8 decimals, 123456789.123456789 is first rounded to the 15 significant digits
    // 123456789.123457 and then padded to 123456789.12345700. At 0 decimals, 2.5 rounds away from
    // zero to 3.
    enter(QStringLiteral("123456789.123456789"));
    EXPECT_EQ(result()->text(), QStringLiteral("123456789.12345700"));
    decimals->setValue(0);
    enter(QStringLiteral("2.5"));
    EXPECT_EQ(result()->text(), QStringLiteral("3"));
}

struct ShownResult {
    const char* input;
    int decimals;
    const char* result;
};

// The result field rounds the 15-digit decimal value, not the binary double
// next to it (0.285 is stored as 0.28499999999999998).
TEST_F(LiteWindowTest, TiesRoundAsWrittenInDecimal) {
    // Each row sets the decimals and calculates; the clipboard must get exactly the text the
    // result field shows, the exponent form of the last row included.
    const ShownResult rows[] = {{"0.285", 2, "0.29"},
                                {"1.005", 2, "1.01"},
                                {"36.355", 2, "36.36"},
                                {"-161293300432.402", 5, "-161293300432.40200"},
                                {"12345678901234567890", 2, "1.23456789012346000E+19"}};
    auto* decimals = control<ClampingSpinBox>("setXsws");
    for (const ShownResult& row : rows) {
        decimals->setValue(row.decimals);
        enter(QString::fromLatin1(row.input));
        EXPECT_EQ(result()->text(), QString::fromLatin1(row.result)) << row.input;
        EXPECT_EQ(ui.clipboard, QString::fromLatin1(row.result)) << row.input;
    }
    EXPECT_TRUE(history()->toPlainText().endsWith(
        QStringLiteral("12345678901234567890=1.23456789012346000E+19")));
}

struct OptionLabel {
    const char* box;
    const char* label;
};

TEST_F(LiteWindowTest, ClickingAnOptionLabelTogglesItsBox) {
    // Each option box is paired with the label that toggles it; two clicks must bring the box back
    // to its starting state.
    const OptionLabel labels[] = {{"chkClearInputAndResult", "pnlClearInputAndResult"},
                                  {"chkAutoAdd", "pnlAutoAddLabel"},
                                  {"chkAutoCopy", "pnlAutoCopyLabel"},
                                  {"chkFiltrateComma", "pnlFiltrateCommaLabel"},
                                  {"chkKeepSpace", "pnlKeepSpace"}};
    for (const OptionLabel& row : labels) {
        QCheckBox* box = option(row.box);
        auto* label = control<TClickLabel>(row.label);
        const bool before = box->isChecked();
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(box->isChecked(), !before) << row.label;
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(box->isChecked(), before) << row.label;
    }
}

TEST_F(LiteWindowTest, SaveAppendsTxtAndWritesGbkLinesWithCrLf) {
    QTemporaryDir dir;
    enter(QStringLiteral("1+2"));
    enter(QStringLiteral("50％"));
    // The name is given without an extension, so the file must appear as "history.txt". Each
    // history line is written encoded, with a CRLF after it.
    ui.answerFileName(dir.filePath(QStringLiteral("history")));
    QTest::mouseClick(control<QPushButton>("btnSaveas"), Qt::LeftButton);
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    // The file dialog is recorded as a save dialog with its caption.
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].caption, QStringLiteral("保存结算结果"));
    QFile saved(dir.filePath(QStringLiteral("history.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("1+2=3.00\r\n50\xa3\xa5=0.50\r\n"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LiteWindowTest, EmptyHistorySavesZeroBytesUnderAnUpperCaseTxtName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("H.TXT"));
    // "H.TXT" already ends in a txt extension of another case, so no ".txt" is added. An empty
    // history still creates the file, with zero bytes.
    ui.answerFileName(path);
    control<QAction>("mmiSaveas")->trigger();
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".txt")));
}

TEST_F(LiteWindowTest, ExistingFileOverwrittenOnlyAfterYes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    enter(QStringLiteral("4"));
    // Answers are queued in the order they are asked: the file name, then No to the overwrite
    // question, then an empty name that cancels the dialog shown again.
    ui.answerFileName(path);
    ui.answerMessage(MsgResult::No);
    ui.answerFileName(QString()); // No shows the dialog again; then cancelled
    control<QAction>("mmiSaveas")->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 2);
    // The dialog shown again starts at the refused path.
    EXPECT_EQ(ui.fileDialogs[1].dir, path);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("文件已经存在,你确定要覆盖文件[") + path + QStringLiteral("]吗?"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // After No and a cancel, the existing file keeps its old bytes.
    EXPECT_EQ(file.readAll(), QByteArray("old\r\n"));
    file.close();

    ui.answerFileName(path);
    ui.answerMessage(MsgResult::Yes);
    control<QAction>("mmiSaveas")->trigger();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // With Yes the old content is replaced by the single history line, not appended to it.
    EXPECT_EQ(file.readAll(), QByteArray("4=4.00\r\n"));
}

TEST_F(LiteWindowTest, CancelledSaveWritesNothing) {
    // An empty file name means a cancelled dialog: no file is written and no message is shown.
    ui.answerFileName(QString());
    control<QAction>("mmiSaveas")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LiteWindowTest, FailedSaveSaysWhyAndKeepsTheHistory) {
    QTemporaryDir dir;
    enter(QStringLiteral("4"));
    // The folder "missing" does not exist, so the write fails. The message is WriteHistoryFile's
    // own error and the history stays in the memo.
    const QString path = dir.filePath(QStringLiteral("missing/h.txt"));
    ui.answerFileName(path);
    control<QAction>("mmiSaveas")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Cannot create file \"") + path))
        << ui.messages[0].text;
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("4=4.00"));
}

TEST_F(LiteWindowTest, SettingsOnlyFromARegularFile) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("qhCalcS.ini");
    // mkfifo returns 0 on success; a FIFO with the settings file's name would block a reader with
    // no writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath("linked.ini");
    // A link to /dev/zero gives a reader endless data, so that one too must be refused before any
    // read.
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    for (const QString& path : {fifo, link}) {
        // The previous window is destroyed and the messages are cleared, so each path must produce
        // exactly one warning of its own.
        window.reset();
        ui.messages.clear();
        TProgramContext context;
        context.settingsFile = path;
        open(context); // would block or never end if the file were read
        ASSERT_EQ(ui.messages.size(), 1) << path;
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
        EXPECT_TRUE(
            ui.messages[0].text.contains("Cannot open file \"" + path + "\". Not a regular file."))
            << ui.messages[0].text;
    }
}

TEST_F(LiteWindowTest, ClearAsksFirst) {
    enter(QStringLiteral("4"));
    // 清空 first asks a Yes/No question. With No the history stays; the Yes answer queued afterwards
    // empties it.
    ui.answerMessage(MsgResult::No);
    QTest::mouseClick(control<QPushButton>("btnClear"), Qt::LeftButton);
    EXPECT_EQ(history()->toPlainText(), QStringLiteral("4=4.00"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("你确定要清空历次计算结果吗?"));
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);

    ui.answerMessage(MsgResult::Yes);
    QTest::mouseClick(control<QPushButton>("btnClear"), Qt::LeftButton);
    EXPECT_EQ(history()->toPlainText(), QString());
}

TEST_F(LiteWindowTest, FontDialogStartsFromItsOwnLastFontNotTheMemos) {
    // The font dialog opens with the font last chosen in it, at first the 8-point design font.
    // Choosing sets the memo's font and text colour. Even after the memo's font is set directly to
    // 30 points, the next dialog still starts at 17, and a cancel (nullopt) changes nothing.
    QFont chosen(QStringLiteral("DejaVu Serif"), 17);
    chosen.setItalic(true);
    ui.answerFont(platform::FontChoice{chosen, QColor(0, 128, 0)});
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    ASSERT_TRUE(ui.fontDialogOpenedWith.has_value());
    EXPECT_EQ(ui.fontDialogOpenedWith->font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ui.fontDialogOpenedWith->font.pointSize(), 8);
    EXPECT_EQ(history()->font().pointSize(), 17);
    EXPECT_TRUE(history()->font().italic());
    EXPECT_EQ(history()->palette().color(QPalette::Text), QColor(0, 128, 0));

    history()->setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    ui.answerFont(std::nullopt);
    control<QAction>("mmiFont")->trigger();
    EXPECT_EQ(ui.fontDialogOpenedWith->font.pointSize(), 17);
    EXPECT_EQ(history()->font().pointSize(), 30); // cancelled: nothing changes
}

// F1 shows the help page in a window of the program, with or without a browser.
TEST_F(LiteWindowTest, HelpPageShownInTheHelpWindowOnlyWhenPresent) {
    // Without help.htm in the program folder no help window opens, and one message names the file.
    QTemporaryDir dir;
    window.reset();
    open(besideProgram(dir.path() + QLatin1Char('/')));
    control<QAction>("mmiHelpDocument")->trigger();
    EXPECT_TRUE(window->findChildren<TfrmHelp*>().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("help.htm")));
    ui.messages.clear();

    const QString help = dir.filePath(QStringLiteral("help.htm"));
    // QHCALC_HELP_DIR is a compile-time string pasted in front of the file name. Once the page is
    // beside the program, F1 from the expression field opens exactly one visible help window
    // showing it, and no URL goes to the desktop.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QHCALC_HELP_DIR "/help.htm"), help));
    QTest::keyClick(control<QLineEdit>("edtExpression"), Qt::Key_F1);
    const QList<TfrmHelp*> windows = window->findChildren<TfrmHelp*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(testsupport::child<QTextBrowser>(windows[0], "brwHelp")->source(),
              QUrl::fromLocalFile(help));
    EXPECT_TRUE(ui.openedUrls.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(control<QAction>("mmiHelpDocument")->shortcut(), QKeySequence(Qt::Key_F1));
}

// An installed copy: <prefix>/bin/qhCalcS finds <prefix>/share/qhcalc/help.htm.
TEST_F(LiteWindowTest, HelpPageOfAnInstalledCopyInItsDataFolder) {
    // Installed layout: the program folder is <prefix>/bin and the page lies only in
    // <prefix>/share/qhcalc, where the help window must still find it.
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/qhcalc")));
    const QString help = root.filePath(QStringLiteral("share/qhcalc/help.htm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QHCALC_HELP_DIR "/help.htm"), help));
    window.reset();
    open(besideProgram(root.filePath(QStringLiteral("bin")) + QLatin1Char('/')));
    control<QAction>("mmiHelpDocument")->trigger();
    const QList<TfrmHelp*> windows = window->findChildren<TfrmHelp*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(testsupport::child<QTextBrowser>(windows[0], "brwHelp")->source(),
              QUrl::fromLocalFile(help));
}

// The help page's menu table names every command of the menu table with its
// caption and shortcut.
TEST(LiteHelpPageTest, EveryMenuCommandIsDescribedWithItsShortcut) {
    // The map goes from a command's object name to its text in the help page's table. value()
    // gives an empty text for a command the page lacks. The shortcut is compared in portable form,
    // so the check does not depend on the locale.
    const QMap<QString, QString> described =
        testsupport::DescribedMenuItems(QStringLiteral(QHCALC_HELP_DIR "/help.htm"));
    // A window built from the default context and never shown; only its menu actions are read.
    const TfrmMain window;
    const QList<QAction*> items = testsupport::MenuItems(window);
    ASSERT_FALSE(items.isEmpty());
    for (const QAction* item : items) {
        const QString text = described.value(item->objectName());
        EXPECT_TRUE(testsupport::DescribesMenuItem(
            text, item->text(), item->shortcut().toString(QKeySequence::PortableText)))
            << item->objectName().toStdString() << ": " << text.toStdString();
    }
}

TEST_F(LiteWindowTest, AWebSiteTheDesktopCannotOpenIsShownWithItsAddress) {
    // The desktop is made to refuse the link, so the message must carry the address for the user
    // to open by hand.
    ui.openUrlSucceeds = false;
    control<QAction>("mmiWebsite")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(MakerInfo::kWebsiteUrl)) << ui.messages[0].text;
}

TEST_F(LiteWindowTest, HelpMenuShowsTheSharedWindowsAndTheWebSite) {
    // About starts disabled until companion windows are given. The two windows are shown modally
    // in the order they were triggered, and only the web site goes to the desktop, as an https
    // link.
    EXPECT_FALSE(control<QAction>("mmiAbout")->isEnabled());
    TfrmAbout about;
    TfrmDonate donate;
    // The companion windows live on the test's stack and outlive every trigger that shows them.
    window->SetCompanionWindows({&about, &donate});
    control<QAction>("mmiAbout")->trigger();
    control<QAction>("mmiDonate")->trigger();
    control<QAction>("mmiWebsite")->trigger();
    ASSERT_EQ(ui.modalWindows.size(), 2);
    EXPECT_EQ(ui.modalWindows[0], &about);
    EXPECT_EQ(ui.modalWindows[1], &donate);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    EXPECT_EQ(ui.openedUrls[0].scheme(), QStringLiteral("https"));
}

struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
};

TEST_F(LiteWindowTest, MenusAsTheTableGivesThem) {
    // The two calculate commands share a caption and differ only in their shortcut; the web site
    // command's shortcut is checked on its own below.
    const MenuItem items[] = {
        {"mmiSaveas", "另存为(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mmiFont", "字体(&T)", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mmiCalculate", "计算", QKeySequence(Qt::Key_F5)},
        {"mmiCalculateB", "计算", QKeySequence(Qt::Key_F9)},
        {"mmiExit", "退出(&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mmiHelpDocument", "帮助文档(&D)", QKeySequence(Qt::Key_F1)},
        {"mmiDonate", "捐助(&J)", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"mmiAbout", "关于(&M)", QKeySequence(Qt::CTRL | Qt::Key_M)},
    };
    for (const MenuItem& item : items) {
        auto* action = control<QAction>(item.name);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    }
    EXPECT_EQ(control<QAction>("mmiWebsite")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(control<QMenu>("mmiRootFile")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(control<QMenu>("mmiRootHelp")->title(), QStringLiteral("帮助(&H)"));
}

TEST_F(LiteWindowTest, ExitClosesTheWindow) {
    // Exit hides the window, but the object stays until TearDown destroys it.
    control<QAction>("mmiExit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LiteWindowTest, TooSmallSnapsBackAndFieldsFollowTheWidth) {
    // The window grows back to at least 377×400 after a smaller resize; processEvents lets the
    // resize take effect before the sizes are read.
    window->resize(200, 200);
    QApplication::processEvents();
    EXPECT_GE(window->width(), 377);
    EXPECT_GE(window->height(), 400);
    window->resize(600, 520);
    QApplication::processEvents();
    auto* expressionPanel = control<QWidget>("pnlExpression");
    auto* resultPanel = control<QWidget>("pnlResult");
    // At 600 wide, the input fields follow the width of their panels with fixed margins of 16 and
    // 17 pixels.
    EXPECT_EQ(expression()->width(), expressionPanel->width() - 16);
    EXPECT_EQ(result()->width(), resultPanel->width() - 17);
    EXPECT_GT(result()->width(), 500);
}

TEST_F(LiteWindowTest, TabWalksTheControlsTopToBottom) {
    // The focus order expected after the expression field, one Tab at a time, ending at the
    // history memo.
    const char* order[] = {
        "btnCalc",    "edtResult",   "setXsws",          "chkClearInputAndResult",
        "chkAutoAdd", "chkAutoCopy", "chkFiltrateComma", "chkKeepSpace",
        "btnFont",    "btnSaveas",   "btnClear",         "memHistory"};
    QWidget* previous = expression();
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // A spin box takes the focus through its inner line edit.
        if (focused->parentWidget() && focused->parentWidget()->objectName() == "setXsws")
            focused = focused->parentWidget();
        EXPECT_EQ(focused->objectName(), QString::fromUtf8(name))
            << "after " << previous->objectName();
        previous = focused;
    }
}

TEST_F(LiteWindowTest, WindowMenuListsTheProgramsDetails) {
    // The caller owns the menu that createPopupMenu returns, so the unique_ptr deletes it. It must
    // list five entries that are not separators, the first two giving the program's name and
    // version.
    std::unique_ptr<QMenu> menu(window->createPopupMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("软件：青禾计算器"));
    EXPECT_EQ(texts[1], QStringLiteral("版本：v6.6"));
}

} // namespace
