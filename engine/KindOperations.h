#pragma once
// What the operation kinds compute, as functions of their operand values: the
// one definition behind both the routine table and the evaluator, which runs
// them inline (Operations.cpp). Each returns its result, or sets `outside` when
// its operands lie outside its domain (the result is then not stored);
// floating-point faults are raised as by Arithmetic.h.
#include "Arithmetic.h"
#include "OperationRecord.h"

#include <cstdint>

namespace qhengine {

// The integer power a^n by squaring (n = 0 gives 1); faults as its multiplications.
ValueCell IntegerPower(ValueCell base, std::int32_t n);
// a^b with b real: outside its domain for a fraction or a huge exponent of a base
// that is not positive.
ValueCell RealPower(ValueCell base, ValueCell exponent, bool& outside);

namespace kinds {

// An operation on operand values; unary ones ignore `b`. The result returns in a
// register, which the evaluator hands on to the next operation.
using Compute = ValueCell (*)(ValueCell a, ValueCell b, bool& outside);

inline ValueCell negate(ValueCell a, ValueCell, bool&) {
    return -a;
}
inline ValueCell add(ValueCell a, ValueCell b, bool&) {
    return arith::add(a, b);
}
inline ValueCell subtract(ValueCell a, ValueCell b, bool&) {
    return arith::sub(a, b);
}
inline ValueCell multiply(ValueCell a, ValueCell b, bool&) {
    return arith::mul(a, b);
}
inline ValueCell divide(ValueCell a, ValueCell b, bool& outside) {
    if (b == 0) {
        outside = true;
        return 0;
    }
    return arith::div(a, b);
}
inline ValueCell mod(ValueCell a, ValueCell b, bool& outside) {
    const long long divisor = arith::trunc64(b);
    if (divisor == 0) {
        outside = true;
        return 0;
    }
    return ValueCell(arith::trunc64(a) % divisor);
}
inline ValueCell intDiv(ValueCell a, ValueCell b, bool& outside) {
    const long long divisor = arith::trunc64(b);
    if (divisor == 0) {
        outside = true;
        return 0;
    }
    return ValueCell(arith::trunc64(a) / divisor);
}
inline ValueCell intPower(ValueCell a, ValueCell b, bool&) {
    // The exponent is the low 32 bits of its truncation.
    const auto n = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<unsigned long long>(arith::trunc64(b))));
    return IntegerPower(a, n);
}
inline ValueCell realPower(ValueCell a, ValueCell b, bool& outside) {
    return RealPower(a, b, outside);
}
inline ValueCell square(ValueCell a, ValueCell, bool&) {
    return arith::mul(a, a);
}
inline ValueCell cube(ValueCell a, ValueCell, bool&) {
    return arith::mul(arith::mul(a, a), a);
}
inline ValueCell fourthPower(ValueCell a, ValueCell, bool&) {
    return arith::mul(arith::mul(a, a), arith::mul(a, a));
}

// A kind's computation as an operation routine: operands from their cells.
template <Compute F, bool Binary> void routine(OperationRecord& op) {
    bool outside = false;
    const ValueCell r = F(*op.Operand1, Binary ? *op.Operand2 : ValueCell(0), outside);
    if (outside)
        op.ErrorFlag = true;
    else
        *op.ResultCell = r;
}

} // namespace kinds
} // namespace qhengine
