#include "Arithmetic.h"

namespace arith {
void raiseInvalid() {
    throw EInvalidOp();
}
void raiseZeroDivide() {
    throw EZeroDivide();
}
void raiseOverflow() {
    throw EOverflow();
}
} // namespace arith
