/*
 * Implements the preview scroll area. Pages are recorded into QPicture objects through one open
 * painter, kept in Pages, and set on a grid whose column count follows the viewport width and the
 * zoomed page size. Content coordinates are grid pixels, and view coordinates subtract the scroll
 * bar values, so every layout helper is recomputed from the current sizes rather than cached. Zoom
 * changes go through ApplyZoom, which resets the scroll ranges and restores the relative scroll
 * position. Current follows the vertical scroll bar, except while ShowPage scrolls.
 */
#include "QHsoftPreview.h"

#include "PagePaper.h"
#include "UiServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

const QColor kBackground(128, 128, 128);
const QColor kShadow(64, 64, 64);
const QColor kSelectedFrame(0, 0, 255);
constexpr int kShadowOffset = 3;
// One wheel or arrow step scrolls this many pixels on either bar.
constexpr int kWheelStep = 40;

} // namespace

TQHsoftPreview::TQHsoftPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    // The fitted width already leaves room for the vertical scroll bar; keeping
    // it always there stops the view from narrowing as pages come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(kWheelStep);
    horizontalScrollBar()->setSingleStep(kWheelStep);
    setFocusPolicy(Qt::StrongFocus);
    PaperSize = LocalePaper(QLocale::system());
    PageSizePx = PageSizeOf(PaperSize);
    // The factor is fitted before the widget has its final size; resizeEvent fits it again while
    // FitWidth holds.
    ZoomFactor = FittedZoom();
    // Any vertical scroll, from the bar, wheel, keys or a drag, makes the first page of the top
    // row current; ShowPage sets ScrollingToPage so that a page it picked from a later column
    // stays current.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!ScrollingToPage)
            SetCurrent(PageAtTopOfView());
    });
}

TQHsoftPreview::~TQHsoftPreview() {
    // An unfinished page is ended here and never joins Pages.
    if (OpenPainter.isActive())
        OpenPainter.end();
}

QSize TQHsoftPreview::PageSizeOf(const QPageSize& paper) const {
    // Paper inches times this widget's logical resolution, so a page pixel is a screen pixel.
    return PagePixels(PaperInches(paper), logicalDpiX(), logicalDpiY());
}

void TQHsoftPreview::UpdatePageSizeFromPrinter() {
    SetPaper(PrintPaper(platform::ui().defaultPaperSizeInches(), QLocale::system()));
}

void TQHsoftPreview::SetPaper(const QPageSize& paper) {
    PaperSize = paper;
    PageSizePx = PageSizeOf(paper);
    // A fixed factor survives a paper change; only fit-width mode refits it to the new width.
    if (FitWidth)
        ZoomFactor = FittedZoom();
    UpdateScrollBars();
    viewport()->update();
}

void TQHsoftPreview::SetMouseMode(PreviewMouseMode mode) {
    Mode = mode;
    // Drag and None keep whichever of fit-width or fixed zoom was active.
    if (mode == PreviewMouseMode::ZoomIn || mode == PreviewMouseMode::ZoomOut)
        FitWidth = false;
    switch (mode) {
    case PreviewMouseMode::Drag:
        viewport()->setCursor(Qt::OpenHandCursor);
        break;
    case PreviewMouseMode::ZoomIn:
    case PreviewMouseMode::ZoomOut:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    case PreviewMouseMode::None:
        viewport()->unsetCursor();
        break;
    }
}

void TQHsoftPreview::Clear() {
    // An open page is dropped, not kept.
    if (OpenPainter.isActive())
        OpenPainter.end();
    OpenPage = QPicture();
    Pages.clear();
    Selected = -1;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // SetCurrent emits only on a change, so the signal below still reports the page count dropping
    // to zero.
    SetCurrent(0);
    emit currentPageChanged(); // the count changed
    viewport()->update();
}

QPainter& TQHsoftPreview::BeginPage() {
    // EndPage does nothing without an open page, so a first BeginPage starts cleanly and a second
    // keeps the earlier page.
    EndPage(); // a page still open is finished first
    OpenPage = QPicture();
    OpenPainter.begin(&OpenPage);
    return OpenPainter;
}

void TQHsoftPreview::EndPage() {
    // Extra calls add no empty pages.
    if (!OpenPainter.isActive())
        return;
    OpenPainter.end();
    Pages.push_back(std::move(OpenPage));
    OpenPage = QPicture();
    UpdateScrollBars();
    emit currentPageChanged(); // the count changed
    viewport()->update();
}

void TQHsoftPreview::SetZoom(double factor) {
    // Both bounds are exclusive: exactly 0.1 or 5.0 is refused, and a refused or unchanged factor
    // leaves FitWidth as it was.
    if (factor <= kMinZoom || factor >= kMaxZoom || factor == ZoomFactor)
        return;
    FitWidth = false;
    ApplyZoom(factor);
}

void TQHsoftPreview::FitPageWidth() {
    FitWidth = true;
    ApplyZoom(FittedZoom());
}

double TQHsoftPreview::FittedZoom() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Width left after the scroll bar and a gap on each side, over the page width: a contents
    // width of 900, a 17-pixel bar and a page 800 wide give (900 − 17 − 60) / 800 ≈ 1.03.
    const double fitted =
        static_cast<double>(contentsRect().width() - scrollBar - 2 * kPageGap) / PageSizePx.width();
    // A view too narrow (or too wide) for the formula still shows the pages
    // upright at a size the zoom rule accepts.
    return std::clamp(fitted, kMinZoom, kMaxZoom);
}

void TQHsoftPreview::ApplyZoom(double factor) {
    // The point at the view's top left corner stays where it is on the pages
    // (the top of the first page stays at the top).
    const QSize oldContent = ContentSize();
    // Scroll positions are kept as fractions of the content size, max(1, …) guarding an empty one:
    // value 500 of 2000 is 0.25, which becomes 1000 once the content is 4000.
    const double fromLeft =
        static_cast<double>(horizontalScrollBar()->value()) / std::max(1, oldContent.width());
    const double fromTop =
        static_cast<double>(verticalScrollBar()->value()) / std::max(1, oldContent.height());
    ZoomFactor = factor;
    // The ranges must grow before the new values are set, or the bars would clip them to the old
    // ranges.
    UpdateScrollBars();
    const QSize newContent = ContentSize();
    horizontalScrollBar()->setValue(qRound(fromLeft * newContent.width()));
    verticalScrollBar()->setValue(qRound(fromTop * newContent.height()));
    viewport()->update();
}

QSize TQHsoftPreview::ScaledPageSize() const {
    // At least one pixel each way, so column and row arithmetic never divides by zero.
    return QSize(std::max(1, qRound(PageSizePx.width() * ZoomFactor)),
                 std::max(1, qRound(PageSizePx.height() * ZoomFactor)));
}

int TQHsoftPreview::Columns() const {
    // With a viewport 1700 wide and pages 800 wide, (1700 − 30) / 830 gives 2 columns; the clamp
    // keeps at least 1 column and never more than there are pages.
    const int fit = (viewport()->width() - kPageGap) / (ScaledPageSize().width() + kPageGap);
    return std::clamp(fit, 1, std::max(1, PageCount()));
}

int TQHsoftPreview::Rows() const {
    const int columns = Columns();
    // Rounds up; no pages give no rows.
    return (PageCount() + columns - 1) / columns;
}

QSize TQHsoftPreview::ContentSize() const {
    const QSize page = ScaledPageSize();
    // One gap before each column or row and one after the last, so with no rows the height is a
    // single gap.
    return QSize(Columns() * (page.width() + kPageGap) + kPageGap,
                 Rows() * (page.height() + kPageGap) + kPageGap);
}

int TQHsoftPreview::ColumnsLeft() const {
    // Half the width the grid leaves free goes on the left, then the first column's gap.
    return std::max(0, (viewport()->width() - ContentSize().width()) / 2) + kPageGap;
}

QRect TQHsoftPreview::PageRectInContent(int index) const {
    const QSize page = ScaledPageSize();
    const int columns = Columns();
    // Column is index modulo columns, row is index divided by it: with 3 columns page 4 stands in
    // column 1 of row 1.
    return QRect(QPoint(ColumnsLeft() + (index % columns) * (page.width() + kPageGap),
                        kPageGap + (index / columns) * (page.height() + kPageGap)),
                 page);
}

QRect TQHsoftPreview::PageRectInView(int index) const {
    return PageRectInContent(index).translated(-horizontalScrollBar()->value(),
                                               -verticalScrollBar()->value());
}

int TQHsoftPreview::PageAt(QPoint viewportPos) const {
    for (int i = 0; i < PageCount(); ++i)
        if (PageRectInView(i).contains(viewportPos))
            return i;
    // A point in a gap or off the grid hits no page.
    return -1;
}

void TQHsoftPreview::UpdateScrollBars() {
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    // Content smaller than the view gives a zero range; a page step scrolls one visible width or
    // height.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

int TQHsoftPreview::PageAtTopOfView() const {
    const int rowHeight = ScaledPageSize().height() + kPageGap;
    const int row =
        std::clamp(verticalScrollBar()->value() / rowHeight, 0, std::max(0, Rows() - 1));
    return std::min(row * Columns(), std::max(0, PageCount() - 1));
}

void TQHsoftPreview::SetCurrent(int index) {
    if (index == Current)
        return;
    Current = index;
    emit currentPageChanged();
}

void TQHsoftPreview::ShowPage(int index) {
    // With no pages the keys and callers change nothing.
    if (Pages.empty())
        return;
    const int page = std::clamp(index, 0, PageCount() - 1);
    const QRect rect = PageRectInContent(page);
    ScrollingToPage = true;
    // The page's top gap lands at the view's top as far as the range allows; the last rows may
    // stop short.
    verticalScrollBar()->setValue(rect.top() - kPageGap);
    // Horizontal scrolling happens only when the page sticks out of the visible columns.
    if (rect.left() < horizontalScrollBar()->value() ||
        rect.right() > horizontalScrollBar()->value() + viewport()->width())
        horizontalScrollBar()->setValue(rect.left() - kPageGap);
    ScrollingToPage = false;
    SetCurrent(page);
}

void TQHsoftPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        // ShowPage clamps the index, so Page Down on the last page stays there.
        ShowPage(Current + 1);
        break;
    case Qt::Key_PageUp:
        ShowPage(Current - 1);
        break;
    case Qt::Key_Home:
        ShowPage(0);
        break;
    case Qt::Key_End:
        ShowPage(PageCount() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event); // the arrows scroll
    }
}

void TQHsoftPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The grey goes over the whole dirty area first, and is all that shows with no pages.
    painter.fillRect(event->rect(), kBackground);
    if (Pages.empty())
        return;

    // Only the rows that reach into the view are drawn.
    const int rowHeight = ScaledPageSize().height() + kPageGap;
    const int top = verticalScrollBar()->value();
    // Only rows overlapping the visible band between the scroll value and the view height are
    // visited.
    const int firstRow = std::max(0, (top - kPageGap) / rowHeight);
    const int lastRow = std::min(Rows() - 1, (top + viewport()->height()) / rowHeight);
    const int columns = Columns();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index >= PageCount())
                break;
            const QRect rect = PageRectInView(index);
            // The rectangle is widened by the shadow so that a dirty region touching only the
            // shadow still redraws.
            if (!rect.adjusted(0, 0, kShadowOffset, kShadowOffset).intersects(event->rect()))
                continue;
            // Shadow first, then the paper over all of it but the offset strip.
            painter.fillRect(rect.translated(kShadowOffset, kShadowOffset), kShadow);
            painter.fillRect(rect, Qt::white);
            painter.save();
            // A recording holds only what its page changed; the rest comes
            // from this painter, which must be a fresh sheet of paper.
            painter.setPen(QPen(Qt::black));
            painter.setBrush(Qt::NoBrush);
            painter.setFont(QFont());
            painter.setBackgroundMode(Qt::TransparentMode);
            // The clip is set in view pixels before the transform, so it is the zoomed paper's
            // edge.
            painter.setClipRect(rect); // the paper's edge cuts what runs past it
            painter.translate(rect.topLeft());
            // Each axis gets its own scale because the zoomed size is rounded separately across
            // and down.
            painter.scale(static_cast<double>(rect.width()) / PageSizePx.width(),
                          static_cast<double>(rect.height()) / PageSizePx.height());
            painter.drawPicture(0, 0, Pages[static_cast<size_t>(index)]);
            // Restoring before the frame keeps it unclipped and unscaled.
            painter.restore();
            if (index == Selected) {
                painter.setPen(QPen(kSelectedFrame, 2));
                // The 2-pixel blue pen on a rectangle grown up and left by one marks the clicked
                // page.
                painter.drawRect(rect.adjusted(-1, -1, 0, 0));
            } else {
                painter.setPen(Qt::black);
                // The plain frame shrinks by one so it stays inside the paper.
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void TQHsoftPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Fit mode refits the factor, which also resets the ranges; a fixed factor only needs new
    // ranges.
    if (FitWidth)
        ApplyZoom(FittedZoom());
    else
        UpdateScrollBars();
}

void TQHsoftPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // The start is recorded on every left press so release can tell a click from a drag; only Drag
    // mode scrolls.
    Dragging = Mode == PreviewMouseMode::Drag;
    DragStart = event->position().toPoint();
    DragStartOffset = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    DragMoved = false;
    if (Dragging)
        viewport()->setCursor(Qt::ClosedHandCursor);
}

void TQHsoftPreview::mouseMoveEvent(QMouseEvent* event) {
    if (!Dragging)
        return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint moved = event->position().toPoint() - DragStart;
    // Once the pointer has travelled the drag distance, the gesture counts as moved until the next
    // press.
    if (moved.manhattanLength() >= QApplication::startDragDistance())
        DragMoved = true;
    // The scroll moves against the pointer: dragging down 50 pixels lowers the value by 50, so the
    // pages follow the hand.
    horizontalScrollBar()->setValue(DragStartOffset.x() - moved.x());
    verticalScrollBar()->setValue(DragStartOffset.y() - moved.y());
}

void TQHsoftPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    if (Dragging) {
        Dragging = false;
        viewport()->setCursor(Qt::OpenHandCursor);
    }
    // A drag that moved neither selects nor zooms.
    if (DragMoved)
        return;
    const int page = PageAt(event->position().toPoint());
    if (page >= 0) {
        Selected = page;
        viewport()->update();
    }
    // Zoom clicks act anywhere, gaps included, and keep the view's top left spot, not the clicked
    // one; SetZoom refuses steps past the bounds.
    if (Mode == PreviewMouseMode::ZoomIn)
        SetZoom(ZoomFactor * kClickZoomStep);
    else if (Mode == PreviewMouseMode::ZoomOut)
        SetZoom(ZoomFactor / kClickZoomStep);
}

QString TQHsoftPreview::Print(QPrinter& printer, const QString& printerName) {
    // No pages: the printer is untouched and the empty result counts as success.
    if (Pages.empty())
        return {};
    printer.setDocName(Title);
    printer.setFullPage(true); // the painter's origin is the paper's corner, as on the page
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("打印机“%1”不能开始打印作业。").arg(printerName);
    // A recording plays back scaled by the printer's resolution over the one it
    // was recorded at; page pixels are screen pixels, so what remains is the
    // recording's resolution over the screen's, the same across and down.
    const QPicture recorded;
    // The recording's resolution over this widget's; equal resolutions give a scale of 1.
    const double scaleX = static_cast<double>(recorded.logicalDpiX()) / logicalDpiX();
    const double scaleY = static_cast<double>(recorded.logicalDpiY()) / logicalDpiY();
    for (size_t i = 0; i < Pages.size(); ++i) {
        // Every page after the first needs a new sheet; a refusal ends the job and names the page
        // 1-based, so i = 2 reports page 3.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return QStringLiteral("打印机“%1”不能开始第%2页。").arg(printerName).arg(i + 1);
        }
        painter.save();
        painter.scale(scaleX, scaleY);
        // Each page starts from a black pen and no brush, as in paintEvent.
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawPicture(0, 0, Pages[i]);
        painter.restore();
    }
    // A failed end or a printer left in its error or aborted state means the job was not accepted.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("打印机“%1”没有接受打印作业。").arg(printerName);
    return {};
}
