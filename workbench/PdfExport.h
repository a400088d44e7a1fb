#pragma once
// The "导出PDF" command of the main window and of the print preview: the
// sheet's pages, as the preview lays them out, written to a PDF file the user
// chooses. No printer is needed.
//
// How it flows: the save dialog (through the desktop seam) proposes the
// document's name with ".pdf"; ".pdf" is added to a name without it; an
// existing file is replaced only after a question; WriteSheetPdf writes the
// file atomically; a failure is shown in a message box.
#include <QPageSize>
#include <QString>
#include <QStringList>

class QWidget;

// The name the save dialog proposes: the document's, with ".pdf" for its
// extension, or "QHsoft.pdf" for a sheet that was never saved.
QString ProposedPdfName(const QString& documentPath);

// Runs the command for `lines` on `paper`. Returns the status bar's line
// ("已导出 N 页到 PATH"), or nothing when nothing was written (cancelled,
// not replaced, or failed after its message).
QString ExportSheetPdf(QWidget* parent, const QStringList& lines, const QPageSize& paper,
                       const QString& documentPath);
