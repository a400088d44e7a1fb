// Builds the main window's menu bar, toolbar and window menu from the tables.
#include "AppInfo.h"
#include "ImageList.h"
#include "MainMenuTable.h"
#include "ToolWindowTable.h"
#include "U_Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

void TfrmMain::BuildMenusAndToolbar() {
    QMenu* current = nullptr;
    QMenu* outer = nullptr; // the menu a submenu returns to
    for (const MenuRow& row : MainMenuRows()) {
        switch (row.kind) {
        case MenuRowKind::Root:
            current = menuBar()->addMenu(row.caption);
            current->setObjectName(QLatin1String(row.name));
            this->*row.menu = current;
            break;
        case MenuRowKind::Submenu:
            outer = current;
            current = outer->addMenu(row.caption);
            current->setObjectName(QLatin1String(row.name));
            current->menuAction()->setObjectName(QLatin1String(row.name));
            this->*row.menu = current;
            break;
        case MenuRowKind::EndSubmenu:
            current = outer;
            break;
        case MenuRowKind::Separator:
            current->addSeparator();
            break;
        case MenuRowKind::Item: {
            QAction* action = current->addAction(iltList(row.image), row.caption);
            action->setObjectName(QLatin1String(row.name));
            action->setShortcut(row.shortcut);
            if (const MainHandler handler = row.handler)
                connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            else
                action->setEnabled(false); // served later by a table, or not in this build
            this->*row.item = action;
            break;
        }
        }
    }

    tblTools = addToolBar(QStringLiteral("tblTools"));
    tblTools->setObjectName(QStringLiteral("tblTools"));
    tblTools->setMovable(false);
    tblTools->setFloatable(false);
    tblTools->setIconSize(QSize(24, 24));
    tblTools->toggleViewAction()->setVisible(false);
    for (const ToolbarRow& row : ToolbarRows()) {
        if (!row.name) {
            tblTools->addSeparator();
            continue;
        }
        auto* button = new QToolButton(tblTools);
        button->setObjectName(QLatin1String(row.name));
        button->setIcon(iltList(row.image));
        button->setToolTip(row.hint);
        button->setAutoRaise(true);
        // As in every Qt application, toolbar buttons are for the mouse: the
        // keyboard reaches their commands through the menu and its shortcuts.
        button->setFocusPolicy(Qt::NoFocus);
        // The button runs its menu item and is available exactly when the item is.
        QAction* action = this->*row.action;
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        tblTools->addWidget(button);
        this->*row.button = button;
    }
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

// The desktop gives this window no system menu to extend, so the entries that
// name the program go at the end of the window's own context menu (a right
// click on the menu bar, toolbar or status bar). Choosing one does nothing.
QMenu* TfrmMain::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    menu->addSeparator();
    for (const WindowMenuEntry& entry : WindowMenuEntries()) {
        QAction* action = menu->addAction(entry.text);
        action->setData(entry.commandId);
    }
    return menu;
}
