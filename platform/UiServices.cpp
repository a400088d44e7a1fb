#include "UiServices.h"
#include "QtUiServices.h"

namespace platform {

namespace {
UiServices* installed = nullptr;
}

UiServices& ui() {
    static QtUiServices qtServices;
    return installed ? *installed : qtServices;
}

void setUiServices(UiServices* services) {
    installed = services;
}

} // namespace platform
