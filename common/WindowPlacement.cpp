/*
 * Fits a saved window placement onto the current screens: the saved frame box is built with the
 * frame margins, a screen is chosen by overlap and then by distance, and the size and position are
 * clamped into that screen's area.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace {

// Saved numbers may be anything an int holds: the arithmetic is done wide.
struct Box {
    long long left, top, width, height;
    long long right() const { return left + width; }
    long long bottom() const { return top + height; }
};

Box boxOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

long long overlap(const Box& a, const Box& b) {
    const long long w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Distance along each axis from the box to the screen (0 where they overlap);
// the squared sum, in a double so that far-off numbers do not overflow.
double distance(const Box& a, const Box& screen) {
    const auto gap = [](long long from, long long to, long long start, long long end) {
        return static_cast<double>(std::max({0LL, start - to, from - end}));
    };
    const double dx = gap(a.left, a.right(), screen.left, screen.right());
    const double dy = gap(a.top, a.bottom(), screen.top, screen.bottom());
    return dx * dx + dy * dy;
}

const QRect& chosenScreen(const Box& frame, const QList<QRect>& screens) {
    // bestOverlap starts at -1, so the first screen is always taken; a later one replaces it only
    // with more shared area or, while nothing overlaps, by being nearer. Equal overlaps keep the
    // earlier screen.
    const QRect* best = &screens.front();
    long long bestOverlap = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const QRect& screen : screens) {
        const long long shared = overlap(frame, boxOf(screen));
        const double away = distance(frame, boxOf(screen));
        if (shared > bestOverlap || (shared == 0 && bestOverlap == 0 && away < bestDistance)) {
            best = &screen;
            bestOverlap = shared;
            bestDistance = away;
        }
    }
    return *best;
}

int fit(long long wanted, long long least, long long most) {
    // The lower bound is never above the upper one, as std::clamp needs; when least exceeds most,
    // most wins.
    return static_cast<int>(std::clamp(wanted, std::min(least, most), most));
}

} // namespace

QRect PlaceOnScreens(const QRect& saved, const QList<QRect>& screens, const QMargins& frame,
                     const QSize& minimum) {
    if (screens.isEmpty())
        return saved;
    const long long frameWidth = frame.left() + frame.right();
    const long long frameHeight = frame.top() + frame.bottom();
    const Box wanted = boxOf(saved);
    const Box outer{wanted.left, wanted.top, std::max(0LL, wanted.width) + frameWidth,
                    std::max(0LL, wanted.height) + frameHeight};
    const Box screen = boxOf(chosenScreen(outer, screens));

    // Example: a saved width of 100000 on a 1920-wide screen with 16 pixels of frame gives 1904,
    // even when the minimum is larger.
    const int width =
        fit(wanted.width, std::max(1, minimum.width()), std::max(1LL, screen.width - frameWidth));
    const int height = fit(wanted.height, std::max(1, minimum.height()),
                           std::max(1LL, screen.height - frameHeight));
    // The position bounds leave room for the frame: with width 1904 the left edge can only be the
    // screen's left, while a window that fits keeps its saved position.
    const int left = fit(wanted.left, screen.left, screen.right() - (width + frameWidth));
    const int top = fit(wanted.top, screen.top, screen.bottom() - (height + frameHeight));
    return QRect(left, top, width, height);
}
