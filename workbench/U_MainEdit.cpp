// The Edit menu: clipboard, find and replace, font and colour, select all and
// clear; and the demo sheets of the Help menu.
#include "AppInfo.h"
#include "Clipboard.h"
#include "DemoSheets.h"
#include "FindReplaceDialogs.h"
#include "PlainRichEdit.h"
#include "SheetCalculation.h"
#include "TextSearch.h"
#include "U_Main.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QLineEdit>
#include <QTextDocumentFragment>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

QString selectedOrWhole(const TPlainRichEdit& editor) {
    const QTextCursor cursor = editor.textCursor();
    // A selection across lines holds paragraph separators; the clipboard gets line breaks.
    return cursor.hasSelection() ? cursor.selection().toPlainText() : editor.toPlainText();
}

QString selectedOrWhole(const QLineEdit& field) {
    return field.hasSelectedText() ? field.selectedText() : field.text();
}

void moveCaretToTop(TPlainRichEdit& editor) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(0);
    editor.setTextCursor(cursor);
}

void selectMatch(TPlainRichEdit& editor, int position, int length) {
    editor.setFocus();
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

} // namespace

namespace workbench {

void TfrmMain::mmiCopyClick() {
    if (retText->hasFocus())
        SetClipboardText(selectedOrWhole(*retText));
    if (edtResult->hasFocus())
        SetClipboardText(selectedOrWhole(*edtResult));
}

void TfrmMain::mmiPasteClick() {
    if (retText->hasFocus())
        retText->ReplaceSelection(GetClipboardText());
    if (edtResult->hasFocus())
        edtResult->insert(GetClipboardText()); // replaces the selection, caret after it
}

void TfrmMain::mmiFindClick() {
    moveCaretToTop(*retText);
    FindDialog->ShowInFront();
}

void TfrmMain::mmiReplaceClick() {
    moveCaretToTop(*retText);
    ReplaceDialog->ShowInFront();
}

void TfrmMain::FindDialogFind() {
    FindNextMatch(FindDialog->FindText(), FindDialog->MatchCase(), FindDialog->WholeWord());
}

void TfrmMain::ReplaceDialogFind() {
    FindNextMatch(ReplaceDialog->FindText(), ReplaceDialog->MatchCase(),
                  ReplaceDialog->WholeWord());
}

// Searches from the end of the selection to the end of the text; no wrap-around.
bool TfrmMain::FindNextMatch(const QString& findText, bool matchCase, bool wholeWord) {
    const int from = retText->textCursor().selectionEnd();
    const int found = FindForward(retText->toPlainText(), findText, from, {matchCase, wholeWord});
    if (found < 0) {
        platform::ui().messageBox(this, kAppTitle, QStringLiteral("找不到[%1].").arg(findText),
                                  MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    selectMatch(*retText, found, int(findText.size()));
    return true;
}

void TfrmMain::ReplaceDialogReplace(bool replaceAll) {
    const QString findText = ReplaceDialog->FindText();
    const QString replacement = ReplaceDialog->ReplaceText();
    if (findText == replacement)
        return;
    const SearchOptions options{ReplaceDialog->MatchCase(), ReplaceDialog->WholeWord()};
    if (!replaceAll) {
        const QString selected = retText->textCursor().selection().toPlainText();
        if (SelectionMatches(selected, findText, options.matchCase))
            retText->ReplaceSelection(replacement);
        return;
    }
    // Each search starts right after the text just inserted, so a replacement
    // that contains the find text is never searched again and the run ends.
    int start = 0;
    for (;;) {
        const int found = FindForward(retText->toPlainText(), findText, start, options);
        if (found < 0)
            break;
        selectMatch(*retText, found, int(findText.size()));
        retText->ReplaceSelection(replacement);
        start = found + int(replacement.size());
    }
}

void TfrmMain::mmiFontClick() {
    const QColor color = retText->palette().color(QPalette::Text);
    if (const auto choice = platform::ui().chooseFont(this, retText->font(), color)) {
        retText->setFont(choice->font);
        SetOwnColors(*retText, retText->palette().color(QPalette::Base), choice->color);
    }
}

void TfrmMain::mmiBgColorClick() {
    const QColor current = retText->palette().color(QPalette::Base);
    if (const auto color = platform::ui().chooseColor(this, current))
        SetOwnColors(*retText, *color, retText->palette().color(QPalette::Text));
}

void TfrmMain::mmiSelectAllClick() {
    retText->selectAll();
}

void TfrmMain::mmiClearClick() {
    if (retText->toPlainText().isEmpty())
        return;
    const MsgResult answer = platform::ui().messageBox(
        this, kAppTitle, QStringLiteral("确定要清空计算内容和计算结果吗?"), MsgIcon::Question,
        MsgButtons::YesNo);
    if (answer == MsgResult::Yes)
        retText->clear();
}

void TfrmMain::LoadDemo(const QStringList& lines) {
    if (!SaveChangesFirst(QStringLiteral("文件已经被修改,确定要保存吗?")))
        return;
    // A demo is a new, untitled sheet: Save asks for a name, so it never
    // lands on the document that was open before.
    CurrentFile.clear();
    SetStatusFile({});
    retText->clear();
    retText->AddLines(lines);
    retText->ensureCursorVisible();
}

void TfrmMain::mmiDemo1Click() {
    LoadDemo(DemoSimpleSheet());
}
void TfrmMain::mmiDemo2Click() {
    LoadDemo(DemoOperatorsSheet());
}
void TfrmMain::mmiDemo3Click() {
    LoadDemo(DemoComputerPartsSheet());
}

} // namespace workbench
