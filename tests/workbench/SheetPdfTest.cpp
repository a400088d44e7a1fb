// A sheet's pages written as a PDF without a printer, read back with poppler.
#include "SheetPdf.h"
#include "PagePaper.h"
#include "PreviewLayout.h"
#include "PrintedPdf.h"
#include "QStringPrinting.h"

#include <QFile>
#include <QFontMetrics>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Common characters, among them those a CJK font draws with the glyph of a
// Kangxi radical (行 一 用 面 长 页 方 日 月 人 大 小 心 水 火 金 言 门 马).
const QStringList kChineseSheet = {
    QStringLiteral("行一用面长页 '第一行"),
    QStringLiteral("100*(1+5%) '本金一年后的金额"),
    QStringLiteral("方日月人大小心水火金言门马"),
    QStringLiteral("SQRT(2)+PI '平方根与圆周率，（全角）"),
    QStringLiteral("12/4-3 '计算机配件价格合计"),
};

// Gets the expected line pitch the way the preview does: it measures the height of a sample with a
// digit, a CJK character and two Latin letters in the preview print font, then passes that height
// to PreviewLineHeight.
int LineHeight() {
    // QFontMetrics built on a paint device uses that device's resolution, so the measurement
    // follows the QPicture rather than the screen.
    QPicture page;
    return PreviewLineHeight(
        QFontMetrics(PreviewPrintFont(), &page).size(0, QStringLiteral("9大Ag")).height());
}

// Five lines fit on one A4 page, so the PDF must have exactly one page. Its text layer, read back
// line by line, must equal the input exactly, including the full-width punctuation and the
// characters listed above. The document title must be the last argument.
TEST(SheetPdf, TextLayerGivesBackTheTypedChinese) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const SheetPdfOutcome outcome =
        WriteSheetPdf(pdf, kChineseSheet, QPageSize(QPageSize::A4), QStringLiteral("sheet"));
    // ASSERT ends the test here, so the page and text checks never run against a file that was not
    // written.
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_EQ(testsupport::PdfTextLines(pdf), kChineseSheet);
    EXPECT_EQ(testsupport::PdfInfoField(pdf, QStringLiteral("Title")), "sheet");
}

// One paper to check: the Qt page size passed to the writer, and a substring that pdfinfo's "Page
// size" field must contain.
struct PaperCase {
    const char* name;
    QPageSize::PageSizeId paper;
    const char* pdfinfoName; // how pdfinfo names the page size
};

class SheetPdfPaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(SheetPdfPaperTest, LaysTheLinesOutOnThePaper) {
    const QPageSize paper(GetParam().paper);
    // Page height in pixels at 96 dpi. Taking off the top and bottom margins and dividing by the
    // line pitch gives the lines per page. For example, a 1000-pixel page with 50-pixel margins
    // and 20-pixel lines holds (1000 - 100) / 20 = 45 lines.
    const int pageHeight = PagePixels(PaperInches(paper), 96, 96).height();
    const int perPage = (pageHeight - 2 * kPreviewMargin) / LineHeight();
    QStringList sheet;
    // Two lines more than a page holds force a second page with exactly those two lines. Each line
    // carries its own number, so a line on the wrong page shows up in the comparison.
    for (int i = 0; i < perPage + 2; ++i)
        sheet << QStringLiteral("%1*2 '第%1行").arg(i);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const SheetPdfOutcome outcome = WriteSheetPdf(pdf, sheet, paper, QStringLiteral("t"));
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.pages, 2);
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 2);
    EXPECT_TRUE(testsupport::PdfInfoField(pdf, QStringLiteral("Page size"))
                    .contains(QLatin1String(GetParam().pdfinfoName)));
    // Page 1 must hold the first perPage lines. mid(perPage) takes the rest, through the end, for
    // page 2.
    EXPECT_EQ(testsupport::PdfTextLines(pdf, 1), sheet.mid(0, perPage));
    EXPECT_EQ(testsupport::PdfTextLines(pdf, 2), sheet.mid(perPage));
}

// The lambda names each instance after its case, so the tests end in /A4 and /Letter.
INSTANTIATE_TEST_SUITE_P(Papers, SheetPdfPaperTest,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4, "A4"},
                                           PaperCase{"Letter", QPageSize::Letter, "letter"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writing into a folder that does not exist must give an error naming the full path and report
// zero pages.
TEST(SheetPdf, AMissingFolderIsReported) {
    const SheetPdfOutcome outcome =
        WriteSheetPdf(QStringLiteral("/nonexistent-folder/sheet.pdf"), kChineseSheet,
                      QPageSize(QPageSize::A4), QStringLiteral("t"));
    // startsWith lets more detail follow the first sentence, and streaming the error prints it
    // when the check fails.
    EXPECT_TRUE(outcome.error.startsWith(
        QStringLiteral("Cannot create file \"/nonexistent-folder/sheet.pdf\".")))
        << outcome.error;
    EXPECT_EQ(outcome.pages, 0);
}

} // namespace
