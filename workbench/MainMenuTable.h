#pragma once
// The main window's menus, toolbar and display-only window-menu entries as
// data: one row per entry with everything about it.
#include <QKeySequence>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class TfrmMain;

using MainHandler = void (TfrmMain::*)();

enum class MenuRowKind {
    Root, // a top-level menu of the menu bar
    Item, // a command
    Separator,
    Submenu, // opens a submenu; the rows up to the matching EndSubmenu go into it
    EndSubmenu,
};

struct MenuRow {
    MenuRowKind kind;
    const char* name = nullptr; // object name, as the handlers and tests know it
    QString caption;
    QKeySequence shortcut;
    int image = -1; // index in the image list; -1 none
    // nullptr: the command is not in this build yet, or it is a tool window's item,
    // which the tool-window table serves; either way the item starts disabled.
    MainHandler handler = nullptr;
    QAction* TfrmMain::*item = nullptr; // member that receives an Item's action
    QMenu* TfrmMain::*menu = nullptr;   // member that receives a Root's or Submenu's menu
};

struct ToolbarRow {
    const char* name = nullptr; // nullptr: a separator bar
    QString hint;
    int image = -1;
    QAction* TfrmMain::*action = nullptr; // the menu item the click triggers
    QToolButton* TfrmMain::*button = nullptr;
};

const std::vector<MenuRow>& MainMenuRows();
const std::vector<ToolbarRow>& ToolbarRows();

// Whether the menu item `item` has a handler in this build.
bool HasHandler(QAction* TfrmMain::*item);
