#pragma once
// Small pieces the base-conversion, measurement and loan windows share: telling
// typed characters from editing keys for the key filters, and the application's
// standard error box.
#include <QString>

class QKeyEvent;
class QWidget;

// True when the key press types characters that a key filter decides on; false
// for keys that type nothing (arrows, Delete) and for edit shortcuts (Ctrl+C,
// Ctrl+V, Ctrl+A). Ctrl with Alt is AltGr on some keyboards and types characters.
bool TypesCharacters(const QKeyEvent& event);

// The box an error that ends a command is shown in: the application's title as
// caption, an error icon, an OK button and the error's own message.
void ShowStandardError(QWidget* parent, const QString& message);
