// The lite window's commands: Calculate, the history's Save As, Clear and
// Font, and the Help menu.
#include "AppInfo.h"
#include "ClampingSpinBox.h"
#include "Clipboard.h"
#include "HistoryFile.h"
#include "LiteCalculation.h"
#include "MDParser10.h"
#include "SaveFileQuestion.h"
#include "SheetCalculation.h"
#include "U_MainS.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The Save As dialog's caption and filter. kHistoryExtension is passed along as the extension.
const QString kSaveCaption = QStringLiteral("保存结算结果");
const QString kSaveFilter = QStringLiteral("Text Files ( *.txt )");

} // namespace

namespace lite {

// One calculation with the current decimals and the comma and spacing options. The other three
// options act only on the outcome below.
void TfrmMain::btnCalcClick() {
    const LiteCalculation outcome =
        CalculateLite(*mdpCalc, edtExpression->text(), setXsws->shownValue(),
                      {chkFiltrateComma->isChecked(), chkKeepSpace->isChecked()});
    // Invalid expressions join the recall list too, so Up brings them back for correction. Empty
    // input does not.
    if (outcome.outcome != LiteOutcome::Empty)
        Recall.Add(edtExpression->text());
    switch (outcome.outcome) {
    case LiteOutcome::Empty:
        return;
    case LiteOutcome::Invalid:
        edtResult->setText(outcome.resultText);
        ShownValue.reset();
        platform::ui().messageBox(this, kAppTitle, kInvalidExpressionMessage, MsgIcon::Warning,
                                  MsgButtons::Ok);
        return;
    case LiteOutcome::Calculated:
        edtResult->setText(outcome.resultText);
        ShownValue = outcome.value;
        // With the clear option, the fields reset at once, yet the history and the clipboard below
        // still receive the outcome's text.
        if (chkClearInputAndResult->isChecked()) {
            edtExpression->clear();
            edtResult->setText(QStringLiteral("0"));
            ShownValue.reset();
        }
        if (chkAutoAdd->isChecked())
            memHistory->appendPlainText(outcome.historyLine);
        if (chkAutoCopy->isChecked())
            SetClipboardText(outcome.resultText);
        return;
    }
}

void TfrmMain::mmiCalculateClick() {
    btnCalcClick();
}

// F9 runs the same calculation as F5.
void TfrmMain::mmiCalculateBClick() {
    btnCalcClick();
}

// The event filter calls this on the release of Enter in the input line.
void TfrmMain::edtExpressionKeyUp() {
    btnCalcClick();
}

void TfrmMain::btnSaveasClick() {
    const QString fileName = platform::askSaveFileName(this, kSaveCaption, {}, kSaveFilter,
                                                       kHistoryExtension, kAppTitle);
    // An empty name means the dialog was cancelled, and nothing is written.
    if (fileName.isEmpty())
        return;
    // The whole memo is split into lines and written. A failure comes back as text and is shown.
    const QString error = WriteHistoryFile(fileName, HistoryLines(memHistory->toPlainText()));
    if (!error.isEmpty())
        platform::showError(this, error);
}

void TfrmMain::mmiSaveasClick() {
    btnSaveasClick();
}

void TfrmMain::btnClearClick() {
    if (platform::ui().messageBox(this, kAppTitle, QStringLiteral("你确定要清空历次计算结果吗?"),
                                  MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes)
        memHistory->clear();
}

void TfrmMain::btnFontClick() {
    // The dialog starts from the last font chosen in it rather than the memo's font, which may
    // have come from settings.
    const auto choice = platform::ui().chooseFont(this, FontDialogFont, FontDialogColor);
    if (!choice)
        return;
    FontDialogFont = choice->font;
    FontDialogColor = choice->color;
    memHistory->setFont(choice->font);
    // The background is kept from the memo's palette, and only the text colour changes.
    SetHistoryColors(memHistory->palette().color(QPalette::Base), choice->color);
}

void TfrmMain::mmiFontClick() {
    btnFontClick();
}

} // namespace lite
