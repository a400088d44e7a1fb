#pragma once
// Finds a window's controls by object name, the way the tests reach them: the
// windows keep their controls private.
//
//   auto* result = child<QLineEdit>(window, "edtResult");
//
// A missing control (or one of another type) fails the running test with its
// name, through an exception GoogleTest reports, instead of a null pointer.
#include <QObject>
#include <QString>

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

} // namespace testsupport
