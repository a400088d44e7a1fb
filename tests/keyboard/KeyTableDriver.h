#pragma once
// Runs one row of the key table on a shown, active window with the scripted
// desktop seam: puts the focus on the row's control, presses the keys on
// whichever control has the focus then, as a user's keyboard does, and checks
// the effect. Every push button of the window is watched, so a row that
// expects one button pressed also fails when another one is.
#include "KeyTable.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "WidgetLookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace keytable {

// The windows a test program holds, by the table's window names.
using WindowFactory = std::function<std::unique_ptr<QWidget>(testsupport::ScriptedUiServices&)>;
using WindowFactories = std::map<std::string, WindowFactory>;

// The rows of the table whose window is among `windows`.
inline std::vector<KeyRow> RowsOf(const WindowFactories& windows) {
    std::vector<KeyRow> rows;
    for (const KeyRow& row : KeyRows())
        if (windows.count(row.window))
            rows.push_back(row);
    return rows;
}

inline std::string RowName(const ::testing::TestParamInfo<KeyRow>& info) {
    return info.param.name;
}

inline QString TextOf(const QWidget& control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* editor = qobject_cast<const QPlainTextEdit*>(&control))
        return editor->toPlainText();
    ADD_FAILURE() << control.objectName().toStdString() << " shows no text";
    return {};
}

inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() + QStringLiteral(" (") +
                       QLatin1String(focus->metaObject()->className()) + u')'
                 : QStringLiteral("nothing");
}

inline void ScriptPrompt(testsupport::ScriptedUiServices& ui, Prompt prompt,
                         const QTemporaryDir& folder) {
    switch (prompt) {
    case Prompt::None:
        break;
    case Prompt::FontCancelled:
        ui.answerFont(std::nullopt);
        break;
    case Prompt::FileNameCancelled:
        ui.answerFileName(QString());
        break;
    case Prompt::AnswerNo:
        ui.answerMessage(platform::MsgResult::No);
        break;
    case Prompt::PrintToPdf:
        ui.answerPrintToPdf(folder.filePath(QStringLiteral("printed.pdf")));
        break;
    }
}

inline void PressKeys(const std::vector<KeyStep>& keys) {
    for (const KeyStep& step : keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the focus for the next key";
        if (!step.text.isEmpty())
            QTest::keyClicks(focus, step.text);
        else
            QTest::keyClick(focus, step.key, step.modifiers);
    }
}

inline void CheckEffect(const QWidget& window, const KeyRow& row, const QStringList& pressed) {
    switch (row.effect) {
    case Effect::Presses:
        EXPECT_EQ(pressed, QStringList{QLatin1String(row.control)});
        break;
    case Effect::PressesNothing:
        EXPECT_EQ(pressed, QStringList());
        break;
    case Effect::FocusMovesTo: {
        const QWidget* expected = testsupport::child<QWidget>(window, row.control);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == expected || expected->isAncestorOf(focus)))
            << "the focus is on " << FocusName().toStdString();
        break;
    }
    case Effect::TextBecomes:
        EXPECT_EQ(TextOf(*testsupport::child<QWidget>(window, row.control)), row.text);
        break;
    }
}

inline void RunKeyRow(testsupport::ScriptedUiServices& ui, const KeyRow& row,
                      const WindowFactories& windows) {
    const std::unique_ptr<QWidget> window = windows.at(row.window)(ui);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    if (row.focused) {
        QWidget* control = testsupport::child<QWidget>(*window, row.focused);
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(control->hasFocus()) << "the focus is on " << FocusName().toStdString();
    }
    QStringList pressed;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QObject::connect(button, &QAbstractButton::clicked, window.get(),
                         [&pressed, button] { pressed << button->objectName(); });
    QTemporaryDir folder;
    ScriptPrompt(ui, row.prompt, folder);
    PressKeys(row.keys);
    CheckEffect(*window, row, pressed);
}

} // namespace keytable
