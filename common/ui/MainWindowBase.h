#pragma once
// What the main windows of both editions share: the program context they were
// created with, the about and donation windows their Help menu shows, the Help
// menu's handlers, and the window menu's display-only entries. Each edition's
// TfrmMain derives from it, in a namespace of its own (workbench::, lite::).
#include "ProgramContext.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class TfrmAbout;
class TfrmDonate;

class TMainWindowBase : public QMainWindow {
  public:
    // The display-only entries that stand in for the system menu's extra items,
    // after the toolbar's entries where the window has a toolbar.
    QMenu* createPopupMenu() override;

  protected:
    // `helpPage`: the edition's help page, looked for beside the program and
    // in the installed data folder.
    TMainWindowBase(const TProgramContext& context, const QString& helpPage, QWidget* parent);

    // The about and donation windows; without them their commands stay disabled.
    void SetAboutAndDonate(TfrmAbout* about, TfrmDonate* donate);

    // ---- handlers: the Help menu and Exit ----
    void mmiHelpDocumentClick();
    void mmiWebsiteClick();
    void mmiDonateClick();
    void mmiAboutClick();
    void mmiExitClick();

    TProgramContext Context;
    TfrmAbout* frmAbout = nullptr;
    TfrmDonate* frmDonate = nullptr;

    // The items of the shared commands (filled from the edition's menu table).
    QAction *mmiHelpDocument = nullptr, *mmiDonate = nullptr, *mmiWebsite = nullptr,
            *mmiAbout = nullptr, *mmiExit = nullptr;

  private:
    QString HelpPage;
};
