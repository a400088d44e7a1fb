#pragma once
// A shown, active main window with the scripted desktop seam installed, and
// helpers that drive it the way a user does: keys, selections, clicks. Controls
// are reached by object name.
#include "FindReplaceDialogs.h"
#include "PlainRichEdit.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Main.h"
#include "U_Preview.h"
#include "U_Startup.h"
#include "WidgetLookup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using testsupport::child;
using workbench::TfrmMain;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        editor()->setFocus();
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    template <typename Control> Control* control(const char* name) const {
        return child<Control>(*window, name);
    }
    QAction* action(const char* name) const { return control<QAction>(name); }
    TPlainRichEdit* editor() const { return control<TPlainRichEdit>("retText"); }
    TFindDialog* FindDialog() const { return control<TFindDialog>("FindDialog"); }
    TReplaceDialog* ReplaceDialog() const { return control<TReplaceDialog>("ReplaceDialog"); }

    // Replaces the sheet as typing would (a change of the document).
    void setSheet(const QStringList& lines) {
        editor()->setPlainText(lines.join(QLatin1Char('\n')));
        editor()->setFocus();
    }
    // Selects from (line, column) to (line, column), all 0-based, with the caret at the end.
    void select(int fromLine, int fromColumn, int toLine, int toColumn) {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(position(fromLine, fromColumn));
        cursor.setPosition(position(toLine, toColumn), QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }
    int position(int line, int column) const {
        return editor()->document()->findBlockByNumber(line).position() + column;
    }
    // A key released in the editor, so the labels follow the caret and selection.
    void touchEditor() { QTest::keyRelease(editor(), Qt::Key_Shift); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    QString result() const { return control<QLineEdit>("edtResult")->text(); }
    QString selectedText() const { return editor()->textCursor().selectedText(); }

    testsupport::ScriptedUiServices ui;
    // The program's own windows, for the tests that hand them to the main window.
    TfrmStartup startup;
    TfrmAbout about;
    TfrmDonate donate;
    TQHsoftPreviewForm preview;
    std::unique_ptr<TfrmMain> window;
};
