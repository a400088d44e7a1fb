// The File menu's Print command: the sheet's lines, laid out on pages, in the
// preview window.
#include "AppInfo.h"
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

void TfrmMain::mmiPrintClick() {
    const QStringList lines = retText->Lines();
    if (lines.isEmpty() || IsBlankText(retText->toPlainText())) {
        platform::ui().messageBox(this, kAppTitle,
                                  QStringLiteral("表达式编辑器内容为空，不能打印!"),
                                  MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    if (!platform::ui().hasPrinter()) {
        platform::ui().messageBox(this, kAppTitle, QStringLiteral("没有找到打印机!"),
                                  MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    connect(Companions.QHsoftPreviewForm, &TQHsoftPreviewForm::printSent, this,
            &TfrmMain::ShowPrintSummary, Qt::UniqueConnection);
    Companions.QHsoftPreviewForm->LayOutLines(lines);
    platform::ui().showModal(*Companions.QHsoftPreviewForm);
}

void TfrmMain::ShowPrintSummary(const QString& summary) {
    stbStatus->showMessage(summary, kPrintSummaryMs);
}
