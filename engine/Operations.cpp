#include "Operations.h"
#include "Arithmetic.h"
#include "KindOperations.h"
#include "NumberLiteral.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qhengine {

ValueCell IntegerPower(ValueCell base, std::int32_t n) {
    if (n == 0)
        return 1;
    long long m = n < 0 ? -static_cast<long long>(n) : n;
    ValueCell r = 1;
    ValueCell p = base;
    for (;;) {
        if (m & 1)
            r = arith::mul(p, r);
        if (m < 2)
            break;
        m /= 2;
        p = arith::mul(p, p);
    }
    return n < 0 ? arith::div(1, r) : r;
}

ValueCell RealPower(ValueCell base, ValueCell exponent, bool& outside) {
    const bool hasFraction = exponent != truncl(exponent);
    if ((hasFraction || exponent > 2147483647.0L) && !(base > 0)) {
        outside = true;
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

namespace operations {

namespace {

using arith::add;
using arith::div;
using arith::fnOf;
using arith::mul;
using arith::sub;

constexpr ValueCell kPi = numberliteral::kPi;
constexpr ValueCell kHalfPi = 0xC.90FDAA22168C235p-3L;
constexpr ValueCell kTinyArgument = 1E-16L; // treated as zero by ARCCOT, ARCSEC, ARCCSC
constexpr ValueCell kTwoOverPi = 0.63661977236758134308L;
constexpr ValueCell kTwoPi = 6.28318530717958647703L;

std::uint32_t seed = 0;

// One call of a built-in function: its argument values in, its result or the
// flag that the arguments lie outside its domain out.
struct Call {
    ValueCell a;
    ValueCell b;
    ValueCell result = 0;
    bool ErrorFlag = false;
};

ValueCell a(const Call& op) {
    return op.a;
}
ValueCell b(const Call& op) {
    return op.b;
}
void result(Call& op, ValueCell value) {
    op.result = value;
}

ValueCell exponential(ValueCell x) {
    return expl(x);
}
ValueCell tangent(ValueCell x) {
    return tanl(x);
}

// SIN and COS give 0 for an argument of 2^63 or more (not NaN).
bool beyondSineRange(ValueCell x) {
    return std::fabs(x) >= 0x1p63L;
}
ValueCell sine(ValueCell x) {
    return beyondSineRange(x) ? 0 : sinl(x);
}
ValueCell cosine(ValueCell x) {
    return beyondSineRange(x) ? 0 : cosl(x);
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

using kinds::routine;

// --- one-argument functions -----------------------------------------------------
void fnSin(Call& op) {
    result(op, sine(a(op)));
}
void fnCos(Call& op) {
    result(op, cosine(a(op)));
}
void fnTan(Call& op) {
    const ValueCell c = cosine(a(op));
    if (c == 0)
        op.ErrorFlag = true;
    else
        result(op, div(sine(a(op)), c));
}
void fnCot(Call& op) {
    result(op, div(1, fnOf(tangent, a(op))));
}
void fnSec(Call& op) {
    result(op, div(1, cosl(a(op))));
}
void fnCsc(Call& op) {
    result(op, div(1, sinl(a(op))));
}
void fnSinh(Call& op) {
    const ValueCell x = a(op);
    result(op, mul(sub(fnOf(exponential, x), fnOf(exponential, -x)), 0.5L));
}
void fnCosh(Call& op) {
    const ValueCell x = a(op);
    result(op, mul(add(fnOf(exponential, x), fnOf(exponential, -x)), 0.5L));
}
void fnArcSin(Call& op) {
    result(op, arcSine(a(op)));
}
void fnArcCos(Call& op) {
    result(op, arcCosine(a(op)));
}
void fnArcTan(Call& op) {
    result(op, atanl(a(op)));
}
void fnArcCot(Call& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? kHalfPi : atanl(div(1, x)));
}
void fnArcSec(Call& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? HUGE_VALL : arcCosine(div(1, x)));
}
void fnArcCsc(Call& op) {
    const ValueCell x = a(op);
    result(op, std::fabs(x) <= kTinyArgument ? HUGE_VALL : arcSine(div(1, x)));
}
void fnCotan(Call& op) {
    if (a(op) == 0)
        op.ErrorFlag = true;
    else
        result(op, div(1, fnOf(tangent, a(op))));
}
void fnExp(Call& op) {
    result(op, fnOf(exponential, a(op)));
}

template <ValueCell (*Log)(ValueCell)> void fnLogarithm(Call& op) {
    if (a(op) <= 0)
        op.ErrorFlag = true;
    else
        result(op, Log(a(op)));
}
void fnSqrt(Call& op) {
    if (a(op) < 0)
        op.ErrorFlag = true;
    else
        result(op, sqrtl(a(op)));
}
void fnAbs(Call& op) {
    result(op, std::fabs(a(op)));
}
void fnTrunc(Call& op) {
    result(op, truncl(a(op)));
}
void fnCeil(Call& op) {
    const ValueCell x = a(op);
    result(op, sub(x, truncl(x)) > 0 ? truncl(add(x, 1)) : truncl(x));
}
void fnFloor(Call& op) {
    const ValueCell x = a(op);
    result(op, sub(x, truncl(x)) < 0 ? truncl(sub(x, 1)) : truncl(x));
}
void fnHeav(Call& op) {
    result(op, a(op) >= 0 ? 1 : 0);
}
void fnSign(Call& op) {
    result(op, a(op) < 0 ? -1 : a(op) > 0 ? 1 : 0);
}
void fnZero(Call& op) {
    result(op, a(op) == 0 ? 0 : 1);
}
void fnPh(Call& op) {
    const ValueCell turns = div(a(op), kTwoOverPi);
    if (!(std::fabs(turns) < 0x1p63L))
        arith::raiseInvalid();
    const ValueCell nearest = nearbyintl(turns); // ties to even
    result(op, mul(sub(turns, nearest), kTwoPi));
}
void fnRnd(Call& op) {
    const ValueCell whole = truncl(a(op)); // before the draw
    result(op, mul(whole, NextRandom()));
}
void fnRandom(Call& op) {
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
void fnMax(Call& op) {
    result(op, b(op) <= a(op) ? a(op) : b(op));
}
void fnMin(Call& op) {
    result(op, b(op) <= a(op) ? b(op) : a(op));
}
void fnLogN(Call& op) {
    if (a(op) <= 0 || b(op) <= 0)
        op.ErrorFlag = true;
    else
        result(op, div(log2l(b(op)), log2l(a(op))));
}
void fnArg(Call& op) {
    const ValueCell x = a(op), y = b(op);
    if (x < 0)
        result(op, add(atanl(div(y, x)), kPi));
    else if (x > 0)
        result(op, atanl(div(y, x)));
    else
        result(op, y > 0 ? kHalfPi : -kHalfPi);
}

// A built-in function's routine, from its definition on values.
template <void (*F)(Call&)> ValueCell compute(ValueCell a, ValueCell b, bool& outside) {
    Call call{a, b};
    F(call);
    outside = call.ErrorFlag;
    return call.result;
}
template <void (*F)(Call&), bool Binary> constexpr FunctionEntry function(std::string_view name) {
    return {name, routine<compute<F>, Binary>, compute<F>};
}
// A function that is an operation kind under another name.
template <kinds::Compute F, bool Binary> constexpr FunctionEntry kind(std::string_view name) {
    return {name, routine<F, Binary>, F};
}

// Indexed by kind; variables and numbers are no operation.
constexpr FunctionEntry kKinds[] = {
    {"", opNothing, nullptr},
    {"", opNothing, nullptr},
    kind<kinds::negate, false>("NEGATE"),
    kind<kinds::add, true>("ADD"),
    kind<kinds::subtract, true>("SUBTRACT"),
    kind<kinds::multiply, true>("MULTIPLY"),
    kind<kinds::divide, true>("DIVIDE"),
    kind<kinds::mod, true>("MOD"),
    kind<kinds::intDiv, true>("DIV"),
    kind<kinds::intPower, true>("INTPOWER"),
    kind<kinds::realPower, true>("POWER"),
    kind<kinds::square, false>("SQR"),
    kind<kinds::cube, false>("CUBE"),
    kind<kinds::fourthPower, false>("FOURTHPOWER"),
};
static_assert(std::size(kKinds) == kFourthPower + 1);

constexpr FunctionEntry kFunctionsOne[] = {
    function<fnSin, false>("SIN"),
    function<fnCos, false>("COS"),
    function<fnTan, false>("TAN"),
    function<fnCot, false>("COT"),
    function<fnSec, false>("SEC"),
    function<fnCsc, false>("CSC"),
    function<fnSinh, false>("SINH"),
    function<fnCosh, false>("COSH"),
    function<fnArcSin, false>("ARCSIN"),
    function<fnArcCos, false>("ARCCOS"),
    function<fnArcTan, false>("ARCTAN"),
    function<fnArcCot, false>("ARCCOT"),
    function<fnArcSec, false>("ARCSEC"),
    function<fnArcCsc, false>("ARCCSC"),
    function<fnCotan, false>("COTAN"),
    function<fnExp, false>("EXP"),
    function<fnLogarithm<lnOf>, false>("LN"),
    function<fnLogarithm<log10Of>, false>("LOG10"),
    function<fnLogarithm<log2Of>, false>("LOG2"),
    kind<kinds::square, false>("SQR"),
    function<fnSqrt, false>("SQRT"),
    function<fnAbs, false>("ABS"),
    function<fnTrunc, false>("TRUNC"),
    function<fnTrunc, false>("INT"),
    function<fnCeil, false>("CEIL"),
    function<fnFloor, false>("FLOOR"),
    function<fnHeav, false>("HEAV"),
    function<fnSign, false>("SIGN"),
    function<fnZero, false>("ZERO"),
    function<fnPh, false>("PH"),
    function<fnRnd, false>("RND"),
    function<fnRandom, false>("RANDOM"),
};

constexpr FunctionEntry kFunctionsTwo[] = {
    function<fnMax, true>("MAX"),          function<fnMin, true>("MIN"),
    kind<kinds::realPower, true>("POWER"), kind<kinds::intPower, true>("INTPOWER"),
    function<fnLogN, true>("LOGN"),        function<fnArg, true>("ARG"),
};

// Every built-in function, numbered for the evaluator: one-argument ones first.
constexpr auto kBuiltIns = [] {
    std::array<FunctionEntry, std::size(kFunctionsOne) + std::size(kFunctionsTwo)> all{};
    std::size_t n = 0;
    for (const FunctionEntry& f : kFunctionsOne)
        all[n++] = f;
    for (const FunctionEntry& f : kFunctionsTwo)
        all[n++] = f;
    return all;
}();

// Run codes: an operation kind runs by its kind; a built-in function by its
// number after kFirstBuiltIn; any other routine on its cells.
constexpr std::uint8_t kFirstBuiltIn = kFunctionTwo + 1;
// SIN and COS of one operand cell, the first of them computing both at once
// (sincosl gives bit for bit what sinl and cosl give) and the second taking
// the value it kept.
constexpr std::uint8_t kSineKeepingCosine = 252;
constexpr std::uint8_t kCosineKeepingSine = 253;
constexpr std::uint8_t kKeptValue = 254;
constexpr std::uint8_t kOtherRoutine = 255;
static_assert(kFirstBuiltIn + kBuiltIns.size() <= kSineKeepingCosine);

std::uint8_t builtInCode(OperationRoutine routine) {
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i)
        if (kBuiltIns[i].routine == routine)
            return std::uint8_t(kFirstBuiltIn + i);
    return kOtherRoutine;
}

constexpr std::uint8_t builtInCodeOf(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i)
        if (kBuiltIns[i].name == name)
            return std::uint8_t(kFirstBuiltIn + i);
    return kOtherRoutine;
}
constexpr std::uint8_t kSinCode = builtInCodeOf("SIN");
constexpr std::uint8_t kCosCode = builtInCodeOf("COS");
static_assert(kSinCode != kOtherRoutine && kCosCode != kOtherRoutine);

// Pairs each SIN with the next COS of the same operand (or the reverse) when no
// other pair is open between them. The operand cannot change in between: its
// value comes from a variable or from an operation that has already run.
void pairSineAndCosine(std::vector<RunStep>& steps) {
    std::size_t open = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::uint8_t code = steps[i].code;
        if (code != kSinCode && code != kCosCode)
            continue;
        if (open < steps.size() && steps[open].code != code && steps[open].a == steps[i].a) {
            steps[open].code =
                steps[open].code == kSinCode ? kSineKeepingCosine : kCosineKeepingSine;
            steps[i].code = kKeptValue;
            open = steps.size();
        } else {
            open = i;
        }
    }
}

std::uint8_t runCode(const OperationRecord& op) {
    return op.Kind <= kFourthPower ? op.Kind : builtInCode(op.Routine);
}

// Built-in function I of a step, on values: its operands from their cells or
// from the result handed on.
template <std::size_t I> inline ValueCell runBuiltIn(const RunStep* s, ValueCell r, bool& outside) {
    const ValueCell a = s->first ? r : *s->a;
    if constexpr (I < std::size(kFunctionsOne))
        return kBuiltIns[I].compute(a, 0, outside);
    else
        return kBuiltIns[I].compute(a, s->second ? r : *s->b, outside);
}

// The other half of a sine and cosine pair; in memory, so that it takes no
// register from the evaluator's loop.
thread_local ValueCell keptHalf = 0;

// SIN(x) or COS(x) as sine() and cosine() give them, written to `wanted`,
// keeping the other one in `other`.
inline void sineAndCosine(ValueCell x, bool sineWanted, ValueCell* wanted, ValueCell* other) {
    if (beyondSineRange(x))
        *wanted = *other = 0;
    else if (sineWanted)
        sincosl(x, wanted, other);
    else
        sincosl(x, other, wanted);
}

// How a step runs. The four arithmetic kinds, negation and squaring have one
// handler for each place their operands come from: "M" a cell, "R" the result
// the step before handed on in a register (reading back an 80-bit value just
// stored is slow, and the x87 registers hold one such value best). Every result
// still goes to its cell, as the operation's routine would leave it.
enum Handler : std::uint8_t {
    kAddMM,
    kAddRM,
    kAddMR,
    kSubMM,
    kSubRM,
    kSubMR,
    kMulMM,
    kMulRM,
    kMulMR,
    kDivMM,
    kDivRM,
    kDivMR,
    kNegM,
    kNegR,
    kSqrM,
    kSqrR,
    kOtherKind,  // the remaining kinds, on values
    kSinCosPair, // SIN or COS computing both
    kKept,       // the other of the pair
    kRoutine,    // any other routine, on its cells; hands nothing on
    kBuiltIns0,  // then one handler for each built-in function, on values
};
// The evaluator's switch has a case for each of up to this many built-ins.
constexpr std::size_t kBuiltInCases = 40;
static_assert(kBuiltIns.size() <= kBuiltInCases && kBuiltIns0 + kBuiltInCases <= 256);

// The handler of a step whose first operand is the result handed on (`first`)
// or not, and likewise the second.
std::uint8_t handlerFor(std::uint8_t code, bool first, bool second) {
    auto variant = [&](Handler mm) { return std::uint8_t(first ? mm + 1 : second ? mm + 2 : mm); };
    switch (code) {
    case kAdd:
        return variant(kAddMM);
    case kSubtract:
        return variant(kSubMM);
    case kMultiply:
        return variant(kMulMM);
    case kDivide:
        return variant(kDivMM);
    case kNegate:
        return first ? kNegR : kNegM;
    case kSquare:
        return first ? kSqrR : kSqrM;
    case kSineKeepingCosine:
    case kCosineKeepingSine:
        return kSinCosPair;
    case kKeptValue:
        return kKept;
    case kOtherRoutine:
        return kRoutine;
    default:
        if (code >= kFirstBuiltIn)
            return std::uint8_t(kBuiltIns0 + (code - kFirstBuiltIn));
        return code >= kMod ? kOtherKind : kRoutine;
    }
}

// Which operand of a step comes handed on in the register (the result of the
// step before, held unless that step ran a routine on cells), and so its handler.
void chooseHandler(RunStep& step, const ValueCell*& handedOn) {
    step.first = handedOn && step.a == handedOn;
    // One result read twice (never made by the compiler) is read from its cell the second time.
    step.second = handedOn && !step.first && step.b == handedOn;
    step.handler = handlerFor(step.code, step.first, step.second);
    handedOn = step.handler == kRoutine ? nullptr : step.result;
}

} // namespace

void PrepareToRun(OperationList& list) {
    std::vector<OperationRecord>& ops = list.mutableOperations();
    std::vector<RunStep>& steps = list.runStepsToPrepare();
    steps.resize(ops.size());
    bool sinesOrCosines = false;
    const ValueCell* handedOn = nullptr;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        OperationRecord& op = ops[i];
        if (op.Kind <= kFourthPower)
            op.Routine = RoutineForKind(op.Kind);
        RunStep& step = steps[i];
        step.code = runCode(op);
        step.a = op.Operand1;
        step.b = op.Operand2;
        step.result = op.ResultCell;
        step.op = &op;
        sinesOrCosines = sinesOrCosines || step.code == kSinCode || step.code == kCosCode;
        chooseHandler(step, handedOn);
    }
    // Pairing changes codes, and with them handlers: choose them again.
    if (sinesOrCosines) {
        pairSineAndCosine(steps);
        handedOn = nullptr;
        for (RunStep& step : steps)
            chooseHandler(step, handedOn);
    }
}

ValueCell RunOperationList(OperationList& list, bool& error) {
    error = false;
    if (list.runSteps().empty()) {
        if (list.empty())
            return 0;
        PrepareToRun(list);
    }
    const RunStep* s = list.runSteps().data();
    const RunStep* const last = s + (list.runSteps().size() - 1);
    ValueCell r = 0; // the latest result, handed on
    bool outside = false;
    for (;; ++s) {
        switch (s->handler) {
        case kAddMM:
            r = arith::add(*s->a, *s->b);
            goto store;
        case kAddRM:
            r = arith::add(r, *s->b);
            goto store;
        case kAddMR:
            r = arith::add(*s->a, r);
            goto store;
        case kSubMM:
            r = arith::sub(*s->a, *s->b);
            goto store;
        case kSubRM:
            r = arith::sub(r, *s->b);
            goto store;
        case kSubMR:
            r = arith::sub(*s->a, r);
            goto store;
        case kMulMM:
            r = arith::mul(*s->a, *s->b);
            goto store;
        case kMulRM:
            r = arith::mul(r, *s->b);
            goto store;
        case kMulMR:
            r = arith::mul(*s->a, r);
            goto store;
        case kDivMM:
            r = kinds::divide(*s->a, *s->b, outside);
            break;
        case kDivRM:
            r = kinds::divide(r, *s->b, outside);
            break;
        case kDivMR:
            r = kinds::divide(*s->a, r, outside);
            break;
        case kNegM:
            r = -*s->a;
            goto store;
        case kNegR:
            r = -r;
            goto store;
        case kSqrM:
            r = arith::mul(*s->a, *s->a);
            goto store;
        case kSqrR:
            r = arith::mul(r, r);
            goto store;
        case kSinCosPair:
            // Both values straight into their cells: the result's and the kept one.
            sineAndCosine(s->first ? r : *s->a, s->code == kSineKeepingCosine, s->result,
                          &keptHalf);
            r = *s->result;
            if (s == last)
                return r;
            continue;
        case kKept:
            r = keptHalf;
            goto store;
        case kOtherKind: {
            const ValueCell a = s->first ? r : *s->a;
            const ValueCell b = !s->b ? 0 : s->second ? r : *s->b;
            r = kKinds[s->code].compute(a, b, outside);
            break;
        }
        // One case for each built-in function, so that the switch finds it at once.
#define QH_BUILTIN_CASE(i)                                                                         \
    case kBuiltIns0 + (i):                                                                         \
        if constexpr ((i) < kBuiltIns.size()) {                                                    \
            r = runBuiltIn<(i)>(s, r, outside);                                                    \
            break;                                                                                 \
        } else {                                                                                   \
            __builtin_unreachable();                                                               \
        }
// clang-format off
#define QH_BUILTIN_CASES_8(i)                                                                      \
    QH_BUILTIN_CASE(i) QH_BUILTIN_CASE(i + 1) QH_BUILTIN_CASE(i + 2) QH_BUILTIN_CASE(i + 3)        \
    QH_BUILTIN_CASE(i + 4) QH_BUILTIN_CASE(i + 5) QH_BUILTIN_CASE(i + 6) QH_BUILTIN_CASE(i + 7)
        QH_BUILTIN_CASES_8(0)
        QH_BUILTIN_CASES_8(8)
        QH_BUILTIN_CASES_8(16)
        QH_BUILTIN_CASES_8(24)
        QH_BUILTIN_CASES_8(32)
// clang-format on
#undef QH_BUILTIN_CASES_8
#undef QH_BUILTIN_CASE
        case kRoutine: {
            OperationRecord& op = *s->op;
            op.ErrorFlag = false;
            op.Routine(op);
            if (op.ErrorFlag) {
                error = true;
                return *(s == last ? s : s + 1)->result;
            }
            if (s == last)
                return *s->result;
            continue;
        }
        default:
            __builtin_unreachable();
        }
        // Only the steps that can find their operands outside the domain write
        // the flag; the others never set it.
        s->op->ErrorFlag = outside;
        if (outside) {
            error = true;
            return *(s == last ? s : s + 1)->result;
        }
    store:
        *s->result = r;
        if (s == last)
            return r;
    }
}

OperationRoutine RoutineForKind(std::uint8_t kind) {
    return kind < std::size(kKinds) ? kKinds[kind].routine : nullptr;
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
} // namespace qhengine
