// The document commands of the main window: Save, Save As, Open, New, the close
// and demo questions, damaged and unwritable files, dropped files, the command
// line and the file-type association made at start-up.
#include "FileBytes.h"
#include "FileTypeAssociation.h"
#include "MainWindowFixture.h"
#include "QhcDocument.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

using workbench::TfrmMain;

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The same key is used to write the test documents and to encode the expected bytes, so saved
// files can be compared byte for byte with EncodeDocument.
const std::string kKey = qhc::kDefaultDocumentKey;

// Adds a temporary folder for document files and helpers that read what the window shows about the
// current document.
class DocumentTest : public MainWindowTest {
  protected:
    QString status() const { return control<QLabel>("stbStatusPanel")->text(); }
    // The Save action is enabled exactly while the sheet differs from what was last saved or
    // opened, as the tests below check.
    bool saveEnabled() const { return action("mmiSave")->isEnabled(); }
    // A document on disk with these lines.
    QString document(const QString& name, const QStringList& lines) {
        // WriteDocumentFile returns an empty string on success, or an error text that the EXPECT
        // then prints.
        const QString path = folder.filePath(name);
        EXPECT_EQ(qhc::WriteDocumentFile(path, lines, kKey), QString());
        return path;
    }
    // The scripted UI answers the next file dialog with path, then Ctrl+O opens it. An empty path
    // answers the dialog as cancelled.
    void open(const QString& path) {
        ui.answerFileName(path);
        press(Qt::Key_O, Qt::ControlModifier);
    }
    // What the document looks like to the user.
    struct Snapshot {
        QString text, file, status;
        bool save;
        // The defaulted comparison compares all four fields, so a single EXPECT_EQ proves that
        // nothing the user sees has changed.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {editor()->toPlainText(), window->CurrentFileName(), status(), saveEnabled()};
    }

    // The folder and its files are removed along with the fixture.
    QTemporaryDir folder;
};

TEST_F(DocumentTest, SaveWritesTheDocumentAndSaveAgainNeedsNoDialog) {
    setSheet({"1390 'CPU", "", "+1090 '主板"});
    // The name is given without an extension; the file is then expected as sheet.qhc, so Save adds
    // .qhc.
    ui.answerFileName(folder.filePath("sheet"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].caption, "保存");
    EXPECT_EQ(ui.fileDialogs[0].dir, "QHsoft.qhc");
    EXPECT_EQ(ui.fileDialogs[0].filter, "QHsoft Calculator ( *.qhc ) (*.qhc)");

    const QString path = folder.filePath("sheet.qhc");
    EXPECT_EQ(readBytes(path), qhc::EncodeDocument({"1390 'CPU", "", "+1090 '主板"}, kKey));
    EXPECT_EQ(window->CurrentFileName(), path);
    EXPECT_EQ(status(), "文件: " + path);
    // After a successful save, both the menu item and the toolbar button are disabled.
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(control<QToolButton>("tbnSave")->isEnabled());

    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "+1");
    EXPECT_TRUE(saveEnabled());
    QTest::mouseClick(control<QToolButton>("tbnSave"), Qt::LeftButton);
    EXPECT_EQ(ui.fileDialogs.size(), 1) << "the current file is written without a dialog";
    // Ctrl+End leaves the caret at the end of the last line, so "+1" is added to that line.
    EXPECT_EQ(qhc::ReadDocumentFile(path, kKey).lines().last(), "+1090 '主板+1");

    // A cancelled Save As proposes the current file's path and leaves the current file name as it
    // was.
    ui.answerFileName({}); // Save As proposes the current document; cancelled, nothing changes
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ui.fileDialogs.last().dir, path);
    EXPECT_EQ(window->CurrentFileName(), path);

    // After New there is no current file, but Save As still proposes the name chosen last.
    ui.answerFileName({}); // after New: the name chosen last
    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ui.fileDialogs.last().dir, path);
}

TEST_F(DocumentTest, SaveAsKeepsAQhcNameInAnyCaseAndExtendsOthers) {
    setSheet({"1"});
    ui.answerFileName(folder.filePath("A.QHC"));
    action("mmiSaveas")->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("A.QHC")));
    ui.answerFileName(folder.filePath("b.txt"));
    action("mmiSaveas")->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("b.txt.qhc")));
    EXPECT_FALSE(QFile::exists(folder.filePath("b.txt")));
}

// Save falls back to the Save dialog when the current file has been deleted. Open leaves the caret
// at position 0, so typing "2" makes the line "21".
TEST_F(DocumentTest, SaveOfADeletedCurrentFileAsksForAName) {
    open(document("gone.qhc", {"1"}));
    QFile::remove(folder.filePath("gone.qhc"));
    QTest::keyClicks(editor(), "2");
    ui.answerFileName(folder.filePath("again.qhc"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui.fileDialogs.last().caption, "保存");
    EXPECT_EQ(readBytes(folder.filePath("again.qhc")), qhc::EncodeDocument({"21"}, kKey));
}

TEST_F(DocumentTest, AnEmptySheetSavesAsZeroBytesAndATrailingBreakIsNotKept) {
    // Typing a blank and deleting it marks the sheet as changed while leaving it empty.
    QTest::keyClicks(editor(), " ");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    ui.answerFileName(folder.filePath("empty.qhc"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QFileInfo(folder.filePath("empty.qhc")).size(), 0);

    // The trailing empty line is not written back: on reopening, the text is "1+2" without a final
    // break.
    setSheet({"1+2", ""}); // the text ends with a line break
    ui.answerFileName(folder.filePath("break.qhc"));
    action("mmiSaveas")->trigger();
    open(folder.filePath("break.qhc"));
    EXPECT_EQ(editor()->toPlainText(), "1+2");
}

TEST_F(DocumentTest, OpenShowsTheDocumentAtTheTopUnmodified) {
    const QString path = document("parts.qhc", {"1390 'CPU", "+1090", "+615"});
    // A stale result is preset so the test can show that Open puts the result field back to "0".
    control<QLineEdit>("edtResult")->setText("5");
    open(path);
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_FALSE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].caption, "打开");
    EXPECT_EQ(ui.fileDialogs[0].filter,
              "QHsoft Calculator ( *.qhc ) (*.qhc);;All Files ( *.* ) (*)");
    EXPECT_EQ(editor()->toPlainText(), "1390 'CPU\n+1090\n+615");
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(status(), "文件: " + path);
    EXPECT_EQ(window->CurrentFileName(), path);
    EXPECT_EQ(result(), "0");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DocumentTest, CancelledOpenChangesNothing) {
    setSheet({"7"});
    const Snapshot before = snapshot();
    // setSheet leaves the sheet changed, so the first queued answer goes to the save question. The
    // file dialog then gets an empty name, which cancels it.
    ui.answerMessage(MsgResult::No); // not to be saved; then the dialog is cancelled
    open({});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DocumentTest, NewForgetsTheFileAndAsksNothingOnClose) {
    open(document("a.qhc", {"1"}));
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(status(), "文件: 无");
    EXPECT_TRUE(window->close()) << "nothing to lose: no name, no text";
    EXPECT_TRUE(ui.messages.isEmpty());
}

// How one damaged or missing file is made, and the text its error message must begin with.
struct DamagedCase {
    const char* name;
    QByteArray bytes; // a null array: no file at all
    const char* message;
    qint64 sparseSize = 0; // else: a file of this size that holds no data
};

// gtest prints the parameter with this, so a failure shows the case name.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFileTest : public DocumentTest, public ::testing::WithParamInterface<DamagedCase> {};

// The whole file is read before anything is shown: after the error the editor,
// the file name, the status text and Save are exactly as they were.
TEST_P(DamagedFileTest, ShowsTheErrorAndKeepsTheDocument) {
    // The current document is opened and then changed. Opening the damaged file therefore first
    // asks the save question: messages[0] is that question and messages[1] is the error.
    open(document("current.qhc", {"1+2", "'mine"}));
    QTest::keyClicks(editor(), "+3");
    const Snapshot before = snapshot();
    const QString path = folder.filePath(QStringLiteral("damaged.qhc"));
    // A null array writes no file. An empty one writes an empty file, which the next step may
    // enlarge.
    if (!GetParam().bytes.isNull())
        writeBytes(path, GetParam().bytes);
    // QFile::resize enlarges the empty file to the given size without writing data. 20 << 30 is 20
    // GiB.
    if (GetParam().sparseSize > 0) {
        ASSERT_TRUE(QFile::resize(path, GetParam().sparseSize));
    }
    ui.answerMessage(MsgResult::No); // the changed sheet is not to be saved
    open(path);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages[1].caption, "青禾计算器");
    EXPECT_TRUE(ui.messages[1].text.startsWith(QString::fromUtf8(GetParam().message)))
        << ui.messages[1].text;
}

// Document files hold one hexadecimal text per line, each ending in CRLF. A 'G' is no hex digit,
// and the message quotes that line behind a '$'. A file with one line too many, or one byte too
// many, gets the same cannot-open message as a missing file.
const DamagedCase kDamaged[] = {
    {"NotHexadecimal", "263C25\r\n4G\r\n24\r\n", "'$4G' is not a valid integer value"},
    {"Missing", QByteArray(), "Cannot open file \""},
    {"MoreLinesThanTheLimit", QByteArray(qhc::kMaxDocumentLines + 1, '\n'), "Cannot open file \""},
    {"LargerThanTheLimit", "", "Cannot open file \"", qhc::kMaxDocumentBytes + 1},
    {"TwentyGigabytes", "", "Cannot open file \"", qint64(20) << 30},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder passed as the path fails like an unreadable file, and the document shown stays as it
// was.
TEST_F(DocumentTest, AFolderChosenAsTheDocumentIsAnError) {
    setSheet({"7"});
    const Snapshot before = snapshot();
    ui.answerMessage(MsgResult::No);
    open(folder.path());
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].text.startsWith("Cannot open file \""));
}

// A line of odd length shows one message, with only an OK button. The line is opened as an empty
// line, and the file still becomes the current document.
TEST_F(DocumentTest, AnOddLineShowsTheMessageAndStaysAnEmptyLine) {
    const QString path = folder.filePath("odd.qhc");
    writeBytes(path, "263C25\r\n263\r\n24\r\n");
    open(path);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "密文错误！第 2 行的密文长度为奇数（共 1 行有此错误）。");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(editor()->toPlainText(), "1+2\n\n3");
    EXPECT_EQ(window->CurrentFileName(), path);
}

TEST_F(DocumentTest, ManyOddLinesShowOneMessageWithTheFirstAndTheCount) {
    const QString path = folder.filePath("odd.qhc");
    QByteArray bytes = "263C25\r\n";
    for (int i = 1; i < qhc::kMaxDocumentLines; ++i)
        bytes += "2\r\n";
    writeBytes(path, bytes);
    open(path);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("密文错误！第 2 行的密文长度为奇数（共 %1 行有此错误）。")
                  .arg(qhc::kMaxDocumentLines - 1));
    EXPECT_EQ(editor()->document()->blockCount(), qhc::kMaxDocumentLines);
    EXPECT_EQ(editor()->document()->firstBlock().text(), "1+2");
}

// The folder does not exist, so creating the file fails. Save stays enabled and the status still
// shows no file.
TEST_F(DocumentTest, AFailedSaveKeepsSaveEnabledAndTheStatus) {
    setSheet({"1"});
    ui.answerFileName(folder.filePath("no/such/folder/a.qhc"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Cannot create file \"")) << ui.messages[0].text;
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(status(), "文件: 无");
}

// ---- the close question ----

TEST_F(DocumentTest, CloseAsksAndCancelKeepsTheWindowAndTheText) {
    QTest::keyClicks(editor(), "7*6");
    ui.answerMessage(MsgResult::Cancel);
    // Ctrl+Q closes the window when the sheet has changed. The question offers Yes, No and Cancel,
    // and Cancel keeps the window and the text.
    press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "文件已经被修改,确定要保存及退出程序吗?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(editor()->toPlainText(), "7*6");
}

TEST_F(DocumentTest, CloseWithNoClosesWithoutSaving) {
    QTest::keyClicks(editor(), "7*6");
    ui.answerMessage(MsgResult::No);
    // No closes the window at once, with no file dialog.
    QTest::mouseClick(control<QToolButton>("tbnExit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
}

TEST_F(DocumentTest, CloseWithYesSavesThenCloses) {
    QTest::keyClicks(editor(), "7*6");
    // Yes with no current file leads to Save As. "kept" is answered there and saved as kept.qhc,
    // and only then does close() return true.
    ui.answerMessage(MsgResult::Yes);
    ui.answerFileName(folder.filePath("kept"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(qhc::ReadDocumentFile(folder.filePath("kept.qhc"), kKey).lines(), QStringList{"7*6"});
}

// Yes, then a cancelled or failed save: the window stays and nothing is lost.
TEST_F(DocumentTest, CloseWithYesAndNoSaveKeepsTheWindow) {
    // Each attempt needs its own queued answers. The first cancels the Save As; the second names a
    // missing folder so that the save fails. In both cases close() returns false.
    QTest::keyClicks(editor(), "7*6");
    ui.answerMessage(MsgResult::Yes);
    ui.answerFileName({});
    EXPECT_FALSE(window->close()) << "Save As cancelled";
    ui.answerMessage(MsgResult::Yes);
    ui.answerFileName(folder.filePath("no/such/folder/x.qhc"));
    EXPECT_FALSE(window->close()) << "the save failed";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(editor()->toPlainText(), "7*6");
}

TEST_F(DocumentTest, DemoWithYesAndACancelledSaveKeepsTheSheet) {
    QTest::keyClicks(editor(), "7*6");
    // A cancelled save after Yes keeps the changed sheet and does not load the demo.
    ui.answerMessage(MsgResult::Yes);
    ui.answerFileName({});
    action("mmiDemo1")->trigger();
    EXPECT_EQ(editor()->toPlainText(), "7*6");

    ui.answerMessage(MsgResult::Yes);
    ui.answerFileName(folder.filePath("mine.qhc"));
    action("mmiDemo1")->trigger();
    EXPECT_EQ(qhc::ReadDocumentFile(folder.filePath("mine.qhc"), kKey).lines(), QStringList{"7*6"});
    EXPECT_NE(editor()->toPlainText(), "7*6") << "saved, then the demo is loaded";
    EXPECT_TRUE(window->CurrentFileName().isEmpty()) << "a demo is an untitled sheet";
    EXPECT_EQ(status(), "文件: 无");

    // Save after the demo asks for a name: the document is never overwritten.
    const QByteArray mine = readBytes(folder.filePath("mine.qhc"));
    ui.answerFileName({});
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui.fileDialogs.last().caption, "保存");
    EXPECT_EQ(readBytes(folder.filePath("mine.qhc")), mine);
}

// ---- Save As onto an existing file ----

TEST_F(DocumentTest, SaveAsOntoAnExistingFileAsksAndNoReturnsToTheDialog) {
    // The existing file is written with other lines, so any overwrite would change its bytes.
    const QString existing = document("kept.qhc", {"theirs"});
    const QByteArray before = readBytes(existing);
    setSheet({"mine"});
    ui.answerFileName(folder.filePath("kept")); // the extension is added before the check
    // The answers are used in order: No to the overwrite question, then an empty name that cancels
    // the dialog shown again.
    ui.answerMessage(MsgResult::No);
    ui.answerFileName({});
    action("mmiSaveas")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "文件已经存在,你确定要覆盖文件[" + existing + "]吗?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(ui.fileDialogs.size(), 2) << "No shows the dialog again";
    // The dialog shown again proposes the path of the existing file.
    EXPECT_EQ(ui.fileDialogs[1].dir, existing);
    EXPECT_EQ(readBytes(existing), before);
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    EXPECT_TRUE(saveEnabled());

    // A second Save As with Yes overwrites the file and makes it the current document.
    ui.answerFileName(existing);
    ui.answerMessage(MsgResult::Yes);
    action("mmiSaveas")->trigger();
    EXPECT_EQ(readBytes(existing), qhc::EncodeDocument({"mine"}, kKey));
    EXPECT_EQ(window->CurrentFileName(), existing);
}

// ---- every command that replaces the sheet asks first ----

enum class Command { New, Open, Drop, Demo, Close };
// None means that no question is expected; it is used only for an unmodified sheet.
enum class Answer { None, Yes, No, Cancel, YesButTheSaveFails };

// One command, whether the sheet was changed before it, and the answer queued for the save
// question.
struct ReplaceCase {
    const char* name;
    Command command;
    bool modified;
    Answer answer;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceSheetTest : public DocumentTest, public ::testing::WithParamInterface<ReplaceCase> {
  protected:
    // A drop sends a drag-enter and then a drop to the editor's viewport, followed by
    // processEvents, because the question it may ask waits until the drop has ended. Close calls
    // close() on the window directly.
    void run(Command command, const QString& other) {
        switch (command) {
        case Command::New:
            press(Qt::Key_N, Qt::ControlModifier);
            break;
        case Command::Open:
            press(Qt::Key_O, Qt::ControlModifier);
            break;
        case Command::Drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(other)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(editor()->viewport(), &enter);
            QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(editor()->viewport(), &dropped);
            QApplication::processEvents();
            break;
        }
        case Command::Demo:
            action("mmiDemo1")->trigger();
            break;
        case Command::Close:
            window->close();
            break;
        }
    }
};

// The sheet is either replaced (or the window closed), or everything is as it
// was: text, file name, status, Save and the files on disk.
TEST_P(ReplaceSheetTest, AsksWhenModifiedAndCancelKeepsEverything) {
    const ReplaceCase& c = GetParam();
    const QString current = document("current.qhc", {"1+2"});
    const QString other = document("other.qhc", {"40+2"});
    open(current);
    // Typing at the caret, which Open leaves at 0, puts "9*" in front of "1+2".
    if (c.modified)
        QTest::keyClicks(editor(), "9*");
    const Snapshot before = snapshot();
    const QByteArray currentBytes = readBytes(current), otherBytes = readBytes(other);

    switch (c.answer) {
    case Answer::None:
        break;
    case Answer::Yes:
        ui.answerMessage(MsgResult::Yes);
        break;
    case Answer::No:
        ui.answerMessage(MsgResult::No);
        break;
    case Answer::Cancel:
        ui.answerMessage(MsgResult::Cancel);
        break;
    case Answer::YesButTheSaveFails:
        ui.answerMessage(MsgResult::Yes);
        // With the current file deleted, Yes leads to Save As, and its dialog gets a path in a
        // folder that does not exist, so the save fails.
        QFile::remove(current); // Save becomes Save As, onto a folder that is not there
        ui.answerFileName(folder.filePath("no/such/folder/x.qhc"));
        break;
    }
    // The command goes on only with no question, Yes or No. Only then is Open's file dialog given
    // a name.
    const bool goesOn =
        c.answer == Answer::None || c.answer == Answer::Yes || c.answer == Answer::No;
    if (goesOn && c.command == Command::Open)
        ui.answerFileName(other);
    run(c.command, other);

    // Only questions are counted, because a failed save adds an error message of its own.
    const bool asked = c.modified;
    const int questions = int(std::count_if(ui.messages.begin(), ui.messages.end(),
                                            [](auto& m) { return m.icon == MsgIcon::Question; }));
    EXPECT_EQ(questions, asked ? 1 : 0);
    if (asked) {
        EXPECT_EQ(ui.messages[0].text, c.command == Command::Close
                                           ? "文件已经被修改,确定要保存及退出程序吗?"
                                           : "文件已经被修改,确定要保存吗?");
    }
    // The current file has a name, so Yes saves it without a dialog.
    if (c.answer == Answer::Yes) { // saved first, without a dialog: the file exists
        EXPECT_EQ(qhc::ReadDocumentFile(current, kKey).lines(), QStringList{"9*1+2"});
    } else if (c.answer != Answer::YesButTheSaveFails) {
        EXPECT_EQ(readBytes(current), currentBytes);
    }
    EXPECT_EQ(readBytes(other), otherBytes);

    // When the command stops, the window stays, and the only open dialog is the one used to open
    // current.qhc at the start.
    if (!goesOn) {
        if (c.answer == Answer::YesButTheSaveFails) {
            EXPECT_EQ(editor()->toPlainText(), before.text);
        } else {
            EXPECT_EQ(snapshot(), before);
        }
        EXPECT_TRUE(window->isVisible());
        const auto openDialogs = std::count_if(ui.fileDialogs.begin(), ui.fileDialogs.end(),
                                               [](auto& dialog) { return !dialog.save; });
        EXPECT_EQ(openDialogs, 1) << "no open dialog after the question";
        return;
    }
    // When the command goes on, each command has its own visible result.
    switch (c.command) {
    case Command::New:
        EXPECT_EQ(editor()->toPlainText(), "");
        break;
    case Command::Open:
    case Command::Drop:
        EXPECT_EQ(editor()->toPlainText(), "40+2");
        EXPECT_EQ(window->CurrentFileName(), other);
        break;
    case Command::Demo:
        EXPECT_NE(editor()->toPlainText(), before.text);
        break;
    case Command::Close:
        EXPECT_FALSE(window->isVisible());
        break;
    }
}

struct CommandName {
    Command command;
    const char* name;
};
constexpr CommandName kCommands[] = {{Command::New, "New"},
                                     {Command::Open, "Open"},
                                     {Command::Drop, "Drop"},
                                     {Command::Demo, "Demo"},
                                     {Command::Close, "Close"}};
struct AnswerName {
    Answer answer;
    const char* name;
};
constexpr AnswerName kAnswers[] = {{Answer::Yes, "Yes"},
                                   {Answer::No, "No"},
                                   {Answer::Cancel, "Cancel"},
                                   {Answer::YesButTheSaveFails, "YesButTheSaveFails"}};

// This gives 5 commands × (1 unmodified + 4 answers) = 25 cases. names is static and reserved to
// that count before any push_back, so it never reallocates and each c_str() pointer held by a case
// stays valid after this function returns.
std::vector<ReplaceCase> replaceCases() {
    static std::vector<std::string> names; // the cases keep pointers into it
    names.reserve(std::size(kCommands) * (1 + std::size(kAnswers)));
    std::vector<ReplaceCase> cases;
    for (const CommandName& command : kCommands) {
        names.push_back(std::string(command.name) + "_Unmodified");
        cases.push_back({names.back().c_str(), command.command, false, Answer::None});
        for (const AnswerName& answer : kAnswers) {
            names.push_back(std::string(command.name) + "_Modified_" + answer.name);
            cases.push_back({names.back().c_str(), command.command, true, answer.answer});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplaceSheetTest, ::testing::ValuesIn(replaceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- dropped files ----

// A drag that proposes `action` among `possible`, then the drop; the question
// it may ask waits until the drop has ended.
Qt::DropAction drop(QWidget* target, const QList<QUrl>& urls,
                    Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction) {
    // The drag and the drop share this QMimeData; both events only point to it, so it must outlive
    // both sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), possible, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused drag-enter sends no drop, and is reported as IgnoreAction.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(QPointF(5, 5), possible, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QApplication::processEvents();
    // The action the target chose on the drop, or IgnoreAction if it refused the drop.
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

TEST_F(DocumentTest, ADroppedDocumentOpensOnlyWhenItIsTheFirstFile) {
    // The mixed-case extension checks that a dropped document is recognised in any letter case.
    const QString sheet = document("Mixed.Qhc", {"6*7"});
    const QString text = folder.filePath("notes.txt");
    writeBytes(text, "hello");
    // When the first URL is not a document, the drag-enter is refused, so nothing opens even
    // though a document follows.
    EXPECT_EQ(drop(editor()->viewport(), {QUrl::fromLocalFile(text), QUrl::fromLocalFile(sheet)}),
              Qt::IgnoreAction)
        << "a drop that will be ignored is not taken";
    EXPECT_TRUE(editor()->toPlainText().isEmpty()) << "a text file first: nothing";
    EXPECT_EQ(drop(editor()->viewport(), {QUrl::fromLocalFile(sheet), QUrl::fromLocalFile(text)}),
              Qt::CopyAction);
    EXPECT_EQ(editor()->toPlainText(), "6*7");
    EXPECT_EQ(window->CurrentFileName(), sheet);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The source must never take a drop as a move: it could delete the file.
TEST_F(DocumentTest, ADropIsTakenAsACopyOrALinkNeverAsAMove) {
    const QString sheet = document("a.qhc", {"6*7"});
    const QList<QUrl> urls{QUrl::fromLocalFile(sheet)};
    // Offered only a move, the window refuses the drop.
    EXPECT_EQ(drop(window.get(), urls, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    // Offered a move or a link, the window takes the link.
    EXPECT_EQ(drop(window.get(), urls, Qt::MoveAction | Qt::LinkAction), Qt::LinkAction);
    // Offered a move or a copy, the editor takes the copy, and the file is still there afterwards.
    EXPECT_EQ(drop(editor()->viewport(), urls, Qt::MoveAction | Qt::CopyAction), Qt::CopyAction);
    EXPECT_TRUE(QFile::exists(sheet));
}

// ---- start-up: command line and file-type association ----

class StartupTest : public ::testing::Test {
  protected:
    // The XDG data and config homes are pointed at temporary folders, so registration writes only
    // there. TearDown restores the previous values.
    void SetUp() override {
        previousDataHome = qgetenv("XDG_DATA_HOME");
        previousConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", previousDataHome);
        qputenv("XDG_CONFIG_HOME", previousConfigHome);
    }

    // Each call builds a new window from the given executable path and arguments. The tests check
    // files and text right after construction, so the start-up work happens in the constructor.
    std::unique_ptr<TfrmMain> start(const QStringList& arguments, const QString& exe = {}) {
        TProgramContext context;
        context.exePath = exe;
        context.arguments = arguments;
        return std::make_unique<TfrmMain>(context);
    }
    // The plain text of the window's editor, found by its object name.
    QString text(const TfrmMain& window) const {
        return child<TPlainRichEdit>(window, "retText")->toPlainText();
    }

    testsupport::ScriptedUiServices ui;
    QTemporaryDir folder, dataHome, configHome;
    QByteArray previousDataHome, previousConfigHome;
};

TEST_F(StartupTest, TheCommandLineJoinsItsArgumentsIntoOnePath) {
    const QString spaced = folder.filePath("my sheet.QHC");
    ASSERT_EQ(qhc::WriteDocumentFile(spaced, {"1+1"}, kKey), QString());
    const QStringList split = {folder.filePath("my"), "sheet.QHC"};
    // The path with a blank, given as two arguments, does not open the document. As one argument
    // it opens, with an uppercase extension. A missing file gives an empty sheet, and no message
    // is shown in any of these cases.
    EXPECT_TRUE(text(*start(split)).isEmpty()) << "split in two it names another file";
    EXPECT_EQ(text(*start({spaced})), "1+1") << "quoted, in any case of the extension";
    EXPECT_TRUE(text(*start({folder.filePath("missing.qhc")})).isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(StartupTest, FirstStartRegistersSecondStartWritesNothingMovedExecutableRewrites) {
    const QString exe = folder.filePath("bin/qhCalc");
    // The paths of the MIME package and desktop entry that registration writes for this type name.
    const FileTypeFiles files = FileTypeFilesFor("QHsoft_Calculator_File");
    // Another program's files in the same folders are never touched.
    const QString otherEntry = dataHome.filePath("applications/other.desktop");
    QDir().mkpath(QFileInfo(otherEntry).absolutePath());
    writeBytes(otherEntry, "[Desktop Entry]\nName=other\nMimeType=application/x-qhc;\n");

    // The first start writes both files, and it reports the two database updates through the UI
    // services, not by running them itself.
    start({}, exe);
    ASSERT_TRUE(QFile::exists(files.mimePackage));
    ASSERT_TRUE(QFile::exists(files.desktopEntry));
    EXPECT_TRUE(readBytes(files.mimePackage).contains("<glob pattern=\"*.qhc\"/>"));
    EXPECT_TRUE(readBytes(files.mimePackage).contains("<comment>青禾计算器</comment>"));
    EXPECT_TRUE(readBytes(files.desktopEntry).contains(("Exec=\"" + exe + "\" %f\n").toUtf8()));
    EXPECT_TRUE(IsFileTypeRegistered(".qhc", "QHsoft_Calculator_File", exe));
    EXPECT_EQ(ui.desktopDatabases,
              QStringList({"update-mime-database " + dataHome.filePath("mime"),
                           "update-desktop-database " + dataHome.filePath("applications")}))
        << "the desktop is told through the seam";
    ui.desktopDatabases.clear();
    const QDateTime written = QFileInfo(files.desktopEntry).lastModified();
    const QDateTime packageWritten = QFileInfo(files.mimePackage).lastModified();

    // The pause makes sure a rewrite would show a later modification time.
    QThread::msleep(20);
    start({}, exe);
    EXPECT_EQ(QFileInfo(files.desktopEntry).lastModified(), written) << "second start";
    EXPECT_EQ(QFileInfo(files.mimePackage).lastModified(), packageWritten) << "second start";
    EXPECT_TRUE(ui.desktopDatabases.isEmpty()) << "nothing changed, nothing to tell";

    const QString moved = folder.filePath("elsewhere/qhCalc");
    // A start from another path rewrites the entry for the new executable, and another program's
    // entry is left byte for byte.
    start({}, moved);
    EXPECT_TRUE(IsFileTypeRegistered(".qhc", "QHsoft_Calculator_File", moved));
    EXPECT_FALSE(IsFileTypeRegistered(".qhc", "QHsoft_Calculator_File", exe));
    EXPECT_EQ(readBytes(otherEntry), "[Desktop Entry]\nName=other\nMimeType=application/x-qhc;\n");
}

// mimeapps.list: our entry becomes the default only where the user chose none.
TEST_F(StartupTest, AUsersOwnDefaultApplicationIsLeftAlone) {
    const QString mimeType = FileTypeFilesFor("QHsoft_Calculator_File").mimeType;
    const QString dataList = dataHome.filePath("applications/mimeapps.list");
    const QString configList = configHome.filePath("mimeapps.list");
    const QByteArray theirs =
        "[Default Applications]\n" + mimeType.toUtf8() + "=their-editor.desktop;\n";
    writeBytes(configList, theirs);
    // When the config list names the user's own default, it is kept, and no data list is created.
    // readBytes gives "<unreadable>" for a missing file.
    start({}, folder.filePath("qhCalc"));
    EXPECT_EQ(readBytes(configList), theirs);
    EXPECT_EQ(readBytes(dataList), "<unreadable>") << "no list of ours is made";

    QFile::remove(configList);
    QDir().mkpath(QFileInfo(dataList).absolutePath());
    // A data list that already names the user's default is also left unchanged.
    writeBytes(dataList, "[Added Associations]\ntext/plain=a.desktop;\n" + theirs);
    start({}, folder.filePath("moved/qhCalc"));
    EXPECT_EQ(readBytes(dataList), "[Added Associations]\ntext/plain=a.desktop;\n" + theirs);

    // With no default set, a Default Applications section naming our entry is appended after the
    // existing lines.
    writeBytes(dataList, "[Added Associations]\ntext/plain=a.desktop;\n");
    start({}, folder.filePath("qhCalc"));
    const QByteArray ours =
        "[Added Associations]\ntext/plain=a.desktop;\n[Default Applications]\n" +
        mimeType.toUtf8() + "=QHsoft_Calculator_File.desktop;\n";
    EXPECT_EQ(readBytes(dataList), ours) << "none set: ours is added, the rest kept";
    // Once our entry is the default, a start from another path leaves the list unchanged.
    start({}, folder.filePath("moved/qhCalc"));
    EXPECT_EQ(readBytes(dataList), ours) << "already ours: unchanged";
}

TEST_F(StartupTest, APackagedInstallationLeavesTheUserAssociationAlone) {
    const QString exe = folder.filePath("usr/bin/qhCalc");
    // The packaged entry sits in usr/share/applications, next to the usr/bin that holds the
    // executable.
    const QString packaged = folder.filePath("usr/share/applications/") + kPackagedDesktopEntry;
    QDir().mkpath(QFileInfo(packaged).absolutePath());
    writeBytes(packaged, "[Desktop Entry]\nExec=qhCalc %f\n");
    start({}, exe);
    const FileTypeFiles files = FileTypeFilesFor("QHsoft_Calculator_File");
    EXPECT_FALSE(QFile::exists(files.mimePackage));
    EXPECT_FALSE(QFile::exists(files.desktopEntry));
    // Once the packaged entry is gone, the next start registers in the user's folders.
    QFile::remove(packaged);
    start({}, exe);
    EXPECT_TRUE(QFile::exists(files.desktopEntry)) << "a copy without the package registers";
}

TEST_F(StartupTest, AnUnwritableDataFolderStillOpensTheCommandLineDocument) {
    const QString sheet = folder.filePath("a.qhc");
    ASSERT_EQ(qhc::WriteDocumentFile(sheet, {"2*3"}, kKey), QString());
    // A file where the data folder should be: nothing can be written below it.
    const QString blocked = folder.filePath("blocked");
    writeBytes(blocked, "x");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    const auto window = start({sheet}, folder.filePath("qhCalc"));
    EXPECT_EQ(text(*window), "2*3");
    // Registration fails without a message box, and the command-line document still opens.
    EXPECT_TRUE(ui.messages.isEmpty()) << "reported on standard error only";
}

// The program's path in the desktop entry: quoted, with the quoting's own
// escapes (\" \` \$ \\), then the value's (every backslash doubled), and %
// as %%; a path holding a control character is refused and nothing written.
struct ExecCase {
    const char* name;
    QString exePath;
    const char* exec; // the Exec line's command; null: refused
};

const ExecCase kExecCases[] = {
    {"Blank", "/opt/qh calc/qhCalc", R"("/opt/qh calc/qhCalc")"},
    {"DoubleQuote", "/opt/a\"b/qhCalc", R"("/opt/a\\"b/qhCalc")"},
    {"Dollar", "/opt/$HOME/qhCalc", R"("/opt/\\$HOME/qhCalc")"},
    {"Backtick", "/opt/`id`/qhCalc", R"("/opt/\\`id\\`/qhCalc")"},
    {"Backslash", "/opt/a\\b/qhCalc", R"("/opt/a\\\\b/qhCalc")"},
    {"Percent", "/opt/100%/qhCalc", R"("/opt/100%%/qhCalc")"},
    {"FieldCode", "/opt/%f/qhCalc", R"("/opt/%%f/qhCalc")"},
    {"SingleQuoteAndSemicolon", "/opt/it's;x/qhCalc", R"("/opt/it's;x/qhCalc")"},
    {"Chinese", "/opt/青禾/qhCalc", R"("/opt/青禾/qhCalc")"},
    {"Newline", "/opt/x\nExec=touch /tmp/owned\n/qhCalc", nullptr},
    {"Tab", "/opt/a\tb/qhCalc", nullptr},
    {"CarriageReturn", "/opt/a\rb/qhCalc", nullptr},
    {"Delete",
     "/opt/a\x7f"
     "b/qhCalc",
     nullptr},
    {"LineSeparator", QStringLiteral("/opt/a\u2028b/qhCalc"), nullptr},
};

void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the data home is redirected, because RegisterFileType is called directly here.
class DesktopEntryEscapingTest : public testing::TestWithParam<ExecCase> {
  protected:
    void SetUp() override {
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previousDataHome); }
    QTemporaryDir dataHome;
    QByteArray previousDataHome;
};

TEST_P(DesktopEntryEscapingTest, WritesOneExecLineOrNothing) {
    const ExecCase& c = GetParam();
    const FileTypeFiles files = FileTypeFilesFor("QHsoft_Calculator_File");
    const bool written =
        RegisterFileType(".qhc", "QHsoft_Calculator_File", "青禾计算器", c.exePath);
    // A refused path returns false, HoldsControlCharacter agrees that it holds a control
    // character, and the data home stays completely empty.
    if (!c.exec) {
        EXPECT_FALSE(written);
        EXPECT_TRUE(HoldsControlCharacter(c.exePath));
        EXPECT_EQ(QDir(dataHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{})
            << "nothing is written";
        return;
    }
    ASSERT_TRUE(written);
    EXPECT_EQ(DesktopExecCommand(c.exePath), QString::fromUtf8(c.exec));
    // Every line of the entry is one of ours: the path started none of its own.
    const QStringList lines = QString::fromUtf8(readBytes(files.desktopEntry)).split('\n');
    const QStringList keys = {
        "[Desktop Entry]", "Type=", "Name=", "Exec=", "Icon=", "MimeType=", "NoDisplay=", ""};
    for (const QString& line : lines)
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
            return key.isEmpty() ? line.isEmpty() : line.startsWith(key);
        })) << line;
    // There is exactly one Exec line, holding the escaped command followed by " %f".
    EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")),
              QStringList{"Exec=" + QString::fromUtf8(c.exec) + " %f"});
    EXPECT_TRUE(IsFileTypeRegistered(".qhc", "QHsoft_Calculator_File", c.exePath));
}

INSTANTIATE_TEST_SUITE_P(Paths, DesktopEntryEscapingTest, testing::ValuesIn(kExecCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
