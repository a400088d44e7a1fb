/*
 * Sets up the sheet editor without wrapping and with both scroll bars always shown, reads and
 * edits its text by lines, and forwards key and mouse events as signals.
 */
#include "PlainRichEdit.h"

#include "SheetCalculation.h"

#include <QKeyEvent>
#include <QTextBlock>

TPlainRichEdit::TPlainRichEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList TPlainRichEdit::Lines() const {
    return DocumentLinesOf(toPlainText());
}

void TPlainRichEdit::ReplaceSelection(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text); // the cursor ends right after the inserted text
    setTextCursor(cursor);
}

void TPlainRichEdit::AddLines(const QStringList& lines) {
    // Only the first line may fill an empty document; each later line opens a new block at the
    // end, so adding ["a","b"] to an empty editor gives exactly two lines.
    bool fillsEmptyEditor = document()->isEmpty();
    for (const QString& line : lines) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        if (!fillsEmptyEditor)
            cursor.insertBlock();
        cursor.insertText(line);
        fillsEmptyEditor = false;
    }
}

void TPlainRichEdit::keyPressEvent(QKeyEvent* event) {
    // Only keys that carry text count as typed, so arrows and lone modifiers do not.
    if (!event->text().isEmpty())
        emit keyTyped();
    QPlainTextEdit::keyPressEvent(event);
}

void TPlainRichEdit::keyReleaseEvent(QKeyEvent* event) {
    emit keyReleased();
    QPlainTextEdit::keyReleaseEvent(event);
}

void TPlainRichEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    emit mouseReleased();
}
