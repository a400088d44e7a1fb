/*
 * Helpers for the tool windows: UTF-8 text to QString, captions tied to their fields, a four-row
 * grid for conversion windows, and a key filter letting a callback rewrite or reject typed
 * characters.
 */
#include "ToolWindowSupport.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// True when the key press types characters (backspace among them). Enter types
// nothing in a one-line box: it runs the window's command (KeyboardRules.h).
bool typesCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Control or Meta without Alt marks a shortcut, which types nothing; with Alt as well, the
    // press still counts as typing.
    const bool shortcut =
        (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const QString text = event.text();
    return !shortcut && !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        // Any control character other than backspace, such as the carriage return from Enter,
        // means the press does not type.
        return c.category() == QChar::Other_Control && c != u'\b';
    });
}

} // namespace

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* CaptionFor(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

void LayOutConversionWindow(QWidget& window, const CaptionedField& number,
                            const CaptionedField& list, QWidget* button,
                            const CaptionedField& result) {
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setVerticalSpacing(12);
    auto addRow = [&window, grid](int row, const CaptionedField& captioned) {
        grid->addWidget(CaptionFor(captioned.caption, captioned.field, &window), row, 0);
        grid->addWidget(captioned.field, row, 1);
    };
    addRow(0, number);
    addRow(1, list);
    grid->addWidget(button, 2, 1, Qt::AlignRight);
    addRow(3, result);
    // Only the field column widens, and the empty row 4 takes spare height, keeping the rows
    // together at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

bool DiscardedByKeyFilter(const QEvent& event, const std::function<void(QChar&)>& keyPress) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(event);
    if (!typesCharacters(keyEvent))
        return false;
    const QString text = keyEvent.text();
    // The callback may change each character in place; setting one to null makes the result true,
    // and characters after it are not passed on.
    return std::any_of(text.begin(), text.end(), [&keyPress](QChar key) {
        keyPress(key);
        return key.isNull();
    });
}
