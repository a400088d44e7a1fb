// The Help menu's own windows of the full edition: the splash window, and the
// companions the Help and File menus show.
#include "U_Main.h"
#include "U_Startup.h"
#include "UiServices.h"

#include <QAction>

namespace workbench {

void TfrmMain::SetCompanionWindows(const TCompanionWindows& windows) {
    Companions = windows;
    SetAboutAndDonate(Companions.frmAbout, Companions.frmDonate);
    mmiStartup->setEnabled(Companions.frmStartup != nullptr);
    mmiPrint->setEnabled(Companions.QHsoftPreviewForm != nullptr);
}

void TfrmMain::mmiStartupClick() {
    Companions.frmStartup->AllowClickToClose();
    platform::ui().showModal(*Companions.frmStartup);
}

} // namespace workbench
