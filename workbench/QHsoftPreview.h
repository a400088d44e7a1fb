#pragma once
// The print preview component: pages recorded as vector drawings, shown side
// by side and row by row with 30 pixels between them, and printed on a
// printer.
//
// How pages flow: Clear(); for every page BeginPage() hands out a painter on a
// blank page (page pixels, origin at the top left corner), the caller draws,
// EndPage() finishes the recording and shows it. Painting draws only the pages
// in view, from their recordings, at the zoom factor, each from a fresh
// painter state (black text on white paper, whatever the skin or the marked
// page left in the painter); Print() plays every recording once more on the
// printer, page pixels at their size in inches from the paper's corner.
//
// The view scrolls with its scroll bars, the mouse wheel and, in drag mode, by
// dragging the pages with the left button; a click marks its page. From the
// keyboard (the view takes the focus by Tab) the
// arrows scroll, Page Up and Page Down go to the previous and the next page,
// Home and End to the first and the last. The current page is the one the keys
// went to last, or the first one in the top row of the view after scrolling.
// The page size comes from the default printer through the desktop seam.
#include "PreviewLayout.h"

#include <QAbstractScrollArea>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QPrinter;

enum class PreviewMouseMode { None, Drag, ZoomIn, ZoomOut };

class TQHsoftPreview : public QAbstractScrollArea, public PreviewPageTarget {
    Q_OBJECT
  public:
    static constexpr int kPageGap = 30;                   // between pages and around them
    static constexpr int kDefaultMargin = kPreviewMargin; // one inch at 96 dots per inch
    static constexpr double kMinZoom = 0.1;               // factors at or below are refused
    static constexpr double kMaxZoom = 5.0;               // factors at or above are refused
    static constexpr double kClickZoomStep = 1.25;

    explicit TQHsoftPreview(QWidget* parent = nullptr);
    ~TQHsoftPreview() override;

    // The default printer's paper in screen pixels; the locale's paper (A4, or
    // Letter where people measure in US units) when no printer can be asked.
    void UpdatePageSizeFromPrinter();
    // Takes another paper; pages already there keep their drawing (the caller
    // lays them out again).
    void SetPaper(const QPageSize& paper);
    const QPageSize& Paper() const { return PaperSize; }
    // A paper as this view's page pixels.
    QSize PageSizeOf(const QPageSize& paper) const;
    QSize PageSize() const { return PageSizePx; }
    int PageWidth() const { return PageSizePx.width(); }
    int PageHeight() const override { return PageSizePx.height(); }
    int MarginLeft() const override { return kDefaultMargin; }
    int MarginTop() const override { return kDefaultMargin; }
    int MarginRight() const { return kDefaultMargin; }
    int MarginBottom() const override { return kDefaultMargin; }

    // Choosing ZoomIn or ZoomOut leaves the fit-width mode for a fixed factor;
    // in those modes a left click zooms by one step.
    void SetMouseMode(PreviewMouseMode mode);
    PreviewMouseMode MouseMode() const { return Mode; }

    void Clear() override;
    QPainter& BeginPage() override;
    void EndPage() override;
    int PageCount() const { return static_cast<int>(Pages.size()); }
    const QPicture& Page(int index) const { return Pages.at(static_cast<size_t>(index)); }

    // Ignored when the factor is kMinZoom or less, kMaxZoom or more, or the
    // current one. A factor set here is kept when the view is resized.
    void SetZoom(double factor);
    double Zoom() const { return ZoomFactor; }
    // Fits the page width into the view and keeps it fitted on every resize.
    void FitPageWidth();
    bool FitsPageWidth() const { return FitWidth; }

    int SelectedPage() const { return Selected; } // -1: none clicked yet
    int CurrentPage() const { return Current; }   // 0 when there are no pages
    // Makes page `index` (brought into range) current and scrolls its top left
    // corner into the view's top left corner, as far as the view scrolls.
    void ShowPage(int index);
    // Where page `index` stands in the view, in viewport pixels.
    QRect PageRectInView(int index) const;

    // The print job's title.
    QString Title = QStringLiteral("Printing ...");
    // Prints every page, in order, one sheet each, as one job on `printer`:
    // every page pixel at its size in inches from the paper's top left corner
    // (the pages should be laid out on the printer's paper; nothing is
    // stretched). Empty when there was nothing to print or the job was sent;
    // otherwise why it failed, naming the printer `printerName`.
    QString Print(QPrinter& printer, const QString& printerName);

  signals:
    // The current page or the number of pages changed.
    void currentPageChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QSize ScaledPageSize() const;
    int Columns() const;
    int Rows() const;
    QSize ContentSize() const;
    // Left edge of the page columns in content pixels (centred when narrower
    // than the view).
    int ColumnsLeft() const;
    QRect PageRectInContent(int index) const;
    int PageAt(QPoint viewportPos) const;
    double FittedZoom() const;
    // Applies a new factor, keeping the view's top left corner on the same spot.
    void ApplyZoom(double factor);
    void UpdateScrollBars();
    // The first page in the top row of the view.
    int PageAtTopOfView() const;
    void SetCurrent(int index);

    QPageSize PaperSize;
    QSize PageSizePx;
    std::vector<QPicture> Pages;
    QPicture OpenPage;
    QPainter OpenPainter;
    double ZoomFactor = 1.0;
    bool FitWidth = true;
    PreviewMouseMode Mode = PreviewMouseMode::None;
    int Selected = -1;
    int Current = 0;
    bool ScrollingToPage = false; // ShowPage's own scrolling keeps its page current
    bool Dragging = false;
    QPoint DragStart;       // where the left button went down
    QPoint DragStartOffset; // the scroll position then
    bool DragMoved = false;
};
