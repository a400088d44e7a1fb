#pragma once
// Placement lines of a damaged or stale settings file, as both editions' tests
// start their windows from them: off the screen, huge, far off, negative.
#include <QByteArray>

namespace testsupport {

inline const QByteArray kDamagedPlacements[] = {
    "MainFormLeft=2500\r\nMainFormTop=10\r\n",
    "MainFormWidth=100000\r\nMainFormHeight=100000\r\n",
    "MainFormLeft=-2000000000\r\nMainFormTop=2000000000\r\n",
    "MainFormWidth=-400\r\nMainFormHeight=-9\r\n",
};

} // namespace testsupport
