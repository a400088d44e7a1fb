// "导出PDF(&D)…" in the File menu and "导出PDF" in the print preview: the
// sheet's pages written to a chosen PDF file, with or without a printer.
#include "PdfExport.h"
#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "PagePaper.h"
#include "PrintedPdf.h"
#include "QHsoftPreview.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Tests the PDF export command through the main window fixture. Each case first scripts the
// desktop services in `ui`: the file name to answer, the message answer, and the default printer
// and its paper. It then triggers the action and checks the recorded dialogs and messages, the
// written file's text and page size, and the status bar line. The answers must be scripted before
// `trigger()`, because the command asks for them during that call. `kSheet` is the three-line
// input most cases use, and its lines come back from the PDF unchanged, comments included.
const QStringList kSheet = {
    QStringLiteral("行一用面长页 '第一行"),
    QStringLiteral("1390 'CPU"),
    QStringLiteral("+1090 '主板"),
};

class ExportPdfTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Registers the fixture's companion windows with the main window, `preview` among them;
        // the preview-button test triggers `mmiPrint` and then works on that same `preview`
        // object.
        window->SetCompanionWindows({&startup, &about, &donate, &preview});
    }
    // Every file name resolves inside the temporary folder, so each test writes into a fresh
    // directory that `QTemporaryDir` deletes with the fixture.
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // An empty string here means the command reported nothing, which the cancel and failure cases
    // rely on.
    QString statusLine() const { return window->statusBar()->currentMessage(); }

    QTemporaryDir folder;
};

TEST_F(ExportPdfTest, IsAFileMenuCommandAfterPrint) {
    QAction* command = action("mmiExportPdf");
    EXPECT_EQ(command->text(), "导出PDF(&D)…");
    EXPECT_TRUE(command->isEnabled());
    const QList<QAction*> file = control<QMenu>("mmiRootFile")->actions();
    // `indexOf` gives -1 when Print is missing; the assertion stops before `value(print + 1)`
    // would compare against entry 0.
    const qsizetype print = file.indexOf(action("mmiPrint"));
    ASSERT_GE(print, 0);
    EXPECT_EQ(file.value(print + 1), command);
}

// No printer installed: the pages go on the locale's paper.
TEST_F(ExportPdfTest, WritesTheSheetsPagesWithoutAPrinter) {
    setSheet(kSheet);
    // The answer has no extension, and the check below expects "sheet.pdf", so the command appends
    // ".pdf".
    ui.answerFileName(path("sheet"));
    action("mmiExportPdf")->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].caption, "导出PDF");
    // The proposed name is "QHsoft.pdf" because the window has no document name;
    // `ProposedPdfName(QString())` gives exactly that.
    EXPECT_EQ(ui.fileDialogs[0].dir, "QHsoft.pdf");
    EXPECT_TRUE(ui.messages.isEmpty());
    const QString pdf = path("sheet.pdf"); // the extension added
    EXPECT_EQ(testsupport::PdfTextLines(pdf), kSheet);
    // Without a printer the expected paper follows the system locale: Letter where `LocalePaper`
    // picks it (United States), A4 otherwise.
    const bool letter = LocalePaper(QLocale::system()).id() == QPageSize::Letter;
    EXPECT_TRUE(testsupport::PdfInfoField(pdf, QStringLiteral("Page size"))
                    .contains(QLatin1String(letter ? "letter" : "A4")));
    // Three short lines fit on one page, hence "1 页"; the path is shown with native separators.
    EXPECT_EQ(statusLine(), QStringLiteral("已导出 1 页到 ") + QDir::toNativeSeparators(pdf));
    EXPECT_TRUE(ui.modalWindows.isEmpty()) << "no preview in between";
}

TEST_F(ExportPdfTest, TakesTheDefaultPrintersPaper) {
    ui.setDefaultPrinter(QStringLiteral("Office"));
    // 8.5 by 11 inches is Letter, so the export takes the printer's paper rather than the
    // locale's.
    ui.setDefaultPaperSize(QSizeF(8.5, 11));
    setSheet(kSheet);
    ui.answerFileName(path("letter.pdf"));
    action("mmiExportPdf")->trigger();
    EXPECT_TRUE(testsupport::PdfInfoField(path("letter.pdf"), QStringLiteral("Page size"))
                    .contains(QLatin1String("letter")));
}

struct OverwriteCase {
    const char* name;
    MsgResult answer;
    bool replaced;
};

class ExportOverwriteTest : public ExportPdfTest,
                            public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(ExportOverwriteTest, AsksBeforeReplacingAFile) {
    const QString pdf = path("old.pdf");
    // A file already exists at the answered name, so the overwrite question must come up.
    testsupport::writeBytes(pdf, "old contents");
    setSheet(kSheet);
    ui.answerFileName(pdf);
    ui.answerMessage(GetParam().answer);
    // A No reopens the file dialog, so a second answer is queued; its empty name cancels that
    // dialog.
    if (GetParam().answer == MsgResult::No)
        ui.answerFileName(QString()); // the dialog again: cancelled
    action("mmiExportPdf")->trigger();
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("文件已经存在,你确定要覆盖文件[") + pdf + QStringLiteral("]吗?"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    // On Yes the old bytes are replaced by the sheet; on No they stay byte for byte and no status
    // message appears.
    if (GetParam().replaced) {
        EXPECT_EQ(testsupport::PdfTextLines(pdf), kSheet);
    } else {
        EXPECT_EQ(testsupport::readBytes(pdf), QByteArray("old contents"));
        EXPECT_EQ(statusLine(), QString());
    }
}

// The name lambda turns each case's name into the test's suffix, e.g.
// `Answers/ExportOverwriteTest.AsksBeforeReplacingAFile/No`.
INSTANTIATE_TEST_SUITE_P(Answers, ExportOverwriteTest,
                         ::testing::Values(OverwriteCase{"Yes", MsgResult::Yes, true},
                                           OverwriteCase{"No", MsgResult::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportPdfTest, ACancelledDialogWritesNothing) {
    setSheet(kSheet);
    ui.answerFileName(QString());
    action("mmiExportPdf")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    // An empty folder shows that not even a partial file was written.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(statusLine(), QString());
}

TEST_F(ExportPdfTest, AnEmptySheetIsRefusedWithoutADialog) {
    // Lines of only spaces and empty lines count as an empty sheet, so the warning comes before
    // any file dialog.
    setSheet({QStringLiteral("  "), QString()});
    action("mmiExportPdf")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "表达式编辑器内容为空，不能打印!");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
}

TEST_F(ExportPdfTest, AFileThatCannotBeWrittenIsReported) {
    setSheet(kSheet);
    // The folder does not exist, so creating the file fails and the error is shown as a critical
    // message.
    ui.answerFileName(QStringLiteral("/nonexistent-folder/sheet.pdf"));
    action("mmiExportPdf")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    // Only the start is compared because more text may follow; the full text is printed if the
    // check fails.
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cannot create file \"/nonexistent-folder/sheet.pdf\".")))
        << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(statusLine(), QString());
}

TEST(ProposedPdfName, IsTheDocumentsNameWithPdf) {
    EXPECT_EQ(ProposedPdfName(QString()), "QHsoft.pdf");
    // Only the last suffix is replaced: "账目.v2.qhc" becomes "账目.v2.pdf", and an empty name gives
    // "QHsoft.pdf".
    EXPECT_EQ(ProposedPdfName(QStringLiteral("/home/li/账目.v2.qhc")), "/home/li/账目.v2.pdf");
}

// The preview's button writes the pages the preview shows, on its paper.
TEST_F(ExportPdfTest, ThePreviewsButtonWritesThePagesItShows) {
    ui.setDefaultPrinter(QStringLiteral("Office"));
    QStringList sheet;
    // A hundred lines fill more than one page, so the page count in the status line is not
    // trivially 1.
    for (int i = 0; i < 100; ++i)
        sheet << QStringLiteral("%1*2 '第%1行").arg(i);
    setSheet(sheet);
    action("mmiPrint")->trigger();
    auto* component = child<TQHsoftPreview>(preview, "npvNicePreview");
    // The paper is set on the component itself, and the PDF must follow it: its pages and the
    // reported count both come from `component->PageCount()`.
    component->SetPaper(QPageSize(QPageSize::Letter));
    preview.LayOutLines(sheet);
    preview.show();
    QPushButton* button = child<QPushButton>(preview, "btnExportPdf");
    EXPECT_EQ(button->text(), "导出PDF");
    ui.answerFileName(path("preview.pdf"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(testsupport::PdfPageCount(path("preview.pdf")), component->PageCount());
    EXPECT_EQ(testsupport::PdfTextLines(path("preview.pdf")), sheet);
    EXPECT_TRUE(testsupport::PdfInfoField(path("preview.pdf"), QStringLiteral("Page size"))
                    .contains(QLatin1String("letter")));
    EXPECT_EQ(statusLine(), QStringLiteral("已导出 %1 页到 ").arg(component->PageCount()) +
                                QDir::toNativeSeparators(path("preview.pdf")));
    // Export from the preview leaves the preview open, unlike a modal flow that would close it.
    EXPECT_TRUE(preview.isVisible()) << "the preview stays open";
}

} // namespace
