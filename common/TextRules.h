#pragma once
// Small text tests the windows of both editions share.
#include <QString>

// True when every character is a blank or a control code (codes 0 to 32), as a
// trimmed text would be empty; true for the empty text.
bool IsBlankText(const QString& text);

// The text without blanks and control codes (codes 0 to 32) at either end.
QString TrimBlanks(const QString& text);

// The text with the letters A to Z lower-cased and everything else kept.
QString LowerAscii(const QString& text);
