#pragma once
// A main window's menus and toolbar as data: one row per entry with everything
// about it. The window's own table (a static member, so that it may name the
// window's private members) lists the rows; the window builds them with
// BuildMenuBar and BuildToolBar. Rows point at members (`&TfrmMain::mmiSave`),
// never at names held as strings.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include <vector>

enum class MenuRowKind {
    Root, // a top-level menu of the menu bar
    Item, // a command
    Separator,
    Submenu, // opens a submenu; the rows up to the matching EndSubmenu go into it
    EndSubmenu,
};

template <class Window> struct MenuRow {
    using Handler = void (Window::*)();

    MenuRowKind kind;
    const char* name = nullptr; // object name, as the handlers and tests know it
    QString caption;
    QKeySequence shortcut;
    int image = -1; // index in the window's image list; -1 none
    // nullptr: a tool window's item, which the window enables once the window
    // it shows exists; until then the item is disabled.
    Handler handler = nullptr;
    QAction* Window::*action = nullptr; // member that receives an Item's action
    QMenu* Window::*menu = nullptr;     // member that receives a Root's or Submenu's menu

    static MenuRow root(const char* name, const QString& caption, QMenu* Window::*menu) {
        return {MenuRowKind::Root, name, caption, {}, -1, nullptr, nullptr, menu};
    }
    static MenuRow item(const char* name, const QString& caption, const QKeySequence& shortcut,
                        int image, Handler handler, QAction* Window::*action) {
        return {MenuRowKind::Item, name, caption, shortcut, image, handler, action, nullptr};
    }
    static MenuRow separator() {
        return {MenuRowKind::Separator, nullptr, {}, {}, -1, nullptr, nullptr, nullptr};
    }
    static MenuRow submenu(const char* name, const QString& caption, QMenu* Window::*menu) {
        return {MenuRowKind::Submenu, name, caption, {}, -1, nullptr, nullptr, menu};
    }
    static MenuRow endSubmenu() {
        return {MenuRowKind::EndSubmenu, nullptr, {}, {}, -1, nullptr, nullptr, nullptr};
    }
};

// A toolbar button: the menu item it shows, with its own object name and hint.
template <class Window> struct ToolbarRow {
    const char* name = nullptr; // nullptr: a separator bar
    QString hint;
    QAction* Window::*action = nullptr;
};

// Fills `bar` from `rows`: each item's action runs its handler; `icon` gives
// the picture of an image index (nullptr: no pictures).
template <class Window>
void BuildMenuBar(Window& window, QMenuBar& bar, const std::vector<MenuRow<Window>>& rows,
                  QIcon (*icon)(int) = nullptr) {
    QMenu* current = nullptr;
    QMenu* outer = nullptr; // the menu a submenu returns to
    for (const MenuRow<Window>& row : rows) {
        switch (row.kind) {
        case MenuRowKind::Root:
            current = bar.addMenu(row.caption);
            current->setObjectName(QLatin1String(row.name));
            window.*row.menu = current;
            break;
        case MenuRowKind::Submenu:
            outer = current;
            current = outer->addMenu(row.caption);
            current->setObjectName(QLatin1String(row.name));
            current->menuAction()->setObjectName(QLatin1String(row.name));
            window.*row.menu = current;
            break;
        case MenuRowKind::EndSubmenu:
            current = outer;
            break;
        case MenuRowKind::Separator:
            current->addSeparator();
            break;
        case MenuRowKind::Item: {
            QAction* action = current->addAction(row.caption);
            if (icon && row.image >= 0)
                action->setIcon(icon(row.image));
            action->setObjectName(QLatin1String(row.name));
            action->setShortcut(row.shortcut);
            if (const auto handler = row.handler)
                QObject::connect(action, &QAction::triggered, &window,
                                 [&window, handler] { (window.*handler)(); });
            else
                action->setEnabled(false); // enabled when its tool window exists
            window.*row.action = action;
            break;
        }
        }
    }
}

// Fills `toolbar` with the menu items' own actions: a button is enabled and
// checked exactly when its item is, and runs it. As in every Qt application the
// buttons are for the mouse; the keyboard reaches their commands through the
// menu and its shortcuts.
template <class Window>
void BuildToolBar(Window& window, QToolBar& toolbar, const std::vector<ToolbarRow<Window>>& rows) {
    for (const ToolbarRow<Window>& row : rows) {
        if (!row.name) {
            toolbar.addSeparator();
            continue;
        }
        QAction* action = window.*row.action;
        action->setToolTip(row.hint);
        toolbar.addAction(action);
        QWidget* button = toolbar.widgetForAction(action);
        button->setObjectName(QLatin1String(row.name));
        button->setFocusPolicy(Qt::NoFocus);
    }
}
