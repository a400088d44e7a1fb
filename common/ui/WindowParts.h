#pragma once
// Parts of the windows both editions and all tool windows share: placing a
// window, the tool-window frame, the result field and its colours.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLineEdit;
class QWidget;

// Background of every result field.
inline const QColor kResultBackground(0xF3, 0xF3, 0xF3);

// Places a window in the middle of the available area of its screen (the
// primary screen before it is shown).
void CenterOnScreen(QWidget& window);

// Shows a main window at the placement its settings kept (the frame's top-left
// corner and the client size), moved and sized onto an available screen (see
// PlaceOnScreens); maximized when `maximized`, restoring to that placement.
void PlaceMainWindow(QWidget& window, const QRect& saved, bool maximized);
// The placement of a main window in that form, for its settings file.
QRect MainWindowPlacement(const QWidget& window);

// A tool window's frame: caption, a fixed single border with only the system
// menu and close box, a fixed client size, centred. An empty size fixes the
// window at the size its layout asks for.
void SetUpToolWindow(QWidget& window, const QString& caption, QSize clientSize = {});

// The tool windows' text font: Arial (or its substitute) at a pixel size.
QFont ArialFont(int pixelSize);

// Lifts QLineEdit's default limit of 32767 characters: numbers have any length.
void RemoveLengthLimit(QLineEdit& field);

// Colours a field keeps whatever skin is applied: its palette, and a style
// sheet of its own, which takes precedence over the program's skin.
void SetOwnColors(QWidget& field, const QColor& background, const QColor& text);

// A text colour a caption keeps whatever skin is applied.
void SetOwnTextColor(QWidget& caption, const QColor& text);

// The result field's colours: background F3F3F3, and `text` for the digits.
void ApplyResultColors(QLineEdit& field, const QColor& text = Qt::black);

// A tool window's result box: read-only, result colours, no length limit; long
// texts scroll and can be selected and copied whole.
void SetUpResultBox(QLineEdit& field);
