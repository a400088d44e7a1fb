#pragma once
// The programs' clipboard routines: plain text in, plain text out, through the
// desktop seam so tests can watch them.
#include <QString>

// Replaces the whole clipboard content by `text` as plain text.
void SetClipboardText(const QString& text);
// The clipboard's plain text; empty when it holds no text.
QString GetClipboardText();
