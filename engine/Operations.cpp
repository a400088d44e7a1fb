#include "Operations.h"
#include "Arithmetic.h"
#include "NumberLiteral.h"

#include <cmath>

namespace operations {

namespace {

using arith::add;
using arith::div;
using arith::fn;
using arith::mul;
using arith::sub;

constexpr ValueCell kPi = numberliteral::kPi;
constexpr ValueCell kHalfPi = 0xC.90FDAA22168C235p-3L;
constexpr ValueCell kTinyArgument = 1E-16L; // treated as zero by ARCCOT, ARCSEC, ARCCSC
constexpr ValueCell kTwoOverPi = 0.63661977236758134308L;
constexpr ValueCell kTwoPi = 6.28318530717958647703L;

std::uint32_t seed = 0;

ValueCell& a(OperationRecord& op) {
    return *op.Operand1;
}
ValueCell& b(OperationRecord& op) {
    return *op.Operand2;
}
void result(OperationRecord& op, ValueCell value) {
    *op.ResultCell = value;
}

ValueCell sine(ValueCell x) {
    return std::fabs(x) >= 0x1p63L ? 0 : sinl(x);
}
ValueCell cosine(ValueCell x) {
    return std::fabs(x) >= 0x1p63L ? 0 : cosl(x);
}

// The integer power a^n by squaring (n = 0 gives 1); faults as its multiplications.
ValueCell IntegerPower(ValueCell base, std::int32_t n) {
    if (n == 0)
        return 1;
    long long m = n < 0 ? -static_cast<long long>(n) : n;
    ValueCell r = 1;
    ValueCell p = base;
    for (;;) {
        if (m & 1)
            r = mul(p, r);
        if (m < 2)
            break;
        m /= 2;
        p = mul(p, p);
    }
    return n < 0 ? div(1, r) : r;
}

std::int32_t low32(long long n) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<unsigned long long>(n)));
}

ValueCell realPower(ValueCell base, ValueCell exponent, bool& domainError) {
    const bool hasFraction = exponent != truncl(exponent);
    if ((hasFraction || exponent > 2147483647.0L) && !(base > 0)) {
        domainError = true;
        return 0;
    }
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (!hasFraction && std::fabs(exponent) <= 2147483647.0L)
        return IntegerPower(base, static_cast<std::int32_t>(exponent));
    // e^(b ln a): the logarithm of a negative number or of zero faults.
    if (base < 0)
        arith::raiseInvalid();
    if (base == 0)
        arith::raiseZeroDivide();
    return arith::checked(powl(base, exponent), base, exponent);
}

ValueCell arcSine(ValueCell x) {
    const ValueCell rest = sub(1, mul(x, x));
    if (rest < 0)
        arith::raiseInvalid();
    return atan2l(x, sqrtl(rest));
}

ValueCell arcCosine(ValueCell x) {
    const ValueCell rest = sub(1, mul(x, x));
    if (rest < 0)
        arith::raiseInvalid();
    return atan2l(sqrtl(rest), x);
}

// --- operation kinds ---------------------------------------------------------
void opNothing(OperationRecord&) {}
void opNegate(OperationRecord& op) {
    result(op, -a(op));
}
void opAdd(OperationRecord& op) {
    result(op, add(a(op), b(op)));
}
void opSubtract(OperationRecord& op) {
    result(op, sub(a(op), b(op)));
}
void opMultiply(OperationRecord& op) {
    result(op, mul(a(op), b(op)));
}
void opDivide(OperationRecord& op) {
    if (b(op) == 0)
        op.ErrorFlag = true;
    else
        result(op, div(a(op), b(op)));
}
void opMod(OperationRecord& op) {
    const long long divisor = arith::trunc64(b(op));
    if (divisor == 0)
        op.ErrorFlag = true;
    else
        result(op, ValueCell(arith::trunc64(a(op)) % divisor));
}
void opIntDiv(OperationRecord& op) {
    const long long divisor = arith::trunc64(b(op));
    if (divisor == 0)
        op.ErrorFlag = true;
    else
        result(op, ValueCell(arith::trunc64(a(op)) / divisor));
}
void opIntPower(OperationRecord& op) {
    result(op, IntegerPower(a(op), low32(arith::trunc64(b(op)))));
}
void opRealPower(OperationRecord& op) {
    const ValueCell value = realPower(a(op), b(op), op.ErrorFlag);
    if (!op.ErrorFlag)
        result(op, value);
}
void opSquare(OperationRecord& op) {
    result(op, mul(a(op), a(op)));
}
void opCube(OperationRecord& op) {
    result(op, mul(mul(a(op), a(op)), a(op)));
}
void opFourthPower(OperationRecord& op) {
    result(op, mul(mul(a(op), a(op)), mul(a(op), a(op))));
}

// --- one-argument functions -----------------------------------------------------
void fnSin(OperationRecord& op) {
    result(op, sine(a(op)));
}
void fnCos(OperationRecord& op) {
    result(op, cosine(a(op)));
}
void fnTan(OperationRecord& op) {
    const ValueCell c = cosine(a(op));
    if (c == 0)
        op.ErrorFlag = true;
    else
        result(op, div(sine(a(op)), c));
}
void fnCot(OperationRecord& op) {
    result(op, div(1, fn(tanl(a(op)), a(op))));
}
void fnSec(OperationRecord& op) {
    result(op, div(1, cosl(a(op))));
}
void fnCsc(OperationRecord& op) {
    result(op, div(1, sinl(a(op))));
}
void fnSinh(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, mul(sub(fn(expl(x), x), fn(expl(-x), x)), 0.5L));
}
void fnCosh(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, mul(add(fn(expl(x), x), fn(expl(-x), x)), 0.5L));
}
void fnArcSin(OperationRecord& op) {
    result(op, arcSine(a(op)));
}
void fnArcCos(OperationRecord& op) {
    result(op, arcCosine(a(op)));
}
void fnArcTan(OperationRecord& op) {
    result(op, atanl(a(op)));
}
void fnArcCot(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? kHalfPi : atanl(div(1, x)));
}
void fnArcSec(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? HUGE_VALL : arcCosine(div(1, x)));
}
void fnArcCsc(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? HUGE_VALL : arcSine(div(1, x)));
}
void fnCotan(OperationRecord& op) {
    if (a(op) == 0)
        op.ErrorFlag = true;
    else
        result(op, div(1, fn(tanl(a(op)), a(op))));
}
void fnExp(OperationRecord& op) {
    result(op, fn(expl(a(op)), a(op)));
}

template <ValueCell (*Log)(ValueCell)> void fnLogarithm(OperationRecord& op) {
    if (a(op) <= 0)
        op.ErrorFlag = true;
    else
        result(op, Log(a(op)));
}
void fnSqrt(OperationRecord& op) {
    if (a(op) < 0)
        op.ErrorFlag = true;
    else
        result(op, sqrtl(a(op)));
}
void fnAbs(OperationRecord& op) {
    result(op, std::fabs(a(op)));
}
void fnTrunc(OperationRecord& op) {
    result(op, truncl(a(op)));
}
void fnCeil(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, sub(x, truncl(x)) > 0 ? truncl(add(x, 1)) : truncl(x));
}
void fnFloor(OperationRecord& op) {
    const ValueCell x = a(op);
    result(op, sub(x, truncl(x)) < 0 ? truncl(sub(x, 1)) : truncl(x));
}
void fnHeav(OperationRecord& op) {
    result(op, a(op) >= 0 ? 1 : 0);
}
void fnSign(OperationRecord& op) {
    result(op, a(op) < 0 ? -1 : a(op) > 0 ? 1 : 0);
}
void fnZero(OperationRecord& op) {
    result(op, a(op) == 0 ? 0 : 1);
}
void fnPh(OperationRecord& op) {
    const ValueCell turns = div(a(op), kTwoOverPi);
    if (!(std::fabs(turns) < 0x1p63L))
        arith::raiseInvalid();
    const ValueCell nearest = nearbyintl(turns); // ties to even
    result(op, mul(sub(turns, nearest), kTwoPi));
}
void fnRnd(OperationRecord& op) {
    const ValueCell whole = truncl(a(op)); // before the draw
    result(op, mul(whole, NextRandom()));
}
void fnRandom(OperationRecord& op) {
    result(op, NextRandom());
}

ValueCell log10Of(ValueCell x) {
    return log10l(x);
}
ValueCell lnOf(ValueCell x) {
    return logl(x);
}
ValueCell log2Of(ValueCell x) {
    return log2l(x);
}

// --- two-argument functions -----------------------------------------------------
void fnMax(OperationRecord& op) {
    result(op, b(op) <= a(op) ? a(op) : b(op));
}
void fnMin(OperationRecord& op) {
    result(op, b(op) <= a(op) ? b(op) : a(op));
}
void fnLogN(OperationRecord& op) {
    if (a(op) <= 0 || b(op) <= 0)
        op.ErrorFlag = true;
    else
        result(op, div(log2l(b(op)), log2l(a(op))));
}
void fnArg(OperationRecord& op) {
    const ValueCell x = a(op), y = b(op);
    if (x < 0)
        result(op, add(atanl(div(y, x)), kPi));
    else if (x > 0)
        result(op, atanl(div(y, x)));
    else
        result(op, y > 0 ? kHalfPi : -kHalfPi);
}

const OperationRoutine kKindRoutines[] = {
    opNothing, opNothing, opNegate,   opAdd,       opSubtract, opMultiply, opDivide,
    opMod,     opIntDiv,  opIntPower, opRealPower, opSquare,   opCube,     opFourthPower,
};

const FunctionEntry kFunctionsOne[] = {
    {"SIN", fnSin},
    {"COS", fnCos},
    {"TAN", fnTan},
    {"COT", fnCot},
    {"SEC", fnSec},
    {"CSC", fnCsc},
    {"SINH", fnSinh},
    {"COSH", fnCosh},
    {"ARCSIN", fnArcSin},
    {"ARCCOS", fnArcCos},
    {"ARCTAN", fnArcTan},
    {"ARCCOT", fnArcCot},
    {"ARCSEC", fnArcSec},
    {"ARCCSC", fnArcCsc},
    {"COTAN", fnCotan},
    {"EXP", fnExp},
    {"LN", fnLogarithm<lnOf>},
    {"LOG10", fnLogarithm<log10Of>},
    {"LOG2", fnLogarithm<log2Of>},
    {"SQR", opSquare},
    {"SQRT", fnSqrt},
    {"ABS", fnAbs},
    {"TRUNC", fnTrunc},
    {"INT", fnTrunc},
    {"CEIL", fnCeil},
    {"FLOOR", fnFloor},
    {"HEAV", fnHeav},
    {"SIGN", fnSign},
    {"ZERO", fnZero},
    {"PH", fnPh},
    {"RND", fnRnd},
    {"RANDOM", fnRandom},
};

const FunctionEntry kFunctionsTwo[] = {
    {"MAX", fnMax},           {"MIN", fnMin},   {"POWER", opRealPower},
    {"INTPOWER", opIntPower}, {"LOGN", fnLogN}, {"ARG", fnArg},
};

} // namespace

OperationRoutine RoutineForKind(std::uint8_t kind) {
    return kind < std::size(kKindRoutines) ? kKindRoutines[kind] : nullptr;
}

const FunctionEntry* FunctionsOneBegin() {
    return std::begin(kFunctionsOne);
}
const FunctionEntry* FunctionsOneEnd() {
    return std::end(kFunctionsOne);
}
const FunctionEntry* FunctionsTwoBegin() {
    return std::begin(kFunctionsTwo);
}
const FunctionEntry* FunctionsTwoEnd() {
    return std::end(kFunctionsTwo);
}

ValueCell NextRandom() {
    seed = seed * 134775813u + 1u;
    return static_cast<ValueCell>(seed) * 0x1p-32L;
}
void SetRandomSeed(std::uint32_t value) {
    seed = value;
}

} // namespace operations
