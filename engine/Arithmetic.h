#pragma once
// Extended arithmetic that raises the floating-point faults the engine reports:
// an invalid operation (a NaN made from numbers), a division of a non-zero
// number by zero, and an overflow (an infinity made from finite numbers).
// Underflow and inexact results raise nothing.
#include "EngineErrors.h"
#include "ValueCell.h"

#include <cmath>

namespace qhengine::arith {

[[noreturn]] void raiseInvalid();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

// Checks a result made from operands a and b (b = a for one operand).
inline ValueCell checked(ValueCell result, ValueCell a, ValueCell b) {
    // result - result is 0 when the result is finite and NaN otherwise, and only
    // NaN differs from itself: a test with no constant from memory (an 80-bit
    // load is slow).
    const ValueCell zeroIfFinite = result - result;
    if (__builtin_expect(zeroIfFinite == zeroIfFinite, 1))
        return result;
    if (std::isnan(result)) {
        if (!std::isnan(a) && !std::isnan(b))
            raiseInvalid();
    } else if (std::isfinite(a) && std::isfinite(b)) {
        raiseOverflow();
    }
    return result;
}

inline ValueCell add(ValueCell a, ValueCell b) {
    return checked(a + b, a, b);
}
inline ValueCell sub(ValueCell a, ValueCell b) {
    return checked(a - b, a, b);
}
inline ValueCell mul(ValueCell a, ValueCell b) {
    return checked(a * b, a, b);
}

inline ValueCell div(ValueCell a, ValueCell b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            raiseInvalid();
        if (std::isfinite(a))
            raiseZeroDivide();
    }
    return checked(a / b, a, b);
}

// A library function's result for argument x.
inline ValueCell fn(ValueCell result, ValueCell x) {
    return checked(result, x, x);
}

// A library function `f` of x, checked as fn(f(x), x) checks it. The
// argument's class is taken before the call, so that x itself need not outlive
// the call (keeping an 80-bit value across a call spills and reloads it).
template <class F> inline ValueCell fnOf(F f, ValueCell x) {
    bool xIsNaN = x != x;
    bool xIsFinite = x - x == 0;
    // Taken here, not where the slow path needs them (which would keep x).
    asm volatile("" : "+r"(xIsNaN), "+r"(xIsFinite));
    const ValueCell result = f(x);
    const ValueCell zeroIfFinite = result - result;
    if (__builtin_expect(zeroIfFinite == zeroIfFinite, 1))
        return result;
    if (std::isnan(result)) {
        if (!xIsNaN)
            raiseInvalid();
    } else if (xIsFinite) {
        raiseOverflow();
    }
    return result;
}

// Truncation to a signed 64-bit integer; invalid past its range.
inline long long trunc64(ValueCell x) {
    if (!(std::fabs(x) < 0x1p63L))
        raiseInvalid();
    return static_cast<long long>(x);
}

} // namespace qhengine::arith
