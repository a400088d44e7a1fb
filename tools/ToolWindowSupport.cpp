#include "ToolWindowSupport.h"

#include "AppInfo.h"
#include "UiServices.h"

#include <QKeyEvent>

#include <algorithm>

bool TypesCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool shortcut =
        (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const QString text = event.text();
    return !shortcut && !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\b' && c != u'\r';
    });
}

void ShowStandardError(QWidget* parent, const QString& message) {
    platform::ui().messageBox(parent, kAppTitle, message, platform::MsgIcon::Critical,
                              platform::MsgButtons::Ok);
}
