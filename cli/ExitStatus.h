#pragma once
// The exit status of every qhcalc-cli command, in one place.

enum class ExitStatus : int {
    Done = 0,
    // An invalid sheet, an input the tool refuses, a damaged document, an
    // output that could not be written.
    Failed = 1,
    // Bad arguments, or an input that cannot be read.
    BadArguments = 2,
};

inline constexpr int StatusCode(ExitStatus status) {
    return static_cast<int>(status);
}
