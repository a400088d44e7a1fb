#pragma once
// A shown, active main window with the scripted desktop seam installed, and
// helpers that drive it the way a user does: keys, selections, clicks.
#include "PlainRichEdit.h"
#include "ScriptedUiServices.h"
#include "U_Main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->retText->setFocus();
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    // Replaces the sheet as typing would (a change of the document).
    void setSheet(const QStringList& lines) {
        window->retText->setPlainText(lines.join(QLatin1Char('\n')));
        window->retText->setFocus();
    }
    // Selects from (line, column) to (line, column), all 0-based, with the caret at the end.
    void select(int fromLine, int fromColumn, int toLine, int toColumn) {
        QTextCursor cursor = window->retText->textCursor();
        cursor.setPosition(position(fromLine, fromColumn));
        cursor.setPosition(position(toLine, toColumn), QTextCursor::KeepAnchor);
        window->retText->setTextCursor(cursor);
    }
    int position(int line, int column) const {
        return window->retText->document()->findBlockByNumber(line).position() + column;
    }
    // A key released in the editor, so the labels follow the caret and selection.
    void touchEditor() { QTest::keyRelease(window->retText, Qt::Key_Shift); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    QString result() const { return window->edtResult->text(); }
    QString selectedText() const { return window->retText->textCursor().selectedText(); }

    testsupport::ScriptedUiServices ui;
    std::unique_ptr<TfrmMain> window;
};
