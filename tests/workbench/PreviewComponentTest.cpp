// The preview component: page size from the printer, pages, zoom and its
// rules, the pages' places in the view, scrolling and clicking, black text on
// white pages under a dark skin, and printing to a PDF file.
#include "PagePaper.h"
#include "PreviewLayout.h"
#include "PrintedPdf.h"
#include "QHsoftPreview.h"
#include "QStringPrinting.h"
#include "RecordedText.h"
#include "ScriptedUiServices.h"
#include "SkinEngine.h"

#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A shown component on the scripted desktop, with the default printer's page.
class PreviewComponentTest : public ::testing::Test {
  protected:
    // Tests `TQHsoftPreview`, a widget that records drawn pages, lays them out in a scrolled view
    // at a zoom factor, and prints them. The fixture shows a 600 by 400 component on Letter paper,
    // with a scripted default printer. `addPages` fills it through `BeginPage` and `EndPage`, the
    // same calls the layout code uses. `fittedZoom` recomputes the fit-width factor from the
    // viewport, so tests can compare the component's zoom against it after a resize. Parameterised
    // suites cover paper sizes from the printer, the locale's paper, and the zoom range. Later
    // cases grab the viewport to check colours, and print into temporary PDF files that are read
    // back with text tools.
    void SetUp() override {
        ui.setDefaultPrinter(QStringLiteral("Office"));
        preview.SetPaper(QPageSize(QPageSize::Letter));
        preview.resize(600, 400);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }

    // Pages each holding one line, its number.
    void addPages(int count) {
        // Only one `EndPage` is needed after the loop, because each `BeginPage` ends the page
        // still open, as `BeginAndEndPageAppendPagesThatClearRemoves` shows.
        for (int i = 0; i < count; ++i)
            preview.BeginPage().drawText(96, 110, QStringLiteral("page %1").arg(i + 1));
        preview.EndPage();
    }
    double fittedZoom() const {
        const int scrollBar = preview.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Two 30-pixel gaps flank the page, hence the 60. For example, a 600-pixel contents width
        // with a 15-pixel bar and an 816-pixel page gives (600-15-60)/816 ≈ 0.643.
        return (preview.contentsRect().width() - scrollBar - 60) / double(preview.PageWidth());
    }
    QPoint pageCentre(int index) const { return preview.PageRectInView(index).center(); }

    // `ui` is declared before `preview`, so the scripted services are constructed first and
    // destroyed last.
    testsupport::ScriptedUiServices ui;
    TQHsoftPreview preview;
};

struct PaperCase {
    const char* name;
    // `std::nullopt` means no printer answers; `pixels` left invalid means the expected size is
    // computed from the locale's paper.
    std::optional<QSizeF> inches;
    QSize pixels;
};

class PreviewPageSizeTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PreviewPageSizeTest, IsThePrintersPaperInScreenPixels) {
    // This test builds its own services and component, so the paper is scripted before the
    // component exists.
    testsupport::ScriptedUiServices ui;
    ui.setDefaultPaperSize(GetParam().inches);
    TQHsoftPreview preview;
    // The pixel sizes below assume 96 dots per inch; these assertions stop the comparison on a
    // screen with another density.
    ASSERT_EQ(preview.logicalDpiX(), 96);
    ASSERT_EQ(preview.logicalDpiY(), 96);
    preview.UpdatePageSizeFromPrinter();
    const QSize expected = GetParam().pixels.isValid()
                               ? GetParam().pixels
                               : PagePixels(PaperInches(LocalePaper(QLocale::system())), 96, 96);
    EXPECT_EQ(preview.PageSize(), expected);
}

// At 96 dpi: Letter is 8.5×96 = 816 by 11×96 = 1056; A4 is 210/25.4×96 ≈ 793.7 → 794 by 1122.5 →
// 1123; Legal is 14×96 = 1344 high. A zero-sized paper is treated like no printer.
INSTANTIATE_TEST_SUITE_P(
    Papers, PreviewPageSizeTest,
    ::testing::Values(PaperCase{"Letter", QSizeF(8.5, 11), QSize(816, 1056)},
                      PaperCase{"A4", QSizeF(210 / 25.4, 297 / 25.4), QSize(794, 1123)},
                      PaperCase{"Legal", QSizeF(8.5, 14), QSize(816, 1344)},
                      PaperCase{"NoPrinterToAskGivesTheLocalesPaper", std::nullopt, QSize()},
                      PaperCase{"AnEmptyPaperGivesTheLocalesPaper", QSizeF(0, 0), QSize()}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocalePaperCase {
    const char* name;
    QLocale locale;
    QPageSize::PageSizeId paper;
};

class LocalePaperTest : public ::testing::TestWithParam<LocalePaperCase> {};

// Of these locales, only the United States gets Letter.
TEST_P(LocalePaperTest, IsLetterOnlyWhereUsUnitsAreUsed) {
    EXPECT_EQ(LocalePaper(GetParam().locale).id(), GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalePaperTest,
    ::testing::Values(
        LocalePaperCase{"China", QLocale(QLocale::Chinese, QLocale::China), QPageSize::A4},
        LocalePaperCase{"Germany", QLocale(QLocale::German, QLocale::Germany), QPageSize::A4},
        LocalePaperCase{"Britain", QLocale(QLocale::English, QLocale::UnitedKingdom),
                        QPageSize::A4},
        LocalePaperCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates),
                        QPageSize::Letter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewComponentTest, MarginsAreOneInch) {
    // 96 pixels is one inch at the 96-dpi page resolution.
    EXPECT_EQ(preview.MarginLeft(), 96);
    EXPECT_EQ(preview.MarginTop(), 96);
    EXPECT_EQ(preview.MarginRight(), 96);
    EXPECT_EQ(preview.MarginBottom(), 96);
    EXPECT_EQ(preview.Title, "Printing ...");
}

TEST_F(PreviewComponentTest, BeginAndEndPageAppendPagesThatClearRemoves) {
    EXPECT_EQ(preview.PageCount(), 0);
    QPainter& page = preview.BeginPage();
    EXPECT_TRUE(page.isActive());
    page.drawText(96, 110, QStringLiteral("第一页"));
    // The open page is not yet counted; only `EndPage` appends it.
    EXPECT_EQ(preview.PageCount(), 0) << "a page counts once it has ended";
    preview.EndPage();
    ASSERT_EQ(preview.PageCount(), 1);
    const auto lines = testsupport::LinesOnPage(preview.Page(0), preview.PageSize());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "第一页");

    preview.BeginPage();
    preview.BeginPage(); // begins the next page after ending the open one
    preview.EndPage();
    preview.EndPage(); // nothing open: nothing happens
    // One page from before, plus the page ended by the second `BeginPage`, plus the one ended
    // after it, makes 3; the extra `EndPage` adds none.
    EXPECT_EQ(preview.PageCount(), 3);

    preview.Clear();
    EXPECT_EQ(preview.PageCount(), 0);
    // `Clear` also drops the page mark, back to -1.
    EXPECT_EQ(preview.SelectedPage(), -1);
}

TEST_F(PreviewComponentTest, StartsFittedToTheWidthAndStaysFittedOnResize) {
    EXPECT_TRUE(preview.FitsPageWidth());
    EXPECT_DOUBLE_EQ(preview.Zoom(), fittedZoom());
    addPages(2);
    EXPECT_EQ(preview.PageRectInView(0).width(), qRound(preview.PageWidth() * fittedZoom()));
    // The first page starts one 30-pixel gap from the left edge.
    EXPECT_EQ(preview.PageRectInView(0).left(), 30);

    preview.resize(900, 500);
    EXPECT_DOUBLE_EQ(preview.Zoom(), fittedZoom());
    // At 900 pixels wide the fitted factor is about (900 − bar − 60)/816, close to 1.
    EXPECT_GT(preview.Zoom(), 0.9);
    // `QRect::bottom()` is `top + height - 1`, hence the `- 1` when measuring the gap.
    EXPECT_EQ(preview.PageRectInView(1).top() - preview.PageRectInView(0).bottom() - 1, 30)
        << "fitted pages stand one below the other, 30 pixels apart";
}

TEST_F(PreviewComponentTest, AFixedFactorStaysAsSetOnResize) {
    preview.SetZoom(2.0);
    EXPECT_FALSE(preview.FitsPageWidth());
    preview.resize(800, 500);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 2.0);
    preview.FitPageWidth();
    EXPECT_DOUBLE_EQ(preview.Zoom(), fittedZoom());
}

struct ZoomRuleCase {
    const char* name;
    double factor;
    double result; // the factor in force after, starting from 1.5
};

class PreviewZoomRuleTest : public PreviewComponentTest,
                            public ::testing::WithParamInterface<ZoomRuleCase> {};

// Only factors strictly between 0.1 and 5 are taken; anything else, both bounds included, leaves
// 1.5 in force.
TEST_P(PreviewZoomRuleTest, SetsOnlyFactorsInsideTheRange) {
    preview.SetZoom(1.5);
    ASSERT_DOUBLE_EQ(preview.Zoom(), 1.5);
    preview.SetZoom(GetParam().factor);
    EXPECT_DOUBLE_EQ(preview.Zoom(), GetParam().result);
    // `FitsPageWidth` is false even for ignored factors, because the valid 1.5 already left fit
    // mode.
    EXPECT_FALSE(preview.FitsPageWidth());
}

INSTANTIATE_TEST_SUITE_P(Factors, PreviewZoomRuleTest,
                         ::testing::Values(ZoomRuleCase{"Smallest", 0.15, 0.15},
                                           ZoomRuleCase{"JustAboveTheLowerBound", 0.11, 0.11},
                                           ZoomRuleCase{"LowerBoundIgnored", 0.1, 1.5},
                                           ZoomRuleCase{"BelowIgnored", 0.05, 1.5},
                                           ZoomRuleCase{"ZeroIgnored", 0.0, 1.5},
                                           ZoomRuleCase{"NegativeIgnored", -2.0, 1.5},
                                           ZoomRuleCase{"JustBelowTheUpperBound", 4.99, 4.99},
                                           ZoomRuleCase{"UpperBoundIgnored", 5.0, 1.5},
                                           ZoomRuleCase{"AboveIgnored", 8.0, 1.5},
                                           ZoomRuleCase{"TheSameFactor", 1.5, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewComponentTest, AnIgnoredFactorKeepsTheFitWidthMode) {
    // 7.0 is out of range, so the call changes nothing, not even the mode.
    preview.SetZoom(7.0);
    EXPECT_TRUE(preview.FitsPageWidth());
}

TEST_F(PreviewComponentTest, ZoomMouseModesLeaveTheFitWidthModeForAFixedFactor) {
    // Each zoom mode freezes the current fitted factor as a fixed one, so a later resize keeps it.
    for (PreviewMouseMode mode : {PreviewMouseMode::ZoomIn, PreviewMouseMode::ZoomOut}) {
        preview.FitPageWidth();
        const double fitted = preview.Zoom();
        preview.SetMouseMode(mode);
        EXPECT_FALSE(preview.FitsPageWidth());
        EXPECT_DOUBLE_EQ(preview.Zoom(), fitted) << "the factor itself stays";
        preview.resize(preview.width() + 50, preview.height());
        EXPECT_DOUBLE_EQ(preview.Zoom(), fitted) << "and stays on resize";
    }
    preview.SetMouseMode(PreviewMouseMode::Drag);
    EXPECT_FALSE(preview.FitsPageWidth()) << "drag mode does not bring it back";
}

TEST_F(PreviewComponentTest, AClickInAZoomModeZoomsOneStep) {
    addPages(1);
    preview.SetZoom(1.0);
    preview.SetMouseMode(PreviewMouseMode::ZoomIn);
    // Clicking on a page in zoom mode moves the factor one step, 1.0 to 1.25, and the zoom-out
    // click brings it back to 1.0.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pageCentre(0));
    EXPECT_DOUBLE_EQ(preview.Zoom(), 1.25);
    preview.SetMouseMode(PreviewMouseMode::ZoomOut);
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pageCentre(0));
    EXPECT_DOUBLE_EQ(preview.Zoom(), 1.0);
}

TEST_F(PreviewComponentTest, SmallPagesStandSideBySideAndRowByRow30PixelsApart) {
    preview.resize(900, 600);
    addPages(7);
    preview.SetZoom(0.2); // 163 x 211 pixels: four pages to a row
    // 816×0.2 = 163.2 → 163 and 1056×0.2 = 211.2 → 211. A row of four is 4×163 + 3×30 = 742
    // pixels, while five would need 935, more than the 900-pixel view holds.
    const QSize page(qRound(816 * 0.2), qRound(1056 * 0.2));
    EXPECT_EQ(preview.PageRectInView(0).size(), page);
    EXPECT_EQ(preview.PageRectInView(0).top(), 30);
    EXPECT_EQ(preview.PageRectInView(1).left() - preview.PageRectInView(0).right() - 1, 30);
    EXPECT_EQ(preview.PageRectInView(1).top(), preview.PageRectInView(0).top());
    EXPECT_EQ(preview.PageRectInView(3).top(), 30) << "the fourth page still in the first row";
    EXPECT_EQ(preview.PageRectInView(4).left(), preview.PageRectInView(0).left());
    EXPECT_EQ(preview.PageRectInView(4).top() - preview.PageRectInView(0).bottom() - 1, 30);
    const int rowWidth = 4 * page.width() + 3 * 30;
    // The left edge is half the space left over: (viewport width − 742)/2.
    EXPECT_EQ(preview.PageRectInView(0).left(), (preview.viewport()->width() - rowWidth) / 2)
        << "rows stand in the middle of the view";
}

TEST_F(PreviewComponentTest, ScrollsWithTheWheelAndByDraggingInDragMode) {
    addPages(5);
    preview.SetMouseMode(PreviewMouseMode::Drag);
    QScrollBar* vertical = preview.verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 1000) << "five fitted pages are much taller than the view";
    EXPECT_EQ(vertical->maximum(),
              5 * (preview.PageRectInView(0).height() + 30) + 30 - preview.viewport()->height());

    const QPoint centre = preview.viewport()->rect().center();
    // An angle delta of -120 is one wheel notch turned towards the user.
    QWheelEvent wheel(centre, preview.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview.viewport(), &wheel);
    const int afterWheel = vertical->value();
    EXPECT_GT(afterWheel, 0) << "the wheel turned towards the user scrolls down";

    QTest::mousePress(preview.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(preview.viewport(), centre - QPoint(0, 150));
    QTest::mouseRelease(preview.viewport(), Qt::LeftButton, {}, centre - QPoint(0, 150));
    // In drag mode the scroll value follows the mouse pixel for pixel: 150 up scrolls 150 down.
    EXPECT_EQ(vertical->value(), afterWheel + 150) << "dragging up pulls the pages up";
    EXPECT_EQ(preview.SelectedPage(), -1) << "a drag is not a click";

    vertical->setValue(0);
    preview.SetMouseMode(PreviewMouseMode::None);
    QTest::mousePress(preview.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(preview.viewport(), centre - QPoint(0, 150));
    QTest::mouseRelease(preview.viewport(), Qt::LeftButton, {}, centre - QPoint(0, 150));
    EXPECT_EQ(vertical->value(), 0) << "without drag mode the mouse does not scroll";
}

TEST_F(PreviewComponentTest, MarksThePageClickedLast) {
    preview.resize(900, 600);
    addPages(3);
    // At 0.2 all three pages stand in one row, so each centre falls on a different page.
    preview.SetZoom(0.2);
    preview.SetMouseMode(PreviewMouseMode::Drag);
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pageCentre(2));
    EXPECT_EQ(preview.SelectedPage(), 2);
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pageCentre(0));
    EXPECT_EQ(preview.SelectedPage(), 0);
    // (5, 5) lies in the grey margin, on no page.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(preview.SelectedPage(), 0) << "a click beside the pages keeps the mark";
}

TEST_F(PreviewComponentTest, PaintsTheVisiblePagesOnAGreyBackground) {
    preview.SetZoom(0.5);
    addPages(1);
    const QImage shot = preview.viewport()->grab().toImage();
    const QRect page = preview.PageRectInView(0);
    EXPECT_EQ(shot.pixelColor(page.left() + 20, page.top() + 20), QColor(Qt::white));
    // The background between pages is mid grey, 128.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(128, 128, 128));
    bool inked = false; // the page's text shows
    // The text's baseline, 110 page pixels, lands at about 55 view pixels at 0.5, so rows 38 to 57
    // from the page top span the glyphs; a lightness under 160 counts as ink.
    for (int y = page.top() + qRound(96 * 0.5) - 10; y < page.top() + qRound(115 * 0.5); ++y)
        for (int x = page.left() + qRound(96 * 0.5); x < page.left() + 100; ++x)
            inked = inked || shot.pixelColor(x, y).lightness() < 160;
    EXPECT_TRUE(inked);
}

// Regression: a recording holds only what its page changed, so the text took
// the colour the painter held: the skin's text colour on the first page of a
// repaint, the blue of the marked page's frame on the page after it.
TEST_F(PreviewComponentTest, DrawsBlackTextOnWhitePagesUnderTheDarkSkin) {
    // An empty string back means the skin applied.
    ASSERT_EQ(ApplySkinFile(QStringLiteral(QHCALC_SKIN_DIR "/Midnight.skn")), QString());
    // At zoom 1.0, two 816-pixel pages and their gaps fit side by side in 1800 pixels.
    preview.resize(1800, 1300); // two pages side by side at their size
    QStringList sheet;
    for (int i = 0; i < 200; ++i)
        sheet << QStringLiteral("%1+1 '第%1行 用面长页").arg(i);
    // The real layout of 200 lines gives at least three pages, so page 1 has a page before it that
    // can be marked.
    LayoutPreviewPages(sheet, preview);
    preview.SetZoom(1.0);
    ASSERT_GE(preview.PageCount(), 3);
    ASSERT_EQ(preview.PageRectInView(1).top(), preview.PageRectInView(0).top());
    // Marking page 0 gives it the blue frame, so page 1 is the page right after the marked one,
    // the case the comment above describes.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, pageCentre(0)); // marked: blue frame
    ASSERT_EQ(preview.SelectedPage(), 0);

    const QImage shot = preview.viewport()->grab().toImage();
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        // The page may reach below the view, so only its visible part is scanned.
        const QRect page = preview.PageRectInView(index).intersected(shot.rect());
        ASSERT_FALSE(page.isEmpty()) << "the page is in view";
        EXPECT_EQ(shot.pixelColor(page.left() + 10, page.top() + 10), QColor(Qt::white));
        // The ink of the text: the darkest pixel in the text's area is black,
        // and no pixel there has a colour (grey anti-aliasing only).
        int darkest = 255;
        int mostColour = 0;
        // The scan covers the left third of the page, starting half an inch (48 pixels) in from
        // the corner, where the lines begin.
        const QRect text(page.left() + 48, page.top() + 48, page.width() / 3, page.height() - 96);
        for (int y = text.top(); y <= text.bottom() && y < shot.height(); ++y)
            for (int x = text.left(); x <= text.right() && x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // `value()` is the largest channel, so the darkest value is that of the blackest
                // pixel.
                darkest = std::min(darkest, pixel.value());
                // The largest channel minus the smallest is 0 for any grey and grows with colour,
                // so anti-aliased grey passes while blue or skin-coloured text does not.
                mostColour =
                    std::max(mostColour,
                             pixel.value() - std::min({pixel.red(), pixel.green(), pixel.blue()}));
            }
        EXPECT_LT(darkest, 60);
        EXPECT_LT(mostColour, 40);
    }
    // Clears the application style sheet so later tests in the same process do not run under the
    // dark skin.
    qApp->setStyleSheet(QString());
}

// A PDF printer writing to `path`, on `paper`.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageSize::PageSizeId paper) {
    // `HighResolution` gives the printer a resolution above the screen's, so page pixels have to
    // be scaled to paper units when printed.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(paper));
    return printer;
}

TEST_F(PreviewComponentTest, PrintsEveryPageAsOneJob) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    addPages(3);
    const auto printer = PdfPrinter(pdf, QPageSize::Letter);
    // An empty string back means the job ran; the PDF's Title is the component's `Title`.
    EXPECT_EQ(preview.Print(*printer, QStringLiteral("Office")), QString());
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 3);
    EXPECT_EQ(testsupport::PdfInfoField(pdf, QStringLiteral("Title")), "Printing ...");
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(testsupport::PdfText(pdf, page).simplified(),
                  QStringLiteral("page %1").arg(page));
}

// Regression: pages were stretched onto the printable area, each direction by
// its own factor. A page pixel now prints at its size from the paper's corner.
TEST_F(PreviewComponentTest, PrintsPagePixelsAtTheirSizeFromThePapersCorner) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    preview.SetPaper(QPageSize(QPageSize::Letter));
    // On a 96-dpi page, x 96 is one inch in and baseline 192 is two inches down.
    preview.BeginPage().drawText(96, 192, QStringLiteral("X")); // one inch in, two down
    preview.EndPage();
    const auto printer = PdfPrinter(pdf, QPageSize::Letter);
    ASSERT_EQ(preview.Print(*printer, QStringLiteral("Office")), QString());
    // pdftotext -bbox gives every word's box in points (72 to the inch).
    const QString boxes = testsupport::RunPopplerTool(
        "pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">X<"));
    const QRegularExpressionMatch box = word.match(boxes);
    ASSERT_TRUE(box.hasMatch()) << boxes.toStdString();
    // 72 points is one inch, and the tolerance allows for the glyph's side bearing.
    EXPECT_NEAR(box.captured(1).toDouble(), 72, 1.5);
    // An X has no descender, so the box's bottom sits close to the 144-point baseline.
    EXPECT_NEAR(box.captured(3).toDouble(), 144, 4) << "the baseline two inches down";
}

TEST_F(PreviewComponentTest, PrintsNothingWithoutPages) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("none.pdf"));
    const auto printer = PdfPrinter(pdf, QPageSize::A4);
    EXPECT_EQ(preview.Print(*printer, QStringLiteral("Office")), QString());
    // With no pages, the job is not started at all, so no file is created, not even an empty one.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PreviewComponentTest, SaysWhyAJobCouldNotStart) {
    addPages(1);
    const auto printer = PdfPrinter(QStringLiteral("/nonexistent-folder/job.pdf"), QPageSize::A4);
    // Opening the job fails because the folder does not exist, and the message names the printer
    // passed in.
    EXPECT_EQ(preview.Print(*printer, QStringLiteral("Office")),
              "打印机“Office”不能开始打印作业。");
}

} // namespace
