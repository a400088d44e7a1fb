/*
 * Runs the PDF export: asks for a file name, writes the sheet's lines to that file, and turns the
 * outcome into a status line, or into nothing after a cancel or a shown error.
 */
#include "PdfExport.h"

#include "AppInfo.h"
#include "SaveFileQuestion.h"
#include "SheetPdf.h"
#include "UiServices.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCaption = QStringLiteral("导出PDF");
const QString kFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kExtension = QStringLiteral(".pdf");

} // namespace

QString ProposedPdfName(const QString& documentPath) {
    if (documentPath.isEmpty())
        return QStringLiteral("QHsoft.pdf");
    const QFileInfo document(documentPath);
    // completeBaseName drops only the last suffix, so /a/b.c.txt proposes /a/b.c.pdf, in the
    // document's own folder.
    return document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
}

QString ExportSheetPdf(QWidget* parent, const QStringList& lines, const QPageSize& paper,
                       const QString& documentPath) {
    const QString path = platform::askSaveFileName(parent, kCaption, ProposedPdfName(documentPath),
                                                   kFilter, kExtension, kAppTitle);
    if (path.isEmpty())
        return {};
    // An unsaved sheet's PDF takes the application title; a saved sheet's PDF takes its file name.
    const QString title =
        documentPath.isEmpty() ? QString(kAppTitle) : QFileInfo(documentPath).fileName();
    const SheetPdfOutcome outcome = WriteSheetPdf(path, lines, paper, title);
    if (!outcome.error.isEmpty()) {
        platform::showError(parent, outcome.error);
        return {};
    }
    return QStringLiteral("已导出 %1 页到 %2")
        .arg(outcome.pages)
        .arg(QDir::toNativeSeparators(path));
}
