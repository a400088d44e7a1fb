#include "ConsoleStreams.h"

#include <istream>
#include <ostream>

// The standard stream objects of the C++ library, declared as <iostream>
// declares them, without the start-up object <iostream> adds to every file
// that includes it; ios_base::Init below starts them instead.
namespace std {
extern istream cin;
extern ostream cout;
extern ostream cerr;
} // namespace std

namespace {

bool started = false;

void start() {
    static const bool once = [] {
        static std::ios_base::Init init;
        std::ios_base::sync_with_stdio(false);
        started = true;
        return true;
    }();
    (void)once;
}

} // namespace

std::istream& ConsoleIn() {
    start();
    return std::cin;
}

std::ostream& ConsoleOut() {
    start();
    return std::cout;
}

std::ostream& ConsoleErr() {
    start();
    return std::cerr;
}

bool ConsoleStreamsStarted() {
    return started;
}
