#pragma once
// The Windows font families the programs and their settings files name, and
// the installed families that take their place on this desktop, tried in
// order. Plain data: the windows register it with Qt's font matching, the
// page layout picks its print font from it.
#include <span>

struct FontStandIn {
    const char* family;      // the family the program or a settings file names
    const char* standIns[3]; // installed families tried in order
};

std::span<const FontStandIn> FontStandIns();

// The row of `family`, or nullptr when the table has none.
const FontStandIn* FindFontStandIn(const char* family);
