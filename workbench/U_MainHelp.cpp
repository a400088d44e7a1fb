// The Help menu: help file, web site and the program's own windows; and Exit.
#include "AppInfo.h"
#include "ProgramPaths.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Main.h"
#include "U_Startup.h"
#include "UiServices.h"

#include <QUrl>

// The help file beside the program, else in the installed data folder.
void TfrmMain::mmiHelpDocumentClick() {
    const QString helpFile = FindDataFile(DataFolders(), QStringLiteral("Help.chm"));
    if (!helpFile.isEmpty())
        platform::ui().openUrl(QUrl::fromLocalFile(helpFile));
}

void TfrmMain::mmiWebsiteClick() {
    platform::ui().openUrl(QUrl(MakerInfo::kWebsiteUrl));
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
