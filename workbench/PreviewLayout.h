#pragma once
// Lays the lines of a sheet out on preview pages, one printed line per text
// line, unwrapped and unclipped.
//
// How it flows: LayoutPreviewPages clears the target, begins the first page,
// measures the line height in the print font on that page, lets
// PlacePreviewLines decide where every line stands (plain arithmetic), then
// draws each line at its place, beginning a new page whenever the place says
// so, and ends the last page.
#include <QFont>
#include <QStringList>

#include <vector>

class QPainter;

// The pages a layout draws on: the preview component (or a test's double).
// Sizes are page pixels.
class PreviewPageTarget {
  public:
    virtual ~PreviewPageTarget() = default;
    virtual void Clear() = 0;
    // Appends a blank page and returns its drawing surface, origin at the top
    // left corner; valid until EndPage.
    virtual QPainter& BeginPage() = 0;
    virtual void EndPage() = 0;
    virtual int PageHeight() const = 0;
    virtual int MarginLeft() const = 0;
    virtual int MarginTop() const = 0;
    virtual int MarginBottom() const = 0;
};

struct PreviewPageGeometry {
    int pageHeight = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginBottom = 0;
};

// Where one line stands: its page (0-based) and its top left corner.
struct PreviewLinePlace {
    int page = 0;
    int x = 0;
    int y = 0;
    bool operator==(const PreviewLinePlace&) const = default;
};

// Page pixels are screen pixels; the layout's pages have one-inch margins.
constexpr int kPreviewDpi = 96;
constexpr int kPreviewMargin = kPreviewDpi;

// The print font: "宋体" at 8 points, or where it is not installed the stand-in
// that keeps the text of a PDF print searchable (PrintFont.h).
QFont PreviewPrintFont();

// The whole-number part of 1.2 times `textHeight`.
int PreviewLineHeight(int textHeight);

// The places of `lineCount` lines of `lineHeight` pixels: a page takes lines
// from the top margin down while the next line still fits above the bottom
// margin; a line taller than the usable height gets a page of its own.
std::vector<PreviewLinePlace> PlacePreviewLines(int lineCount, const PreviewPageGeometry& geometry,
                                                int lineHeight);

// Clears `target` and draws `lines` on as many pages as they need (none for no
// lines), in the print font and black, the paper's text colour. Every page
// starts from a fresh painter state, whatever the target's painter held.
void LayoutPreviewPages(const QStringList& lines, PreviewPageTarget& target);
