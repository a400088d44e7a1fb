#include "SheetPdf.h"

#include "FileNames.h"
#include "PagePaper.h"
#include "PreviewLayout.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Pages of a PDF writer at the layout's resolution, no margins of its own: a
// page pixel is a screen pixel of the preview, and the origin is the paper's
// top left corner.
class PdfPageTarget final : public PreviewPageTarget {
  public:
    PdfPageTarget(QIODevice* out, const QPageSize& paper, const QString& title)
        : Writer(out), PageSizePx(PagePixels(PaperInches(paper), kPreviewDpi, kPreviewDpi)) {
        Writer.setResolution(kPreviewDpi);
        Writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
        Writer.setTitle(title);
        Writer.setCreator(QStringLiteral("qhCalc"));
    }

    // A writer cannot take pages back; the layout clears before its first page.
    void Clear() override {}
    QPainter& BeginPage() override {
        if (!Painter.isActive())
            Painter.begin(&Writer);
        else
            Writer.newPage();
        ++Pages;
        return Painter;
    }
    void EndPage() override {}
    int PageHeight() const override { return PageSizePx.height(); }
    int MarginLeft() const override { return kPreviewMargin; }
    int MarginTop() const override { return kPreviewMargin; }
    int MarginBottom() const override { return kPreviewMargin; }

    // Ends the document; false when the writer failed.
    bool Finish() {
        if (!Painter.isActive())
            BeginPage(); // a PDF holds at least one page
        return Painter.end();
    }
    int PageCount() const { return Pages; }

  private:
    QPdfWriter Writer;
    QSize PageSizePx;
    QPainter Painter;
    int Pages = 0;
};

} // namespace

// The pages are drawn in memory, then written as any file is: whole or not at
// all, so a failed export leaves the file that was there.
SheetPdfOutcome WriteSheetPdf(const QString& path, const QStringList& lines, const QPageSize& paper,
                              const QString& title) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    int pages = 0;
    bool drawn = false;
    {
        PdfPageTarget target(&pdf, paper, title);
        LayoutPreviewPages(lines, target);
        drawn = target.Finish();
        pages = target.PageCount();
    }
    if (!drawn)
        return {0, CannotCreateFileMessage(path, pdf.errorString())};
    const QString error = WriteWholeFile(path, pdf.data());
    if (!error.isEmpty())
        return {0, CannotCreateFileMessage(path, error)};
    return {pages, {}};
}
