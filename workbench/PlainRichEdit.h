#pragma once
// The sheet editor: a plain-text editor without word wrap, so its blocks are
// the document's hard lines. It reports key and mouse events to the window in
// the order the window's labels need: a typed key and a released key before the
// editor handles them, a released mouse button after the editor has moved the
// caret or finished the selection.
#include <QPlainTextEdit>

class TPlainRichEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TPlainRichEdit(QWidget* parent = nullptr);

    // Lines of the text as the editor shows them: a final line break makes no
    // line, and an empty text has none.
    QStringList Lines() const;
    // Replaces the selection by `text` and leaves the caret right after it.
    void ReplaceSelection(const QString& text);
    // Appends each of `lines` as a new last line, one edit per line; the first
    // one fills an empty editor's only line.
    void AddLines(const QStringList& lines);

  signals:
    void keyTyped();      // a key that produces text, before it is inserted
    void keyReleased();   // any key released
    void mouseReleased(); // a mouse button released, after the editor handled it

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
