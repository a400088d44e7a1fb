// Builds the main window's menu bar and toolbar from its tables, and creates
// the tool windows its Tools menu shows.
#include "ImageList.h"
#include "ToolWindowTable.h"
#include "U_Main.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace workbench {

void TfrmMain::BuildMenusAndToolbar() {
    BuildMenuBar(*this, *menuBar(), MenuRows(), iltList);

    tblTools = addToolBar(QStringLiteral("tblTools"));
    tblTools->setObjectName(QStringLiteral("tblTools"));
    tblTools->setMovable(false);
    tblTools->setFloatable(false);
    tblTools->setIconSize(QSize(24, 24));
    tblTools->toggleViewAction()->setVisible(false);
    BuildToolBar(*this, *tblTools, ToolbarRows());
}

void TfrmMain::CreateToolWindows() {
    for (const ToolWindowRow& row : ToolWindowRows()) {
        std::unique_ptr<QWidget> window = row.create();
        window->setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
        QWidget* shown = window.get();
        QAction* item = this->*row.item;
        connect(item, &QAction::triggered, shown, [shown] {
            shown->show();
            shown->raise();
            shown->activateWindow();
        });
        item->setEnabled(true);
        ToolWindows.push_back(std::move(window));
    }
}

} // namespace workbench
