// The Help menu: help file, web site and the program's own windows; and Exit.
#include "AppInfo.h"
#include "DesktopOpen.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Help.h"
#include "U_Main.h"
#include "U_Startup.h"
#include "UiServices.h"

#include <QUrl>

namespace {
// The full edition's help page, beside the program or in the installed data folder.
const QString kHelpPageName = QStringLiteral("qhcalc-help.htm");
} // namespace

void TfrmMain::mmiHelpDocumentClick() {
    ShowHelpWindow(*this, Context.exeFolder, kHelpPageName);
}

void TfrmMain::mmiWebsiteClick() {
    OpenOnDesktop(this, QUrl(MakerInfo::kWebsiteUrl));
}

void TfrmMain::SetCompanionWindows(const TCompanionWindows& windows) {
    Companions = windows;
    mmiStartup->setEnabled(Companions.frmStartup != nullptr);
    mmiAbout->setEnabled(Companions.frmAbout != nullptr);
    mmiDonate->setEnabled(Companions.frmDonate != nullptr);
    mmiPrint->setEnabled(Companions.QHsoftPreviewForm != nullptr);
}

void TfrmMain::mmiDonateClick() {
    platform::ui().showModal(*Companions.frmDonate);
}

void TfrmMain::mmiAboutClick() {
    platform::ui().showModal(*Companions.frmAbout);
}

void TfrmMain::mmiStartupClick() {
    Companions.frmStartup->AllowClickToClose();
    platform::ui().showModal(*Companions.frmStartup);
}

void TfrmMain::mmiExitClick() {
    close();
}
