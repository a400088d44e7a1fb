#include "MainWindowBase.h"

#include "AppInfo.h"
#include "DesktopOpen.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Help.h"
#include "UiServices.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

TMainWindowBase::TMainWindowBase(const TProgramContext& context, const QString& helpPage,
                                 QWidget* parent)
    : QMainWindow(parent), Context(context), HelpPage(helpPage) {}

// The desktop gives this window no system menu to extend, so the entries that
// name the program go at the end of the window's own context menu (a right
// click on the menu bar, toolbar or status bar). They only show the details,
// so they are disabled: no command answers them.
QMenu* TMainWindowBase::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    menu->addSeparator();
    for (const WindowMenuEntry& entry : WindowMenuEntries()) {
        QAction* action = menu->addAction(entry.text);
        action->setData(entry.commandId);
        action->setEnabled(false);
    }
    return menu;
}

void TMainWindowBase::SetAboutAndDonate(TfrmAbout* about, TfrmDonate* donate) {
    frmAbout = about;
    frmDonate = donate;
    mmiAbout->setEnabled(frmAbout != nullptr);
    mmiDonate->setEnabled(frmDonate != nullptr);
}

void TMainWindowBase::mmiHelpDocumentClick() {
    ShowHelpWindow(*this, Context.exeFolder, HelpPage);
}

void TMainWindowBase::mmiWebsiteClick() {
    OpenOnDesktop(this, QUrl(MakerInfo::kWebsiteUrl));
}

void TMainWindowBase::mmiDonateClick() {
    platform::ui().showModal(*frmDonate);
}

void TMainWindowBase::mmiAboutClick() {
    platform::ui().showModal(*frmAbout);
}

void TMainWindowBase::mmiExitClick() {
    close();
}
