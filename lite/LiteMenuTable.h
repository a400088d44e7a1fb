#pragma once
// The lite window's menus and display-only window-menu entries as data: one
// row per entry with everything about it.
#include <QKeySequence>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class TfrmMain;

using LiteHandler = void (TfrmMain::*)();

enum class LiteMenuRowKind { Root, Item, Separator };

struct LiteMenuRow {
    LiteMenuRowKind kind;
    const char* name = nullptr; // object name, as the handlers and tests know it
    QString caption;
    QKeySequence shortcut;
    LiteHandler handler = nullptr;
    QAction* TfrmMain::*item = nullptr; // member that receives an Item's action
    QMenu* TfrmMain::*menu = nullptr;   // member that receives a Root's menu
};

const std::vector<LiteMenuRow>& LiteMenuRows();
