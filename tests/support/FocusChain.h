#pragma once
// The Tab order of a window as the user meets it.
#include <QWidget>
#include <QWidgetList>

namespace testsupport {

// The widget Tab moves to from `from`: the next one in the focus chain that
// takes the focus by Tab, is enabled and shown; `from` itself when none does.
inline QWidget* nextTabStop(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(from->window()))
            return next;
    return from;
}

// `first` and the `count` - 1 widgets Tab moves to after it, in order.
inline QWidgetList tabStopsFrom(QWidget* first, int count) {
    QWidgetList stops{first};
    while (stops.size() < count)
        stops << nextTabStop(stops.back());
    return stops;
}

} // namespace testsupport
