// The Help and Tools menus: help file, web site, the program's own windows and
// the tool windows; and the File menu's window commands.
#include "U_About.h"
#include "U_Donate.h"
#include "U_Main.h"
#include "U_Startup.h"
#include "UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

namespace {

// The folder of the running program, ending in a separator.
QString exeFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

} // namespace

void TfrmMain::mmiHelpDocumentClick() {
    const QString helpFile = exeFolder() + QStringLiteral("Help.chm");
    if (QFileInfo::exists(helpFile))
        platform::ui().openUrl(QUrl::fromLocalFile(helpFile));
}

void TfrmMain::mmiWebsiteClick() {
    platform::ui().openUrl(QUrl(MakerInfo::kWebsiteUrl));
}

void TfrmMain::mmiDonateClick() {
    if (Windows.frmDonate)
        platform::ui().showModal(*Windows.frmDonate);
}

void TfrmMain::mmiAboutClick() {
    if (Windows.frmAbout)
        platform::ui().showModal(*Windows.frmAbout);
}

void TfrmMain::mmiStartupClick() {
    if (!Windows.frmStartup)
        return;
    Windows.frmStartup->edtAllowClose->setText(QStringLiteral("1"));
    platform::ui().showModal(*Windows.frmStartup);
}

void TfrmMain::ShowToolWindow(QWidget* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TfrmMain::mmiToolDigitallyConvertClick() {
    ShowToolWindow(Windows.frmToolDigitallyConvert);
}
void TfrmMain::mmiToolMeasurementConvertClick() {
    ShowToolWindow(Windows.frmToolMeasurementConvert);
}
void TfrmMain::mmiToolLoanCalcClick() {
    ShowToolWindow(Windows.frmToolLoanCalc);
}
void TfrmMain::mmiToolLongIntCalcClick() {
    ShowToolWindow(Windows.frmToolLongIntCalc);
}
void TfrmMain::mmiToolPermutationClick() {
    ShowToolWindow(Windows.frmToolPermutation);
}
void TfrmMain::mmiToolCombinationClick() {
    ShowToolWindow(Windows.frmToolCombination);
}

// The document commands (new, open, save, save as, print) arrive with the
// document file and the print preview; until then their items do nothing.
void TfrmMain::mmiNewClick() {}
void TfrmMain::mmiOpenClick() {}
void TfrmMain::mmiSaveClick() {}
void TfrmMain::mmiSaveasClick() {}
void TfrmMain::mmiPrintClick() {}

void TfrmMain::mmiExitClick() {
    close();
}
