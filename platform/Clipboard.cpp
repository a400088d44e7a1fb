/*
 * Forwards clipboard text both ways to the desktop services that platform::ui() returns at each
 * call.
 */
#include "Clipboard.h"

#include "UiServices.h"

void SetClipboardText(const QString& text) {
    platform::ui().setClipboardText(text);
}

QString GetClipboardText() {
    return platform::ui().clipboardText();
}
