#include "PdfExport.h"

#include "AppInfo.h"
#include "SheetPdf.h"
#include "UiServices.h"

#include <QDir>
#include <QFileInfo>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

const QString kCaption = QStringLiteral("导出PDF");
const QString kFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kExtension = QStringLiteral(".pdf");

// The file to write, or empty when the user cancelled: the save dialog, ".pdf"
// added to a name without it, and a question before an existing file is
// replaced ("No" shows the dialog again on that name).
QString AskPdfFileName(QWidget* parent, const QString& proposedPath) {
    QString proposed = proposedPath;
    for (;;) {
        const QString chosen = platform::ui().saveFileName(parent, kCaption, proposed, kFilter);
        if (chosen.isEmpty())
            return {};
        QString fullName = QFileInfo(chosen).absoluteFilePath();
        if (!fullName.endsWith(kExtension, Qt::CaseInsensitive))
            fullName += kExtension;
        const QFileInfo existing(fullName);
        if (!existing.exists() || existing.isDir())
            return fullName;
        const QString question =
            QStringLiteral("文件已经存在,你确定要覆盖文件[") + fullName + QStringLiteral("]吗?");
        if (platform::ui().messageBox(parent, kAppTitle, question, MsgIcon::Question,
                                      MsgButtons::YesNo) == MsgResult::Yes)
            return fullName;
        proposed = fullName;
    }
}

} // namespace

QString ProposedPdfName(const QString& documentPath) {
    if (documentPath.isEmpty())
        return QStringLiteral("QHsoft.pdf");
    const QFileInfo document(documentPath);
    return document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
}

QString ExportSheetPdf(QWidget* parent, const QStringList& lines, const QPageSize& paper,
                       const QString& documentPath) {
    const QString path = AskPdfFileName(parent, ProposedPdfName(documentPath));
    if (path.isEmpty())
        return {};
    const QString title =
        documentPath.isEmpty() ? QString(kAppTitle) : QFileInfo(documentPath).fileName();
    const SheetPdfOutcome outcome = WriteSheetPdf(path, lines, paper, title);
    if (!outcome.error.isEmpty()) {
        platform::ui().messageBox(parent, kAppTitle, outcome.error, MsgIcon::Critical,
                                  MsgButtons::Ok);
        return {};
    }
    return QStringLiteral("已导出 %1 页到 %2")
        .arg(outcome.pages)
        .arg(QDir::toNativeSeparators(path));
}
