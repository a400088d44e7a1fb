#pragma once
// The tool windows of the Tools menu as data: one row per window with the menu
// item that shows it and the factory that creates it. The main window creates
// the windows at start-up in the order of its rows (TfrmMain::ToolWindowRows)
// and keeps them until it ends; a Tools menu item without a row stays disabled.
#include <QWidget>

#include <memory>

class QAction;

namespace workbench {

class TfrmMain;

struct ToolWindowRow {
    QAction* TfrmMain::*item;             // the menu item that shows the window
    std::unique_ptr<QWidget> (*create)(); // makes the window, hidden
};

} // namespace workbench
