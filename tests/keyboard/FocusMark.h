#pragma once
// Whether a control shows that it has the keyboard focus: its picture with the
// focus differs from its picture without it. For a control that edits text
// only its edge counts, where the skins and styles draw the frames of focused
// fields: inside, its caret would differ anyway.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWidgetList>

namespace keytable {

// The controls of a shown window that Tab reaches.
inline QWidgetList TabStopsOf(const QWidget& window) {
    QWidgetList stops;
    for (QWidget* control : window.findChildren<QWidget*>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(&window) && !control->focusProxy())
            stops << control;
    return stops;
}

inline bool EditsText(const QWidget& control) {
    const auto* line = qobject_cast<const QLineEdit*>(&control);
    const auto* editor = qobject_cast<const QPlainTextEdit*>(&control);
    return (line && !line->isReadOnly()) || (editor && !editor->isReadOnly()) ||
           qobject_cast<const QAbstractSpinBox*>(&control);
}

// The control's picture; of a control that edits text, only its edge.
inline QImage PictureOf(QWidget& control) {
    QApplication::processEvents();
    QImage picture = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!EditsText(control))
        return picture;
    constexpr int kEdge = 2;
    const QRect inside = picture.rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            picture.setPixel(x, y, 0);
    return picture;
}

// The colour in the middle of `control`.
inline QRgb MiddleOf(QWidget& control) {
    QApplication::processEvents();
    const QImage picture = control.grab().toImage();
    return picture.pixel(picture.rect().center());
}

// True when an editor or view (whose focus mark is drawn over it) shows its
// content with the focus as without it: the mark leaves the middle alone.
inline bool KeepsItsContentWithTheFocus(QWidget& control) {
    if (!qobject_cast<QAbstractScrollArea*>(&control))
        return true;
    control.clearFocus();
    const QRgb without = MiddleOf(control);
    control.setFocus(Qt::TabFocusReason);
    const QRgb with = MiddleOf(control);
    control.clearFocus();
    return with == without;
}

// True when `control` looks different with the focus.
inline bool ShowsFocus(QWidget& control) {
    control.clearFocus();
    const QImage without = PictureOf(control);
    // Reached by the keyboard: styles that hide focus marks until a key is
    // pressed (Fusion) draw them now.
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control.setFocus(Qt::TabFocusReason);
    const QImage with = PictureOf(control);
    control.clearFocus();
    return control.window()->isActiveWindow() && with != without;
}

} // namespace keytable
