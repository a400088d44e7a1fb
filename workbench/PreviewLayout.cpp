#include "PreviewLayout.h"

#include "PrintFont.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The text whose height sets the line height: a digit, a Chinese character,
// a capital and a descender.
const QString kMeasureText = QStringLiteral("9大Ag");
constexpr int kPrintFontPoints = 8;

// The print font's family, chosen once: the installed fonts do not change while
// the program runs.
const QString& PrintFamily() {
    static const QString family = ChooseTextKeepingFamily(PrintFamilyCandidates());
    return family;
}

// A page's painter as the layout wants it, whatever state it came with.
void PreparePage(QPainter& page) {
    page.setPen(QPen(Qt::black));
    page.setBrush(Qt::NoBrush);
    page.setBackgroundMode(Qt::TransparentMode);
    page.setFont(PreviewPrintFont());
}

} // namespace

QFont PreviewPrintFont() {
    QFont font(QStringLiteral("宋体"));
    // "宋体" itself where it is installed, then the chosen stand-in (before the
    // substitutes Qt would try for "宋体").
    font.setFamilies({QStringLiteral("宋体"), PrintFamily()});
    font.setPointSize(kPrintFontPoints);
    // Every character prints as it stands in the editor: no ligatures or
    // contextual forms (which would also lose the text of a PDF print).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

int PreviewLineHeight(int textHeight) {
    return textHeight * 6 / 5; // exact: no floating-point 1.2
}

std::vector<PreviewLinePlace> PlacePreviewLines(int lineCount, const PreviewPageGeometry& geometry,
                                                int lineHeight) {
    const int usableHeight = geometry.pageHeight - geometry.marginTop - geometry.marginBottom;
    std::vector<PreviewLinePlace> places;
    places.reserve(lineCount > 0 ? lineCount : 0);
    int page = -1;
    int remaining = -1; // no page open yet: the first line begins one
    for (int i = 0; i < lineCount; ++i) {
        if (remaining < lineHeight) {
            ++page;
            remaining = usableHeight;
        }
        places.push_back(
            {page, geometry.marginLeft, geometry.marginTop + (usableHeight - remaining)});
        remaining -= lineHeight;
    }
    return places;
}

void LayoutPreviewPages(const QStringList& lines, PreviewPageTarget& target) {
    target.Clear();
    if (lines.isEmpty())
        return;

    const PreviewPageGeometry geometry{target.PageHeight(), target.MarginLeft(), target.MarginTop(),
                                       target.MarginBottom()};
    QPainter* page = &target.BeginPage();
    PreparePage(*page);
    // At least one pixel, so a font that reports no height cannot stack every
    // line on one spot.
    const int lineHeight =
        std::max(1, PreviewLineHeight(page->fontMetrics().size(0, kMeasureText).height()));

    const std::vector<PreviewLinePlace> places =
        PlacePreviewLines(static_cast<int>(lines.size()), geometry, lineHeight);
    int pageIndex = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PreviewLinePlace& place = places[static_cast<size_t>(i)];
        if (place.page != pageIndex) {
            target.EndPage();
            page = &target.BeginPage();
            PreparePage(*page);
            pageIndex = place.page;
        }
        // Top left corner at the place: the baseline lies one ascent lower.
        page->drawText(QPoint(place.x, place.y + page->fontMetrics().ascent()), lines[i]);
    }
    target.EndPage();
}
