// Where a main window lands for the placement its settings file kept, with one
// or two screens: on a screen, no larger than it, and unmoved when it fits.
#include "WindowPlacement.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

// Readable rectangles in failure messages.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

namespace {

const QRect kLaptop(0, 0, 1280, 800);           // available area, primary
const QRect kRightMonitor(1280, 0, 1920, 1040); // a second screen to its right
const QMargins kFrame(4, 32, 4, 4);
const QSize kMinimum(200, 150);

struct PlacementCase {
    const char* name;
    QRect saved; // frame's top-left corner, client size
    QList<QRect> screens;
    QRect shown;
};

class PlaceOnScreensTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceOnScreensTest, LandsWhollyOnAScreen) {
    const PlacementCase& c = GetParam();
    const QRect shown = PlaceOnScreens(c.saved, c.screens, kFrame, kMinimum);
    EXPECT_EQ(shown, c.shown);
    if (c.screens.isEmpty())
        return;
    // The whole frame, title bar included, is on one screen.
    const QRect frame(shown.topLeft(), shown.size().grownBy(kFrame));
    bool onAScreen = false;
    for (const QRect& screen : c.screens)
        onAScreen = onAScreen || screen.contains(frame);
    EXPECT_TRUE(onAScreen) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                           << "x" << frame.height();
}

const PlacementCase kCases[] = {
    {"FitsAndStaysWhereItWas", QRect(10, 10, 632, 453), {kLaptop}, QRect(10, 10, 632, 453)},
    {"LeftBeyondTheScreenComesBack",
     QRect(2500, 10, 632, 453),
     {kLaptop},
     QRect(1280 - 640, 10, 632, 453)},
    {"FarNegativeComesToTheCorner",
     QRect(-2000000000, -2000000000, 632, 453),
     {kLaptop},
     QRect(0, 0, 632, 453)},
    {"FarPositiveComesToTheOtherCorner",
     QRect(2000000000, 2000000000, 632, 453),
     {kLaptop},
     QRect(1280 - 640, 800 - 489, 632, 453)},
    {"HugeSizeShrinksToTheScreen",
     QRect(10, 10, 100000, 100000),
     {kLaptop},
     QRect(0, 0, 1272, 764)},
    {"NegativeSizeGrowsToTheMinimum", QRect(10, 10, -50, -7), {kLaptop}, QRect(10, 10, 200, 150)},
    {"TitleBarAboveTheScreenComesDown",
     QRect(100, -20, 632, 453),
     {kLaptop},
     QRect(100, 0, 632, 453)},
    {"OnTheSecondScreenStaysThere",
     QRect(2000, 100, 800, 600),
     {kLaptop, kRightMonitor},
     QRect(2000, 100, 800, 600)},
    {"MostlyOnTheSecondScreenMovesOntoIt",
     QRect(1000, 100, 800, 600),
     {kLaptop, kRightMonitor},
     QRect(1280, 100, 800, 600)},
    {"MonitorUnpluggedLandsOnTheNearestScreen",
     QRect(2000, 100, 800, 600),
     {kLaptop},
     QRect(1280 - 808, 100, 800, 600)},
    {"BelowBothScreensGoesToTheNearest",
     QRect(1500, 5000, 800, 600),
     {kLaptop, kRightMonitor},
     QRect(1500, 1040 - 636, 800, 600)},
    {"NoScreensKeepsTheSavedPlacement", QRect(5, 6, 7, 8), {}, QRect(5, 6, 7, 8)},
};

INSTANTIATE_TEST_SUITE_P(Placements, PlaceOnScreensTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
