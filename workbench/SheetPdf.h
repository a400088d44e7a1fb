#pragma once
// A sheet's pages as a PDF file, no printer needed: LayoutPreviewPages draws
// the lines on pages of the chosen paper through Qt's PDF writer, so the file
// holds the pages the preview shows, with the text as text. The preview
// window, the File menu's export and `qhcalc-cli --pdf` all write through
// WriteSheetPdf.
#include <QPageSize>
#include <QString>
#include <QStringList>

struct SheetPdfOutcome {
    int pages = 0;
    QString error; // empty: written
};

// Writes `lines` laid out on `paper` (upright) as a PDF titled `title` to
// `path`, atomically: on failure the file that was there is untouched and
// `error` says why ("Cannot create file ..."). No lines give one blank page.
SheetPdfOutcome WriteSheetPdf(const QString& path, const QStringList& lines, const QPageSize& paper,
                              const QString& title);
