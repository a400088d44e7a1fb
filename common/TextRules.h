#pragma once
// Small text tests the windows of both editions share.
#include <QString>

// True when every character is a blank or a control code (codes 0 to 32), as a
// trimmed text would be empty; true for the empty text.
bool IsBlankText(const QString& text);
