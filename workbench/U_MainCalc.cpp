// Calculate: the sheet (whole text or the selection's lines) through the sheet
// routines, the result into edtResult and, if asked, onto the clipboard.
#include "AppInfo.h"
#include "ClampingSpinBox.h"
#include "Clipboard.h"
#include "MDParser10.h"
#include "PlainRichEdit.h"
#include "SheetCalculation.h"
#include "U_Main.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace workbench {

// UpdateCalcTypeLabel sets CalcType on every edit, key and mouse event, so it reflects whether a
// selection existed at the last such event.
void TfrmMain::mmiCalculateClick() {
    QStringList lines;
    if (CalcType == 1) {
        retSelect->clear();
        // The selection is loaded into the hidden retSelect so that its Lines() split it the way
        // retText's would.
        retSelect->setPlainText(retText->textCursor().selectedText());
        lines = retSelect->Lines();
    } else {
        lines = retText->Lines();
    }

    const SheetResult result = CalculateSheet(*mdpCalc, lines, setXsws->shownValue());
    if (result.valid) {
        edtResult->setText(result.text);
        if (chkAutoCopy->isChecked())
            SetClipboardText(result.text);
    } else {
        // An invalid sheet shows 0 rather than keeping the previous result, then warns.
        edtResult->setText(QStringLiteral("0"));
        platform::ui().messageBox(this, kAppTitle, kInvalidExpressionMessage,
                                  platform::MsgIcon::Warning, platform::MsgButtons::Ok);
    }
}

// The second Calculate command runs the same calculation.
void TfrmMain::mmiCalculateBClick() {
    mmiCalculateClick();
}

void TfrmMain::UpdateCalcTypeLabel() {
    const bool selection = retText->textCursor().hasSelection();
    CalcType = selection ? 1 : 0;
    pnlCalcTypeLabel->setText(selection ? QStringLiteral("[选择]") : QStringLiteral("[全文]"));
}

} // namespace workbench
