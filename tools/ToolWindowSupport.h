#pragma once
// Small pieces the tool windows share: texts of the routine libraries as
// QStrings, captions with their buddies, the layout of the two conversion
// windows, the key filters of the number boxes and the application's standard
// error box.
#include <QString>

#include <functional>
#include <string_view>

class QEvent;
class QLabel;
class QWidget;

// A text of a routine library (UTF-8).
QString FromUtf8(std::string_view text);

// A caption for `field`, which becomes its buddy (Alt+underlined letter, and the
// label says what the field is to assistive tools).
QLabel* CaptionFor(const QString& text, QWidget* field, QWidget* parent);

// A field with its caption, for LayOutConversionWindow.
struct CaptionedField {
    QString caption;
    QWidget* field;
};

// The layout of the base-conversion and measurement windows: the number and the
// list under each other, the button on the right under them, then the result.
void LayOutConversionWindow(QWidget& window, const CaptionedField& number,
                            const CaptionedField& list, QWidget* button,
                            const CaptionedField& result);

// A window's key filter for one box: `keyPress` sees every character a key press
// in the box types and sets one it discards to the null character. True when
// `event` is a key press to discard before it reaches the box. Keys that type
// nothing (arrows, Delete, Enter) and edit shortcuts (Ctrl+C, Ctrl+V, Ctrl+A) do
// not go through the filter; Ctrl with Alt is AltGr on some keyboards and types
// characters.
bool DiscardedByKeyFilter(const QEvent& event, const std::function<void(QChar&)>& keyPress);
