// The File menu's Print and Export PDF commands: the sheet's lines, laid out
// on pages, in the preview window or in a PDF file.
#include "AppInfo.h"
#include "PagePaper.h"
#include "PdfExport.h"
#include "PlainRichEdit.h"
#include "TextRules.h"
#include "U_Main.h"
#include "U_Preview.h"
#include "UiServices.h"

#include <QStatusBar>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr int kPrintSummaryMs = 15000;

} // namespace

namespace workbench {

// The sheet's lines, or nothing (after the warning) when there is nothing to
// print.
std::optional<QStringList> TfrmMain::PrintableLines() {
    const QStringList lines = retText->Lines();
    if (lines.isEmpty() || IsBlankText(retText->toPlainText())) {
        platform::ui().messageBox(this, kAppTitle,
                                  QStringLiteral("表达式编辑器内容为空，不能打印!"),
                                  MsgIcon::Warning, MsgButtons::Ok);
        return std::nullopt;
    }
    return lines;
}

void TfrmMain::mmiPrintClick() {
    const std::optional<QStringList> lines = PrintableLines();
    if (!lines)
        return;
    if (!platform::ui().hasPrinter()) {
        platform::ui().messageBox(this, kAppTitle, QStringLiteral("没有找到打印机!"),
                                  MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    connect(Companions.QHsoftPreviewForm, &TQHsoftPreviewForm::jobDone, this,
            &TfrmMain::ShowPrintSummary, Qt::UniqueConnection);
    Companions.QHsoftPreviewForm->SetDocumentPath(CurrentFile);
    Companions.QHsoftPreviewForm->LayOutLines(*lines);
    platform::ui().showModal(*Companions.QHsoftPreviewForm);
}

// No printer needed: the pages go on the default printer's paper, or on the
// locale's where there is none.
void TfrmMain::mmiExportPdfClick() {
    const std::optional<QStringList> lines = PrintableLines();
    if (!lines)
        return;
    const QPageSize paper = PrintPaper(platform::ui().defaultPaperSizeInches(), QLocale::system());
    const QString summary = ExportSheetPdf(this, *lines, paper, CurrentFile);
    if (!summary.isEmpty())
        ShowPrintSummary(summary);
}

void TfrmMain::ShowPrintSummary(const QString& summary) {
    stbStatus->showMessage(summary, kPrintSummaryMs);
}

} // namespace workbench
