/*
 * Holds the keyboard rules as data that each test program filters and runs. Each row names a
 * window by the key its program's factory map uses, an optional control to focus first, the key
 * steps, and one expected Effect with its control and text. KeyRows builds the whole table once,
 * in a function-local static, and hands out a reference. The typed, key and row helpers fill the
 * defaults, so a row states only what it checks. RowsOf in KeyTableDriver.h keeps the rows whose
 * window a program holds, and RunKeyRow plays one of them.
 */
#pragma once
// The keyboard rules of every window as one table: a window, the control that
// has the focus, the keys pressed there, and what they do. Both editions' test
// programs run the rows of the windows they hold (the two main windows cannot
// share a program); KeyTableDriver.h runs a row.
#include <QKeyCombination>
#include <QString>

#include <ostream>
#include <vector>

namespace keytable {

// One step: characters typed, or one key (with modifiers).
struct KeyStep {
    // When not empty, the driver types these characters and ignores key and modifiers; when empty,
    // it sends key with modifiers.
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Leaves the key unknown, since the non-empty text alone selects typing; UTF-8 lets a row type
// non-ASCII characters.
inline KeyStep typed(const char* text) {
    return {QString::fromUtf8(text), Qt::Key_unknown, Qt::NoModifier};
}
// Empty text makes the driver send this key rather than characters, as one click on the control
// that has the focus at that step.
inline KeyStep key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {QString(), pressed, modifiers};
}

// CheckEffect decides the verdict from the names of the push buttons clicked during the keys.
// Presses needs that list to be exactly the one control, and PressesNothing needs it empty.
// FocusMovesTo accepts the control or any descendant of it. TextBecomes compares the text read
// from a line edit, label or plain text editor.
enum class Effect {
    Presses,        // `control`, a push button, is pressed, and no other button
    PressesNothing, // no push button is pressed
    FocusMovesTo,   // `control` (or a part of it) has the focus
    TextBecomes,    // `control` shows `text`
};

// The question a pressed button asks, and the scripted answer.
enum class Prompt { None, FontCancelled, FileNameCancelled, AnswerNo, PrintToPdf };

// A googletest parameter; RowName turns name into the test name, so names must be unique and use
// only letters, digits and underscores.
struct KeyRow {
    const char* name;
    // Key into the program's WindowFactories; a row whose window no program holds is dropped by
    // RowsOf, which the NamesOnlyWindowsOfTheTwoPrograms test guards against.
    const char* window;  // a window of the table's programs, see KeyTableDriver.h
    // Looked up by object name; RunKeyRow asserts this control really took the focus before any
    // key is pressed.
    const char* focused; // the control with the focus; nullptr: as the window is shown
    // Pressed in order, each on whatever has the focus at that moment; an empty list checks the
    // window just as shown.
    std::vector<KeyStep> keys;
    Effect effect;
    // Stays nullptr only for PressesNothing rows, the one effect that never looks it up.
    const char* control = nullptr;
    // Compared exactly for TextBecomes, so an expected empty string (an input cleared by Escape)
    // is a real check.
    QString text;
    // Scripted on the services before any key is pressed, so the dialog a pressed button opens
    // gets its answer without a user.
    Prompt prompt = Prompt::None;
};

// Rows print as their names in failure messages.
inline void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.name;
}

// Text and prompt default, so Presses, PressesNothing and FocusMovesTo rows end after their
// control.
inline KeyRow row(const char* name, const char* window, const char* focused,
                  std::vector<KeyStep> keys, Effect effect, const char* control = nullptr,
                  const char* text = "", Prompt prompt = Prompt::None) {
    // Aggregate initialisation, so this order has to match the member order of KeyRow; the text
    // goes through UTF-8 for the Chinese page labels of the preview rows.
    return {name,  window, focused, std::move(keys), effect, control, QString::fromUtf8(text),
            prompt};
}

// The static below is filled on the first call only, and every caller gets the same vector.
inline const std::vector<KeyRow>& KeyRows() {
    // These shorthands are built on every call, but only the first call reads them, while it fills
    // the static.
    const auto enter = key(Qt::Key_Return);
    const auto tab = key(Qt::Key_Tab);
    // Qt delivers Shift+Tab as Backtab with Shift held, so rows send it that way rather than as
    // Tab with Shift.
    const auto backtab = key(Qt::Key_Backtab, Qt::ShiftModifier);
    const auto esc = key(Qt::Key_Escape);
    // Expected values trace the keys. Three PageDowns from page 1 would pass page 3, so the label
    // stays at 3 of 3. After 1+2 and 3*4 are calculated, one Up recalls 3*4 and a second Up
    // recalls 1+2. In the lite decimals row, 1/3 shows with the five decimals typed after Ctrl+A,
    // as 0.33333. The preview rows expect three pages because the preview factory lays out exactly
    // three.
    static const std::vector<KeyRow> rows = {
        // Tool windows: Enter on a button presses it, Enter in a field runs the
        // window's command.
        row("BaseEnterOnConvertPressesIt", "base", "btnConvert", {enter}, Effect::Presses,
            "btnConvert"),
        row("BaseEnterInNumberConverts", "base", "edtSource", {enter}, Effect::Presses,
            "btnConvert"),
        row("BaseKeypadEnterInNumberConverts", "base", "edtSource",
            {key(Qt::Key_Enter, Qt::KeypadModifier)}, Effect::Presses, "btnConvert"),
        row("BaseEnterInListConverts", "base", "drpMode", {enter}, Effect::Presses, "btnConvert"),
        row("BaseCtrlEnterInNumberPressesNothing", "base", "edtSource",
            {key(Qt::Key_Return, Qt::ControlModifier)}, Effect::PressesNothing),
        row("MeasurementEnterOnConvertPressesIt", "measurement", "btnConvert", {enter},
            Effect::Presses, "btnConvert"),
        row("MeasurementEnterInNumberConverts", "measurement", "edtNumber", {enter},
            Effect::Presses, "btnConvert"),
        row("LoanEnterOnCalcPressesIt", "loan", "btnCalc", {enter}, Effect::Presses, "btnCalc"),
        row("LoanEnterInAmountCalculates", "loan", "spnDkje", {enter}, Effect::Presses, "btnCalc"),
        row("LoanEnterInRateCalculates", "loan", "edtDknll", {enter}, Effect::Presses, "btnCalc"),
        row("LoanEnterInAdjustmentCalculates", "loan", "drpLlzk", {enter}, Effect::Presses,
            "btnCalc"),
        row("LoanEnterInScheduleListPressesNothing", "loan", "lvwDebx", {enter},
            Effect::PressesNothing),
        row("LoanTabFromLastTotalReturnsToAmount", "loan", "edtDebxZzflx", {tab},
            Effect::FocusMovesTo, "spnDkje"),
        row("LongIntEnterOnCalculatePressesIt", "longint", "btnCalculate", {enter}, Effect::Presses,
            "btnCalculate"),
        row("LongIntEnterInFirstNumberCalculates", "longint", "edtNum1", {enter}, Effect::Presses,
            "btnCalculate"),
        row("LongIntEnterOnOperatorCalculates", "longint", "radMul", {enter}, Effect::Presses,
            "btnCalculate"),
        row("PermutationEnterOnCalculatePressesIt", "permutation", "btnCalculate", {enter},
            Effect::Presses, "btnCalculate"),
        row("PermutationEnterInMCalculates", "permutation", "setM", {enter}, Effect::Presses,
            "btnCalculate"),
        row("CombinationEnterOnCalculatePressesIt", "combination", "btnCalculate", {enter},
            Effect::Presses, "btnCalculate"),
        row("CombinationEnterInNCalculates", "combination", "setN", {enter}, Effect::Presses,
            "btnCalculate"),

        // The print preview: its buttons, and the page view reached by the keyboard.
        row("PreviewEnterOnClosePressesIt", "preview", "btnClose", {enter}, Effect::Presses,
            "btnClose"),
        row("PreviewEnterOnPrintNowPressesIt", "preview", "btnPrintNow", {enter}, Effect::Presses,
            "btnPrintNow", "", Prompt::PrintToPdf),
        row("PreviewEnterInZoomListPrintsNothing", "preview", "drpZoom", {enter},
            Effect::PressesNothing),
        row("PreviewShiftTabFromZoomListReachesThePages", "preview", "drpZoom", {backtab},
            Effect::FocusMovesTo, "npvNicePreview"),
        row("PreviewTabFromThePagesReachesZoomList", "preview", "npvNicePreview", {tab},
            Effect::FocusMovesTo, "drpZoom"),
        row("PreviewShowsTheFirstPageAtFirst", "preview", "npvNicePreview", {}, Effect::TextBecomes,
            "lblPage", "第 1 页 / 共 3 页"),
        row("PreviewPageDownShowsTheNextPage", "preview", "npvNicePreview", {key(Qt::Key_PageDown)},
            Effect::TextBecomes, "lblPage", "第 2 页 / 共 3 页"),
        row("PreviewPageUpShowsThePreviousPage", "preview", "npvNicePreview",
            {key(Qt::Key_PageDown), key(Qt::Key_PageDown), key(Qt::Key_PageUp)},
            Effect::TextBecomes, "lblPage", "第 2 页 / 共 3 页"),
        row("PreviewPageDownStopsAtTheLastPage", "preview", "npvNicePreview",
            {key(Qt::Key_PageDown), key(Qt::Key_PageDown), key(Qt::Key_PageDown),
             key(Qt::Key_PageDown)},
            Effect::TextBecomes, "lblPage", "第 3 页 / 共 3 页"),
        row("PreviewEndShowsTheLastPage", "preview", "npvNicePreview", {key(Qt::Key_End)},
            Effect::TextBecomes, "lblPage", "第 3 页 / 共 3 页"),
        row("PreviewHomeShowsTheFirstPage", "preview", "npvNicePreview",
            {key(Qt::Key_End), key(Qt::Key_Home)}, Effect::TextBecomes, "lblPage",
            "第 1 页 / 共 3 页"),

        // About and donation: Enter as shown presses the closing button.
        row("AboutEnterAsShownPressesOk", "about", nullptr, {enter}, Effect::Presses, "btnOK"),
        row("DonateEnterAsShownPressesClose", "donate", nullptr, {enter}, Effect::Presses,
            "btnClose"),
        row("DonateEnterOnDonatePressesIt", "donate", "btnDonate", {enter}, Effect::Presses,
            "btnDonate"),

        // The full edition's sheet: Tab types a tab, Ctrl+Tab leaves it, the
        // toolbar is no Tab stop, and the ring comes back to the sheet.
        row("MainTabInSheetTypesATab", "main", "retText", {tab}, Effect::TextBecomes, "retText",
            "\t"),
        row("MainCtrlTabLeavesTheSheet", "main", "retText", {key(Qt::Key_Tab, Qt::ControlModifier)},
            Effect::FocusMovesTo, "setXsws"),
        row("MainCtrlShiftTabLeavesTheSheetBackwards", "main", "retText",
            {key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)}, Effect::FocusMovesTo,
            "edtResult"),
        row("MainShiftTabFromSheetSkipsTheToolbar", "main", "retText", {backtab},
            Effect::FocusMovesTo, "edtResult"),
        row("MainTabFromDecimalsReachesAutoCopy", "main", "setXsws", {tab}, Effect::FocusMovesTo,
            "chkAutoCopy"),
        row("MainTabFromResultReturnsToTheSheet", "main", "edtResult", {tab}, Effect::FocusMovesTo,
            "retText"),

        // The lite edition.
        row("LiteEnterOnCalcPressesIt", "lite", "btnCalc", {enter}, Effect::Presses, "btnCalc"),
        row("LiteEnterOnCalcReturnsToTheInput", "lite", "btnCalc", {enter}, Effect::FocusMovesTo,
            "edtExpression"),
        row("LiteEnterOnFontPressesIt", "lite", "btnFont", {enter}, Effect::Presses, "btnFont", "",
            Prompt::FontCancelled),
        row("LiteEnterOnSaveasPressesIt", "lite", "btnSaveas", {enter}, Effect::Presses,
            "btnSaveas", "", Prompt::FileNameCancelled),
        row("LiteEnterOnClearPressesIt", "lite", "btnClear", {enter}, Effect::Presses, "btnClear",
            "", Prompt::AnswerNo),
        row("LiteEnterOnClearReturnsToTheInput", "lite", "btnClear", {enter}, Effect::FocusMovesTo,
            "edtExpression", "", Prompt::AnswerNo),
        row("LiteEnterInInputCalculates", "lite", "edtExpression", {typed("1+2"), enter},
            Effect::TextBecomes, "edtResult", "3.00"),
        row("LiteEnterOnOptionPressesNothing", "lite", "chkAutoAdd", {enter},
            Effect::PressesNothing),
        row("LiteUpRecallsTheLastExpression", "lite", "edtExpression",
            {typed("1+2"), enter, esc, typed("3*4"), enter, esc, key(Qt::Key_Up)},
            Effect::TextBecomes, "edtExpression", "3*4"),
        row("LiteUpTwiceRecallsTheOneBefore", "lite", "edtExpression",
            {typed("1+2"), enter, esc, typed("3*4"), enter, esc, key(Qt::Key_Up), key(Qt::Key_Up)},
            Effect::TextBecomes, "edtExpression", "1+2"),
        row("LiteDownReturnsToTheLineBeingTyped", "lite", "edtExpression",
            {typed("1+2"), enter, esc, typed("5"), key(Qt::Key_Up), key(Qt::Key_Down)},
            Effect::TextBecomes, "edtExpression", "5"),
        row("LiteUpRecallsAnInvalidExpressionToMend", "lite", "edtExpression",
            {typed("1+*"), enter, key(Qt::Key_Up)}, Effect::TextBecomes, "edtExpression", "1+*"),
        row("LiteUpWithoutHistoryKeepsTheLine", "lite", "edtExpression",
            {typed("7"), key(Qt::Key_Up)}, Effect::TextBecomes, "edtExpression", "7"),
        row("LiteEscapeClearsTheInput", "lite", "edtExpression",
            {typed("1+2"), key(Qt::Key_Escape)}, Effect::TextBecomes, "edtExpression", ""),
        row("LiteEnterInDecimalsReshowsTheResult", "lite", "edtExpression",
            {typed("1/3"), enter, tab, tab, tab, key(Qt::Key_A, Qt::ControlModifier), typed("5"),
             enter},
            Effect::TextBecomes, "edtResult", "0.33333"),
        row("LiteEnterOnHistoryLineTakesItsExpression", "lite", "edtExpression",
            {typed("1+2"), enter, typed("7"), backtab, enter}, Effect::TextBecomes, "edtExpression",
            "1+2"),
        row("LiteTabFromHistoryReturnsToTheInput", "lite", "memHistory", {tab},
            Effect::FocusMovesTo, "edtExpression"),
    };
    // A reference to the one static table, so rows filtered by RowsOf are copies and the table
    // itself is never changed.
    return rows;
}

} // namespace keytable
