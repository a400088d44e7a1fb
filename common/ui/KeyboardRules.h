#pragma once
// The keyboard rules every window of both editions follows, set up once per
// window by these helpers:
//
// - Enter (or the keypad's Enter) on a focused push button presses it.
// - Enter in any other control that leaves the key unused (a single-line field,
//   a spin box, a closed drop-down list, a check box, a radio button) presses
//   the window's default button, when it has one: in a tool window its main
//   command, so a new result never sits beside an old input. Controls that use
//   Enter themselves (a multi-line editor, an open list) keep it.
// - The Tab order is a ring through the window's controls: Tab from the last
//   one comes back to the first, Shift+Tab goes the other way.
// - In a multi-line editor, where Tab types a tab, Ctrl+Tab and Ctrl+Shift+Tab
//   move the focus on and back, as in Qt's own text editors.
//
// Toolbar buttons take no keyboard focus (the menu items they stand for have
// shortcuts); every control that takes the focus shows it: the skins draw it
// with their ":focus" rules, the styles for fields and buttons, and MarkFocus
// for editors, lists and views, whose frames styles leave as they are.
#include <initializer_list>

class QPushButton;
class QWidget;

// Enter presses the focused push button, else `defaultButton` (none: Enter in
// a field does nothing). `defaultButton` is also drawn as the default one.
void SetDefaultButton(QWidget& window, QPushButton* defaultButton);

// The Tab order of a window: `controls` in this order, then back to the first.
// Every control of the window that takes the focus by Tab belongs in the list.
void SetFocusChain(std::initializer_list<QWidget*> controls);

// Ctrl+Tab and Ctrl+Shift+Tab move the focus out of `editor` to the next and
// the previous control of its window.
void LetCtrlTabLeave(QWidget& editor);

// While `control` has the focus, a frame in the highlight colour runs inside
// its edge.
void MarkFocus(QWidget& control);

// The control Tab (`forward`) or Shift+Tab moves to from `from`: the next one
// in the window's focus chain that takes the focus by Tab, is enabled and
// shown; `from` itself when there is none.
QWidget* NextTabStop(QWidget& from, bool forward);
