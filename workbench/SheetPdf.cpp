#include "SheetPdf.h"

#include "PagePaper.h"
#include "PreviewLayout.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

QString CannotCreate(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

SheetPdfOutcome WriteSheetPdf(const QString& path, const QStringList& lines, const QPageSize& paper,
                              const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {0, CannotCreate(path, file.errorString())};
    int pages = 0;
    bool drawn = false;
    {
        PdfPageTarget target(&file, paper, title);
        LayoutPreviewPages(lines, target);
        drawn = target.Finish();
        pages = target.PageCount();
    }
    if (!drawn || !file.flush()) {
        file.cancelWriting();
        return {0, CannotCreate(path, file.errorString())};
    }
    if (!file.commit())
        return {0, CannotCreate(path, file.errorString())};
    return {pages, {}};
}
