/*
 * Out-of-line throwers of the three floating-point faults that the inline checks raise.
 */
#include "Arithmetic.h"

namespace qhengine::arith {
void raiseInvalid() {
    throw EInvalidOp();
}
void raiseZeroDivide() {
    throw EZeroDivide();
}
void raiseOverflow() {
    throw EOverflow();
}
} // namespace qhengine::arith
