#pragma once
// Where a main window is shown from the placement its settings file kept, so
// that a damaged or stale file (a monitor unplugged since, sizes of 100000,
// positions of two thousand million) never leaves a window that cannot be
// seen, reached or drawn. Both editions place their windows through here.
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

// `saved`: the frame's top-left corner and the window's (client) size, as the
// settings file keeps them; `frame`: the window frame around the client area.
// The result has the same form. It lies wholly on one of `screens` (their
// available areas): the one holding most of the saved frame, else the nearest
// to it. Its size is the saved one, at least `minimum` and at most that
// screen's; a window that fits keeps its position. No screens: `saved`.
QRect PlaceOnScreens(const QRect& saved, const QList<QRect>& screens, const QMargins& frame,
                     const QSize& minimum = {});
