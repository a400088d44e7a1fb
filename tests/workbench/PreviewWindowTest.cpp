// The print preview window: its frame, the zoom list and its entries, printing
// at once and closing; and the Print command of the main window that fills and
// shows it, down to a real print of a demo sheet into a PDF file.
#include "DemoSheets.h"
#include "MainWindowFixture.h"
#include "PagePaper.h"
#include "PreviewLayout.h"
#include "PrintedPdf.h"
#include "QHsoftPreview.h"
#include "RecordedText.h"
#include "U_Preview.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QPicture>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstring>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The preview window shown on the scripted desktop, with a sheet laid out.
class PreviewWindowTest : public ::testing::Test {
  protected:
    // The scripted desktop gets its default printer before the form is built, so the form starts
    // with a printer to print on. The 150 generated lines are enough to need more than one page,
    // which FrameAndControls checks. Waiting for the window to be exposed lets the preview's
    // geometry settle before any test reads the fitted zoom.
    void SetUp() override {
        ui.setDefaultPrinter(QStringLiteral("Office"));
        form = std::make_unique<TQHsoftPreviewForm>();
        QStringList sheet;
        for (int i = 0; i < 150; ++i)
            sheet << QStringLiteral("%1+1 '第%1行").arg(i);
        form->LayOutLines(sheet);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QComboBox* zoomList() const { return child<QComboBox>(*form, "drpZoom"); }
    TQHsoftPreview* preview() const { return child<TQHsoftPreview>(*form, "npvNicePreview"); }

    // Opens the zoom list and picks `entry` with the keyboard, as a user does.
    void chooseZoom(const QString& entry) {
        QComboBox* list = zoomList();
        const int row = list->findText(entry);
        ASSERT_GE(row, 0) << entry;
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(list->currentText(), entry);
    }
    // The fitted zoom is the preview's inner width, less the style's scroll bar extent and a
    // further 60 pixels, divided by the page width. For example, a contents width of 694, a
    // 16-pixel scroll bar and an 816-pixel page give (694 - 16 - 60) / 816 ≈ 0.757.
    double fittedZoom() const {
        const int scrollBar = preview()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return (preview()->contentsRect().width() - scrollBar - 60) /
               double(preview()->PageWidth());
    }

    // These scripted services are declared before the form, so the form is destroyed first while
    // the services still exist.
    testsupport::ScriptedUiServices ui;
    std::unique_ptr<TQHsoftPreviewForm> form;
};

TEST_F(PreviewWindowTest, FrameAndControls) {
    EXPECT_EQ(form->windowTitle(), "打印预览");
    EXPECT_EQ(form->size(), QSize(696, 480));
    EXPECT_EQ(child<QLabel>(*form, "lblZoom")->text(), "缩放");
    EXPECT_EQ(child<QPushButton>(*form, "btnPrintNow")->text(), "立即打印");
    EXPECT_EQ(child<QPushButton>(*form, "btnClose")->text(), "关闭");
    QStringList entries;
    for (int i = 0; i < zoomList()->count(); ++i)
        entries << zoomList()->itemText(i);
    EXPECT_EQ(entries, QStringList({"15%", "30%", "50%", "75%", "100%", "125%", "150%", "200%",
                                    "300%", "400%"}));
    EXPECT_EQ(zoomList()->maxVisibleItems(), 10) << "the open list shows every entry";
    EXPECT_EQ(zoomList()->currentText(), "100%");
    EXPECT_EQ(preview()->MouseMode(), PreviewMouseMode::Drag);
    EXPECT_TRUE(preview()->FitsPageWidth());
    // Page sizes are in pixels at 96 per inch. Letter (8.5 × 11 in) gives 816 × 1056, and A4 (210
    // × 297 mm) gives 794 × 1123 after rounding.
    EXPECT_EQ(preview()->PageSize(),
              PagePixels(PaperInches(LocalePaper(QLocale::system())), 96, 96))
        << "no paper size to ask: the locale's paper";
    EXPECT_GT(preview()->PageCount(), 1);
    const QRect previewArea = preview()->geometry();
    EXPECT_EQ(previewArea.bottom(), form->height() - 1) << "the preview fills the window below";
    EXPECT_EQ(previewArea.width(), form->width());
}

// Regression: the first showing scrolled the view to the last page.
TEST_F(PreviewWindowTest, OpensAtTheTopOfTheFirstPage) {
    EXPECT_EQ(preview()->verticalScrollBar()->value(), 0);
    // At scroll value 0, the first page's top sits 30 pixels into the view. The same figure is
    // checked again after the second layout.
    EXPECT_EQ(preview()->PageRectInView(0).top(), 30);
    // The view is scrolled to the bottom, then hidden, given a one-line sheet and shown again.
    // Only a reset on layout or on showing can bring the scroll value back to 0.
    preview()->verticalScrollBar()->setValue(preview()->verticalScrollBar()->maximum());
    form->hide();
    form->LayOutLines({QStringLiteral("1+1")});
    form->show();
    EXPECT_EQ(preview()->verticalScrollBar()->value(), 0) << "a new sheet starts at its top";
    EXPECT_EQ(preview()->PageRectInView(0).top(), 30);
}

TEST_F(PreviewWindowTest, TakesThePaperOfTheDefaultPrinterWhenCreated) {
    // The paper is given in inches. 210 / 25.4 × 96 ≈ 793.7 rounds to 794, and 297 / 25.4 × 96 ≈
    // 1122.5 rounds to 1123. The size is read when a form is constructed, which is why a new form
    // is built here.
    ui.setDefaultPaperSize(QSizeF(210 / 25.4, 297 / 25.4));
    TQHsoftPreviewForm a4;
    EXPECT_EQ(child<TQHsoftPreview>(a4, "npvNicePreview")->PageSize(), QSize(794, 1123));
}

struct ZoomEntryCase {
    const char* entry;
    double factor; // 0: the fitted width
};

class PreviewZoomEntryTest : public PreviewWindowTest,
                             public ::testing::WithParamInterface<ZoomEntryCase> {};

TEST_P(PreviewZoomEntryTest, SetsItsFactorAndEndsInDragMode) {
    chooseZoom(GetParam().entry);
    // The "100%" entry is checked as fit-to-width, not as a factor of 1.0.
    if (GetParam().factor == 0) {
        EXPECT_TRUE(preview()->FitsPageWidth());
        EXPECT_DOUBLE_EQ(preview()->Zoom(), fittedZoom());
    } else {
        EXPECT_FALSE(preview()->FitsPageWidth());
        EXPECT_DOUBLE_EQ(preview()->Zoom(), GetParam().factor);
    }
    EXPECT_EQ(preview()->MouseMode(), PreviewMouseMode::Drag);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PreviewZoomEntryTest,
    ::testing::Values(ZoomEntryCase{"15%", 0.15}, ZoomEntryCase{"30%", 0.3},
                      ZoomEntryCase{"50%", 0.5}, ZoomEntryCase{"75%", 0.75},
                      ZoomEntryCase{"100%", 0}, ZoomEntryCase{"125%", 1.25},
                      ZoomEntryCase{"150%", 1.5}, ZoomEntryCase{"200%", 2},
                      ZoomEntryCase{"300%", 3}, ZoomEntryCase{"400%", 4}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the trailing '%' is cut
        // off: "15%" becomes "Entry15".
        return "Entry" + std::string(info.param.entry).substr(0, std::strlen(info.param.entry) - 1);
    });

TEST_F(PreviewWindowTest, FourHundredThenHundredReturnsToTheFittedWidth) {
    // The zoom and page width are captured while the preview is still in its starting fit-to-width
    // mode. This is the state that "100%" must return to after 400%.
    const double fitted = preview()->Zoom();
    const int pageWidth = preview()->PageRectInView(0).width();
    chooseZoom(QStringLiteral("400%"));
    EXPECT_DOUBLE_EQ(preview()->Zoom(), 4.0);
    chooseZoom(QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(preview()->Zoom(), fitted);
    EXPECT_EQ(preview()->PageRectInView(0).width(), pageWidth);
    // Fit mode follows the window's size. After the resize, fittedZoom() works the factor out
    // again from the new contents width.
    form->resize(900, 600);
    EXPECT_DOUBLE_EQ(preview()->Zoom(), fittedZoom()) << "and fits again when resized";
}

TEST_F(PreviewWindowTest, TheSameEntryTwiceChangesNothing) {
    // "100%" is in the list so that picking fit mode again also counts. The view is scrolled to a
    // third of its range, so that a reset to the top would show up as a changed scroll value and a
    // moved page 1.
    for (const char* entry : {"200%", "50%", "100%"}) {
        chooseZoom(QString::fromLatin1(entry));
        preview()->verticalScrollBar()->setValue(preview()->verticalScrollBar()->maximum() / 3);
        const double zoom = preview()->Zoom();
        const int scrolled = preview()->verticalScrollBar()->value();
        const QRect page = preview()->PageRectInView(1);
        chooseZoom(QString::fromLatin1(entry));
        EXPECT_DOUBLE_EQ(preview()->Zoom(), zoom) << entry;
        EXPECT_EQ(preview()->verticalScrollBar()->value(), scrolled) << entry;
        EXPECT_EQ(preview()->PageRectInView(1), page) << entry;
    }
}

TEST_F(PreviewWindowTest, EveryShowingStartsAtTheFittedWidth) {
    // A zoom chosen in one showing does not carry over. Hiding and showing resets the list to
    // "100%" and the preview to fit mode.
    chooseZoom(QStringLiteral("300%"));
    form->hide();
    form->show();
    EXPECT_EQ(zoomList()->currentText(), "100%");
    EXPECT_TRUE(preview()->FitsPageWidth());
    EXPECT_DOUBLE_EQ(preview()->Zoom(), fittedZoom());
}

TEST_F(PreviewWindowTest, PrintNowPrintsEveryPageAndTheWindowStaysOpen) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    // The next print job is sent to this PDF path. printedPdfs records each file that a job wrote.
    ui.answerPrintToPdf(pdf);
    QTest::mouseClick(child<QPushButton>(*form, "btnPrintNow"), Qt::LeftButton);
    EXPECT_EQ(ui.printedPdfs, QStringList{pdf});
    EXPECT_EQ(testsupport::PdfPageCount(pdf), preview()->PageCount());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
}

struct PrintFailureCase {
    const char* name;
    // An empty name means the scripted desktop reports no default printer.
    const char* printer;   // the default printer when 立即打印 is pressed
    const char* pdfFolder; // where its job goes; empty: no job is started
    const char* message;
};

class PrintFailureTest : public PreviewWindowTest,
                         public ::testing::WithParamInterface<PrintFailureCase> {};

TEST_P(PrintFailureTest, IsReportedWithItsReason) {
    ui.setDefaultPrinter(QString::fromUtf8(GetParam().printer));
    // A job is scripted only when the folder string is non-empty. With no answer, no job is
    // started.
    if (*GetParam().pdfFolder)
        ui.answerPrintToPdf(QString::fromUtf8(GetParam().pdfFolder) + QStringLiteral("/job.pdf"));
    QTest::mouseClick(child<QPushButton>(*form, "btnPrintNow"), Qt::LeftButton);
    // Exactly one message is expected. It carries the program's caption and a Critical icon, and
    // the preview stays open so the user can try again.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFailureTest,
                         ::testing::Values(
                             // the printer went away after the preview opened
                             PrintFailureCase{"NoPrinterLeft", "", "",
                                              "打印失败!\n没有找到打印机。"},
                             PrintFailureCase{"JobCannotStart", "Office", "/nonexistent-folder",
                                              "打印失败!\n打印机“Office”不能开始打印作业。"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: the pages were laid out once on the paper known at start-up and
// stretched onto whatever paper the job had (45 Letter lines onto A4).
TEST_F(PreviewWindowTest, LaysThePagesOutAgainOnTheJobsPaper) {
    // The sheet is laid out again after SetPaper so that the starting layout is the Letter one.
    // The print that follows must then replace it.
    preview()->SetPaper(QPageSize(QPageSize::Letter));
    QStringList sheet;
    for (int i = 0; i < 150; ++i)
        sheet << QStringLiteral("%1+1 '第%1行").arg(i);
    form->LayOutLines(sheet);
    ASSERT_EQ(preview()->PageSize(), QSize(816, 1056)) << "laid out on Letter";
    const int letterPages = preview()->PageCount();

    // The printer's paper changes only after the layout. The print must lay the pages out again on
    // A4 rather than stretch the Letter pages onto it.
    ui.setDefaultPaperSize(QSizeF(210 / 25.4, 297 / 25.4)); // the printer now has A4
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("a4.pdf"));
    ui.answerPrintToPdf(pdf);
    QTest::mouseClick(child<QPushButton>(*form, "btnPrintNow"), Qt::LeftButton);
    ASSERT_TRUE(ui.messages.isEmpty());

    EXPECT_EQ(preview()->PageSize(), QSize(794, 1123)) << "the open preview shows A4 pages";
    QPicture measure;
    // The line height is measured against a QPicture, the same kind of device the pages are
    // recorded on. This matches the metrics the layout used, not those of the screen.
    const int lineHeight = PreviewLineHeight(
        QFontMetrics(PreviewPrintFont(), &measure).size(0, QStringLiteral("9大Ag")).height());
    // For example, with a line height of 20, (1123 - 192) / 20 gives 46 lines per page. 150 lines
    // then take (150 + 45) / 46 = 4 pages, which is the rounded-up division.
    const int perPage = (1123 - 192) / lineHeight;
    EXPECT_EQ(preview()->PageCount(), (150 + perPage - 1) / perPage);
    EXPECT_LT(preview()->PageCount(), letterPages + 1);
    EXPECT_EQ(testsupport::PdfPageCount(pdf), preview()->PageCount());
    EXPECT_TRUE(testsupport::PdfInfoField(pdf, QStringLiteral("Page size")).contains("A4"));
    // Reading back page 1 of the PDF shows that the job printed the A4 layout. The first page
    // holds exactly the first perPage lines of the sheet.
    EXPECT_EQ(testsupport::PdfTextLines(pdf, 1), sheet.mid(0, perPage))
        << "an A4 page holds the lines an A4 layout gives it";
}

TEST_F(PreviewWindowTest, CloseClosesTheWindow) {
    QTest::mouseClick(child<QPushButton>(*form, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// ---- the Print command ----

class PrintCommandTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The preview dialog is one of the companion windows, and the Print command needs it.
        // IsAvailableOnceThereIsAPreviewWindow shows the command turned off when the dialog is
        // left out.
        window->SetCompanionWindows({&startup, &about, &donate, &preview});
    }
    TQHsoftPreview* component() const { return child<TQHsoftPreview>(preview, "npvNicePreview"); }
};

TEST_F(PrintCommandTest, IsAvailableOnceThereIsAPreviewWindow) {
    EXPECT_TRUE(action("mmiPrint")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("tbnPrint")->isEnabled());
    // Setting the companions again without the preview turns off both the menu item and the
    // toolbar button.
    window->SetCompanionWindows({&startup, &about, &donate});
    EXPECT_FALSE(action("mmiPrint")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("tbnPrint")->isEnabled());
}

struct RefusalCase {
    const char* name;
    // This is the editor's content. A blank list is an empty sheet.
    QStringList sheet;
    const char* printer;
    const char* message;
};

class PrintRefusalTest : public PrintCommandTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintRefusalTest, WarnsAndShowsNoPreview) {
    ui.setDefaultPrinter(QString::fromUtf8(GetParam().printer));
    // Only the checks come before the preview here. The expected cases show that an empty sheet is
    // reported even with no printer, so the emptiness check wins over the printer check.
    setSheet(GetParam().sheet);
    action("mmiPrint")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    // A refusal opens no modal window and lays nothing out, so the preview component keeps zero
    // pages.
    EXPECT_TRUE(ui.modalWindows.isEmpty());
    EXPECT_EQ(component()->PageCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRefusalTest,
    ::testing::Values(RefusalCase{"EmptySheet", {}, "Office", "表达式编辑器内容为空，不能打印!"},
                      RefusalCase{"OnlyBlanksAndLineBreaks",
                                  {"  ", "\t", "", " "},
                                  "Office",
                                  "表达式编辑器内容为空，不能打印!"},
                      RefusalCase{
                          "EmptySheetWithoutPrinter", {}, "", "表达式编辑器内容为空，不能打印!"},
                      RefusalCase{"NoPrinter", {"1+2"}, "", "没有找到打印机!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintCommandTest, LaysTheSheetOutAndShowsThePreviewModally) {
    ui.setDefaultPrinter(QStringLiteral("Office"));
    // The blank lines before and after the text draw nothing, so LinesOnPage finds a single line.
    // The two leading spaces must come through exactly as typed.
    setSheet({QString(), QStringLiteral("  1+2 '三"), QString()});
    action("mmiPrint")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.modalWindows, QList<QDialog*>{&preview});
    ASSERT_EQ(component()->PageCount(), 1);
    // The recorded page is replayed onto a text-recording device. Each baseline becomes one line
    // of text.
    const auto lines = testsupport::LinesOnPage(component()->Page(0), component()->PageSize());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "  1+2 '三") << "the editor's characters unchanged";
}

TEST_F(PrintCommandTest, ToolbarButtonAndShortcutRunTheCommand) {
    ui.setDefaultPrinter(QStringLiteral("Office"));
    setSheet({QStringLiteral("1+2")});
    QTest::mouseClick(control<QToolButton>("tbnPrint"), Qt::LeftButton);
    // The editor is given focus before Ctrl+P so the key press goes to the main window's shortcut.
    // Each run of the command records one modal showing, which makes two entries for the two runs.
    editor()->setFocus();
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ui.modalWindows, (QList<QDialog*>{&preview, &preview}));
}

// The whole way: a demo sheet from the Help menu, the Print command, "立即打印",
// and the PDF the job wrote.
TEST_F(PrintCommandTest, PrintsTheDemoSheetIntoAPdfWithItsText) {
    ui.setDefaultPrinter(QStringLiteral("Office"));
    // Letter paper gives 816 × 1056 pixel pages at 96 per inch. PageHeight() below is 1056.
    ui.setDefaultPaperSize(QSizeF(8.5, 11));
    action("mmiDemo2")->trigger();
    ASSERT_EQ(editor()->toPlainText(), DemoOperatorsSheet().join('\n'));
    action("mmiPrint")->trigger();
    ASSERT_EQ(ui.modalWindows, QList<QDialog*>{&preview});

    const QStringList& sheet = DemoOperatorsSheet();
    QPicture page;
    const int lineHeight = PreviewLineHeight(
        QFontMetrics(PreviewPrintFont(), &page).size(0, QStringLiteral("9大Ag")).height());
    // 192 pixels of each page hold no sheet lines. The page count is the sheet's line count
    // divided by this figure, rounded up.
    const int linesPerPage = (component()->PageHeight() - 192) / lineHeight;
    EXPECT_EQ(component()->PageCount(),
              (static_cast<int>(sheet.size()) + linesPerPage - 1) / linesPerPage);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("demo.pdf"));
    ui.answerPrintToPdf(pdf);
    // The dialog is shown again before its button is clicked, so the click reaches a visible
    // window.
    preview.show();
    QTest::mouseClick(child<QPushButton>(preview, "btnPrintNow"), Qt::LeftButton);
    ASSERT_EQ(ui.printedPdfs, QStringList{pdf});
    EXPECT_EQ(testsupport::PdfPageCount(pdf), component()->PageCount());
    // After a good print, the status bar shows the page count and the printer's name.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("已发送 %1 页到打印机 Office").arg(component()->PageCount()));

    // The PDF's text is the sheet's, character for character (no radical in
    // the place of an ideograph drawn with the same glyph).
    EXPECT_EQ(testsupport::PdfTextLines(pdf), testsupport::ComparableLines(sheet));
}

} // namespace
