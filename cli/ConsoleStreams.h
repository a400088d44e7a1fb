#pragma once
// The standard streams of the console, started when first used: a sheet run
// writes through the C library alone, so its process never builds the C++
// stream objects and their locale (a tenth of a small sheet's time).
#include <iosfwd>

std::istream& ConsoleIn();
std::ostream& ConsoleOut();
std::ostream& ConsoleErr();

// Whether the streams were started (their output then needs a flush).
bool ConsoleStreamsStarted();
