// Laying a sheet out on preview pages: the place of every line (plain
// arithmetic) and what LayoutPreviewPages draws on each page.
#include "PreviewLayout.h"
#include "QStringPrinting.h"
#include "RecordedText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable places in failure messages (found through the type's namespace).
void PrintTo(const PreviewLinePlace& place, std::ostream* os) {
    *os << "{page " << place.page << ", " << place.x << ", " << place.y << "}";
}

namespace {

using testsupport::DrawnLine;
using testsupport::TextRecordingDevice;

// Letter at 96 dots per inch with one-inch margins: 864 usable pixels.
const PreviewPageGeometry kLetter{1056, 96, 96, 96};

// Tests the layout in two layers. `PlacePreviewLines` is pure arithmetic, checked against
// hand-worked places in a parameterised table. `LayoutPreviewPages` is run against
// `RecordingPages`, a `PreviewPageTarget` whose pages are `TextRecordingDevice`s, so tests read
// back each drawn line's text, x and baseline. `RecordingPages` also counts `Clear` calls, keeps
// each page's font as the page ended, and flags a page begun before the previous one ended or
// ended without being begun. Expected baselines are built from `MeasuredLineHeight` and `Ascent`,
// which measure the print font on the same kind of device, so they hold whatever font stands in
// for the family.
struct PlacesCase {
    const char* name;
    int lineCount;
    PreviewPageGeometry geometry;
    int lineHeight;
    // Only the listed lines are checked; the others need only exist.
    std::vector<std::pair<int, PreviewLinePlace>> expected; // line index -> place
    int pages;
};

class PlacePreviewLinesTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlacePreviewLinesTest, PlacesEveryLine) {
    const PlacesCase& c = GetParam();
    const std::vector<PreviewLinePlace> places =
        PlacePreviewLines(c.lineCount, c.geometry, c.lineHeight);
    // Every line gets a place, even one that cannot fit a page.
    ASSERT_EQ(std::ssize(places), c.lineCount);
    for (const auto& [line, place] : c.expected)
        EXPECT_EQ(places[static_cast<size_t>(line)], place) << "line " << line;
    // The page count is the last line's page plus one, or 0 for no lines.
    EXPECT_EQ(places.empty() ? 0 : places.back().page + 1, c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacePreviewLinesTest,
    ::testing::Values(
        PlacesCase{"NoLinesNoPage", 0, kLetter, 13, {}, 0},
        PlacesCase{"OneLineAtTopMargin", 1, kLetter, 13, {{0, {0, 96, 96}}}, 1},
        PlacesCase{"EveryLineOneLineHeightLower",
                   3,
                   kLetter,
                   13,
                   {{1, {0, 96, 109}}, {2, {0, 96, 122}}},
                   1},
        PlacesCase{
            "LetterPageHolds66LinesOf13Pixels", 66, kLetter, 13, {{65, {0, 96, 96 + 65 * 13}}}, 1},
        PlacesCase{
            "The67thLineStartsPage2", 67, kLetter, 13, {{65, {0, 96, 941}}, {66, {1, 96, 96}}}, 2},
        PlacesCase{"EveryPageStartsAtTheTopMargin",
                   200,
                   kLetter,
                   13,
                   {{132, {2, 96, 96}}, {199, {3, 96, 96 + 1 * 13}}},
                   4},
        PlacesCase{"ALineThatFitsExactlyStaysOnThePage",
                   3,
                   {226, 20, 100, 100}, // 26 usable pixels: two lines of 13
                   13,
                   {{1, {0, 20, 113}}, {2, {1, 20, 100}}},
                   2},
        PlacesCase{"ALineTallerThanThePageGetsAPageOfItsOwn",
                   2,
                   {300, 96, 96, 96},
                   150,
                   {{0, {0, 96, 96}}, {1, {1, 96, 96}}},
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// The line height is the whole part of 1.2 times the text height: 11 → 13.2 → 13, 14 → 16.8 → 16,
// 16 → 19.2 → 19, and 0 → 0.
TEST(PreviewLineHeight, IsTheWholePartOfOnePointTwoTimesTheTextHeight) {
    struct Row {
        int textHeight;
        int lineHeight;
    };
    for (const Row& row :
         {Row{11, 13}, Row{10, 12}, Row{14, 16}, Row{15, 18}, Row{16, 19}, Row{0, 0}, Row{25, 30}})
        EXPECT_EQ(PreviewLineHeight(row.textHeight), row.lineHeight) << row.textHeight;
}

// A page target whose pages record the texts drawn on them.
class RecordingPages final : public PreviewPageTarget {
  public:
    // 1056 is Letter's height at 96 dpi, matching `kLetter`.
    explicit RecordingPages(int pageHeight = 1056) : Height(pageHeight) {}
    void Clear() override {
        // The painter goes before the pages it may still be painting on.
        Painter.reset();
        Pages.clear();
        ++Clears;
    }
    QPainter& BeginPage() override {
        EXPECT_FALSE(Painter) << "a page begun before the previous one ended";
        // Every page is 816 pixels wide, Letter at 96 dpi; only the height varies.
        Pages.push_back(std::make_unique<TextRecordingDevice>(QSize(816, Height)));
        Painter = std::make_unique<QPainter>(Pages.back().get());
        return *Painter;
    }
    void EndPage() override {
        EXPECT_TRUE(Painter) << "a page ended that was not begun";
        if (Painter) {
            // The font is captured before the painter is destroyed, which is how a test learns the
            // font each page was drawn in.
            Fonts.push_back(Painter->font());
            Painter.reset();
        }
    }
    int PageHeight() const override { return Height; }
    int MarginLeft() const override { return 96; }
    int MarginTop() const override { return 96; }
    int MarginBottom() const override { return 96; }

    std::vector<DrawnLine> Lines(int page) const {
        // `at()` throws for a page that was never made, instead of reading past the end.
        return testsupport::JoinIntoLines(Pages.at(static_cast<size_t>(page))->runs());
    }

    int Height;
    std::vector<std::unique_ptr<TextRecordingDevice>> Pages;
    // Declared after `Pages`, so on destruction the painter goes before the devices it paints on.
    std::unique_ptr<QPainter> Painter;
    std::vector<QFont> Fonts; // each page's font when it ended
    int Clears = 0;
};

// The line height the layout finds for the print font on a page.
int MeasuredLineHeight() {
    TextRecordingDevice device;
    // The sample mixes a digit, a CJK character, an ascender and a descender, so the height covers
    // every kind of glyph a sheet holds.
    return PreviewLineHeight(
        QFontMetrics(PreviewPrintFont(), &device).size(0, QStringLiteral("9大Ag")).height());
}

int Ascent() {
    TextRecordingDevice device;
    return QFontMetrics(PreviewPrintFont(), &device).ascent();
}

TEST(LayoutPreviewPages, NoLinesClearsAndMakesNoPage) {
    RecordingPages pages;
    LayoutPreviewPages({QStringLiteral("old")}, pages);
    // `Clear` runs even for an empty sheet, so the page left from the first call is gone.
    LayoutPreviewPages({}, pages);
    EXPECT_EQ(pages.Clears, 2);
    EXPECT_TRUE(pages.Pages.empty());
}

TEST(LayoutPreviewPages, OneLineGivesOnePageWithTheLineAtTheTopMargin) {
    RecordingPages pages;
    LayoutPreviewPages({QStringLiteral("1+2*3 '注释")}, pages);
    ASSERT_EQ(pages.Pages.size(), 1u);
    const std::vector<DrawnLine> lines = pages.Lines(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "1+2*3 '注释") << "the comment is printed too";
    EXPECT_DOUBLE_EQ(lines[0].x, 96);
    // Lines are placed by their top, so the baseline is the top margin plus the font's ascent.
    EXPECT_DOUBLE_EQ(lines[0].baseline, 96 + Ascent());
}

TEST(LayoutPreviewPages, DrawsInTheEightPointPrintFont) {
    RecordingPages pages;
    LayoutPreviewPages({QStringLiteral("1")}, pages);
    ASSERT_EQ(pages.Fonts.size(), 1u);
    EXPECT_EQ(pages.Fonts[0].family(), "宋体");
    EXPECT_EQ(pages.Fonts[0].pointSize(), 8);
    // 8 points is a small font: its line height is a little over 10 pixels on
    // a 96-dpi page, whatever stands in for the family.
    EXPECT_GE(MeasuredLineHeight(), 10);
    EXPECT_LE(MeasuredLineHeight(), 20);
}

TEST(LayoutPreviewPages, LeadingEmptyLinesTakeTheirHeight) {
    RecordingPages pages;
    // Empty lines draw nothing but still take their height, pushing "1+2" down two lines.
    LayoutPreviewPages({QString(), QString(), QStringLiteral("1+2")}, pages);
    ASSERT_EQ(pages.Pages.size(), 1u);
    const std::vector<DrawnLine> lines = pages.Lines(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "1+2");
    EXPECT_DOUBLE_EQ(lines[0].baseline, 96 + 2 * MeasuredLineHeight() + Ascent());
}

TEST(LayoutPreviewPages, FillsEachPageThenStartsTheNextAtTheTopMargin) {
    const int lineHeight = MeasuredLineHeight();
    // Whole lines that fit in the 864 usable pixels; at a line height of 13 that is 66.
    const int perPage = (1056 - 192) / lineHeight;
    QStringList sheet;
    for (int i = 0; i < perPage + 3; ++i)
        sheet << QStringLiteral("line %1").arg(i);
    RecordingPages pages;
    LayoutPreviewPages(sheet, pages);
    ASSERT_EQ(pages.Pages.size(), 2u);
    const std::vector<DrawnLine> first = pages.Lines(0);
    const std::vector<DrawnLine> second = pages.Lines(1);
    ASSERT_EQ(std::ssize(first), perPage);
    ASSERT_EQ(second.size(), 3u);
    for (int i = 0; i < perPage; ++i) {
        EXPECT_EQ(first[static_cast<size_t>(i)].text, sheet[i]);
        EXPECT_DOUBLE_EQ(first[static_cast<size_t>(i)].baseline, 96 + i * lineHeight + Ascent());
    }
    EXPECT_EQ(second[0].text, sheet[perPage]);
    EXPECT_DOUBLE_EQ(second[0].baseline, 96 + Ascent());
    // The last line's top plus one line height must stay within the bottom margin, at 960.
    EXPECT_LE(first.back().baseline - Ascent() + lineHeight, 1056 - 96)
        << "the last line ends above the bottom margin";
    EXPECT_EQ(pages.Fonts[1].family(), "宋体") << "every page gets the print font";
}

TEST(LayoutPreviewPages, ALongLineIsNeitherWrappedNorClipped) {
    // 402 characters, far wider than the page's width between margins.
    const QString wide = QStringLiteral("1+") + QString(400, QLatin1Char('9'));
    RecordingPages pages;
    LayoutPreviewPages({wide, QStringLiteral("2")}, pages);
    ASSERT_EQ(pages.Pages.size(), 1u);
    const std::vector<DrawnLine> lines = pages.Lines(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, wide);
    // The next line stands exactly one line height lower, so the long line took no extra lines.
    EXPECT_DOUBLE_EQ(lines[1].baseline - lines[0].baseline, MeasuredLineHeight());
}

} // namespace
