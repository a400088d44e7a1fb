#pragma once
// Chrome shared by the tool windows: a fixed single border with only the system
// menu box, centred on the screen, and the grey read-only result box.
#include <QFont>
#include <QSize>
#include <QString>

class QLineEdit;
class QWidget;

namespace qhtools {

QFont arialFont(int pixelSize);

// Caption, title bar with only the system menu and close box, fixed client size.
// Pass an empty size to fix the window at the size its layout asks for.
void setUpToolWindow(QWidget* window, const QString& caption, QSize clientSize = {});

void centreOnScreen(QWidget* window);

// Lifts QLineEdit's default limit of 32767 characters: numbers here have any length.
void removeLengthLimit(QLineEdit* box);

// Read-only, background $F3F3F3, no length limit; long texts scroll and can be
// selected and copied whole.
void setUpResultBox(QLineEdit* box);

} // namespace qhtools
