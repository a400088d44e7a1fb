/*
 * Holds the services pointer behind platform::ui(): the installed services when set, otherwise a
 * static QtUiServices built on first use.
 */
#include "UiServices.h"
#include "QtUiServices.h"

#include "AppInfo.h"

namespace platform {

namespace {
UiServices* installed = nullptr;
}

UiServices& ui() {
    static QtUiServices qtServices;
    return installed ? *installed : qtServices;
}

void setUiServices(UiServices* services) {
    // Passing nullptr returns to the Qt services; the pointer is stored, not owned, so the object
    // must outlive its use.
    installed = services;
}

void showError(QWidget* parent, const QString& message) {
    // Errors use the program title as caption, a critical icon and one OK button.
    ui().messageBox(parent, kAppTitle, message, MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace platform
