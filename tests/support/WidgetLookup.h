#pragma once
// Finds a window's controls by object name, the way the tests reach them: the
// windows keep their controls private.
//
//   auto* result = child<QLineEdit>(window, "edtResult");
//
// A missing control (or one of another type) fails the running test with its
// name, through an exception GoogleTest reports, instead of a null pointer.
// MenuItems lists the commands a window's menu bar holds.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>

namespace testsupport {

class MissingControl : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <typename Control> Control* child(const QObject& window, const char* name) {
    if (auto* control = window.findChild<Control*>(QLatin1String(name)))
        return control;
    throw MissingControl("no control \"" + std::string(name) + "\" of type " +
                         Control::staticMetaObject.className() + " in \"" +
                         window.objectName().toStdString() + "\"");
}

template <typename Control> Control* child(const QObject* window, const char* name) {
    return child<Control>(*window, name);
}

// The command items of a window's menu bar, menu by menu and top to bottom,
// submenus included; separators and the items that open a submenu are left out.
inline QList<QAction*> MenuItems(const QMainWindow& window) {
    QList<QAction*> items;
    std::function<void(const QMenu&)> collect = [&](const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->menu())
                collect(*action->menu());
            else if (!action->isSeparator())
                items << action;
        }
    };
    for (QAction* root : window.menuBar()->actions())
        if (root->menu())
            collect(*root->menu());
    return items;
}

} // namespace testsupport
