#include "Operations.h"
#include "Arithmetic.h"
#include "KindOperations.h"
#include "NumberLiteral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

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
constexpr std::uint8_t kMinCode = builtInCodeOf("MIN");
constexpr std::uint8_t kMaxCode = builtInCodeOf("MAX");
constexpr std::uint8_t kSqrtCode = builtInCodeOf("SQRT");
constexpr std::uint8_t kAbsCode = builtInCodeOf("ABS");
constexpr std::uint8_t kSinCode = builtInCodeOf("SIN");
constexpr std::uint8_t kCosCode = builtInCodeOf("COS");
static_assert(kSinCode != kOtherRoutine && kCosCode != kOtherRoutine);
constexpr std::size_t kUncheckedSteps = 8;

// The built-in functions that compute inline, without a call.
constexpr std::array<std::uint8_t, 8> kInlineBuiltIns = {
    builtInCodeOf("SQR"),  builtInCodeOf("SQRT"), builtInCodeOf("ABS"), builtInCodeOf("HEAV"),
    builtInCodeOf("SIGN"), builtInCodeOf("ZERO"), builtInCodeOf("MAX"), builtInCodeOf("MIN")};

// The built-in functions that never set the error flag.
constexpr std::array<std::uint8_t, 10> kDefinedEverywhere = {
    builtInCodeOf("SQR"),  builtInCodeOf("ABS"), builtInCodeOf("HEAV"), builtInCodeOf("SIGN"),
    builtInCodeOf("ZERO"), builtInCodeOf("MAX"), builtInCodeOf("MIN"),  builtInCodeOf("SIN"),
    builtInCodeOf("COS"),  builtInCodeOf("EXP")};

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

// Where an operand comes from: its cell, the step (a literal that a double holds
// exactly: a double loads in a fraction of an extended value's time), or one of
// the three latest results, which the evaluator keeps in registers: "R" the
// result the step before handed on, "Q" the one before it, "P" the one before
// that (reading back an 80-bit value just stored is slow, and the list's order,
// the deepest level first, reads most results two or three steps later).
enum Source : std::uint8_t {
    kFromCell,
    kFromRegister,
    kFromConstant,
    kFromEarlierRegister,
    kFromThirdRegister,
};
constexpr unsigned kSources = 5;
constexpr std::size_t kHeldResults = 3;          // R, Q and P
constexpr std::size_t kUncheckedHeldResults = 2; // R and Q: see PrepareToRun

constexpr bool isRegister(unsigned source) {
    return source == kFromRegister || source == kFromEarlierRegister ||
           source == kFromThirdRegister;
}

// An operand of a step that runs a function or a remaining kind on values: the
// first, or with Second the second.
template <bool Second>
inline ValueCell operandOf(const RunStep* s, ValueCell r, ValueCell q, ValueCell p) {
    switch (Second ? s->second : s->first) {
    case kFromRegister:
        return r;
    case kFromConstant:
        return ValueCell(Second ? s->constantB : s->constantA);
    case kFromEarlierRegister:
        return q;
    case kFromThirdRegister:
        return p;
    default:
        return Second ? *s->b : *s->a;
    }
}

// Built-in function I of a step, on values: its operands from their sources.
template <std::size_t I>
inline ValueCell runBuiltIn(const RunStep* s, ValueCell r, ValueCell q, ValueCell p,
                            bool& outside) {
    const ValueCell a = operandOf<false>(s, r, q, p);
    if constexpr (I < std::size(kFunctionsOne))
        return kBuiltIns[I].compute(a, 0, outside);
    else
        return kBuiltIns[I].compute(a, operandOf<true>(s, r, q, p), outside);
}

// Whether built-in function I computes inline, without a call: it then keeps
// the results before its own in their registers.
constexpr bool computesInline(std::size_t i) {
    return std::find(kInlineBuiltIns.begin(), kInlineBuiltIns.end(), kFirstBuiltIn + i) !=
           kInlineBuiltIns.end();
}

// Whether built-in function I never sets its error flag.
constexpr bool definedEverywhere(std::size_t i) {
    return std::find(kDefinedEverywhere.begin(), kDefinedEverywhere.end(), kFirstBuiltIn + i) !=
           kDefinedEverywhere.end();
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

// How a step runs. The four arithmetic kinds have one handler for each pair of
// sources of their operands (first, then second; "M" a cell, "C" the step, "R",
// "Q", "P" a register; one register is never both operands: a result read twice
// is read from its cell the second time), in the order of the sources; so do the
// built-in functions MIN and MAX. Negation, squaring, the cube, the fourth power
// and the built-in functions SQRT and ABS have one for each source but "C". A
// result goes to its cell only when something can read it there (RunStep::after).
#define QH_PAIRS(X, op)                                                                            \
    X(op, MM, *s->a, *s->b)                                                                        \
    X(op, MR, *s->a, r)                                                                            \
    X(op, MC, *s->a, ValueCell(s->constantB))                                                      \
    X(op, MQ, *s->a, q)                                                                            \
    X(op, MP, *s->a, p)                                                                            \
    X(op, RM, r, *s->b)                                                                            \
    X(op, RC, r, ValueCell(s->constantB))                                                          \
    X(op, RQ, r, q)                                                                                \
    X(op, RP, r, p)                                                                                \
    X(op, CM, ValueCell(s->constantA), *s->b)                                                      \
    X(op, CR, ValueCell(s->constantA), r)                                                          \
    X(op, CC, ValueCell(s->constantA), ValueCell(s->constantB))                                    \
    X(op, CQ, ValueCell(s->constantA), q)                                                          \
    X(op, CP, ValueCell(s->constantA), p)                                                          \
    X(op, QM, q, *s->b)                                                                            \
    X(op, QR, q, r)                                                                                \
    X(op, QC, q, ValueCell(s->constantB))                                                          \
    X(op, QP, q, p)                                                                                \
    X(op, PM, p, *s->b)                                                                            \
    X(op, PR, p, r)                                                                                \
    X(op, PC, p, ValueCell(s->constantB))                                                          \
    X(op, PQ, p, q)
#define QH_ONE(X, op) X(op, M, *s->a) X(op, R, r) X(op, Q, q) X(op, P, p)
// Addition, subtraction and multiplication also have a handler that stores the
// result in its cell, for the commonest pairs of sources of a step that has
// nothing else to follow it (a long list whose results are read later from
// their cells: a sheet that sums its lines in groups).
#define QH_STORING_PAIRS(X, op)                                                                    \
    X(op, MMStored, *s->a, *s->b)                                                                  \
    X(op, MCStored, *s->a, ValueCell(s->constantB))                                                \
    X(op, CMStored, ValueCell(s->constantA), *s->b)                                                \
    X(op, MRStored, *s->a, r)                                                                      \
    X(op, RMStored, r, *s->b)
#define QH_PAIR_NAME(op, pair, x, y) op##pair,
#define QH_ONE_NAME(op, source, x) op##source,
// The evaluator's switch has a case for each of up to this many built-ins.
constexpr std::size_t kBuiltInCases = 40;
// clang-format off
enum Handler : std::uint8_t {
    QH_PAIRS(QH_PAIR_NAME, kAdd)
    QH_PAIRS(QH_PAIR_NAME, kSub)
    QH_PAIRS(QH_PAIR_NAME, kMul)
    QH_PAIRS(QH_PAIR_NAME, kDiv)
    QH_ONE(QH_ONE_NAME, kNeg)
    QH_ONE(QH_ONE_NAME, kSqr)
    QH_ONE(QH_ONE_NAME, kCube)
    QH_ONE(QH_ONE_NAME, kFourth)
    QH_PAIRS(QH_PAIR_NAME, kMin)
    QH_PAIRS(QH_PAIR_NAME, kMax)
    QH_ONE(QH_ONE_NAME, kSqrt)
    QH_ONE(QH_ONE_NAME, kAbs)
    kKept,       // the other of a sine and cosine pair
    kOtherKind,  // the remaining kinds, on values
    kSinCosPair, // SIN or COS computing both
    kRoutine,    // any other routine, on its cells; hands nothing on
    // What follows the step before (RunStep::after): one for each value of it.
    kFollow0,
    kBuiltIns0 = kFollow0 + 16, // then one handler for each built-in function, on values
    kBeforeStoring = kBuiltIns0 + kBuiltInCases - 1,
    QH_STORING_PAIRS(QH_PAIR_NAME, kAdd)
    QH_STORING_PAIRS(QH_PAIR_NAME, kSub)
    QH_STORING_PAIRS(QH_PAIR_NAME, kMul)
    kHandlers
};
// clang-format on
#undef QH_ONE_NAME
#undef QH_PAIR_NAME
static_assert((RunStep::kStoreResult | RunStep::kLastStep | RunStep::kVerify |
               RunStep::kStoreWhenChecked) < kBuiltIns0 - kFollow0);
static_assert(kBuiltIns.size() <= kBuiltInCases && kHandlers <= 256);

// The variant of an arithmetic handler for its operands' sources, in the order
// of QH_PAIRS: row by row over the sources, without a register paired with itself.
constexpr std::uint8_t pairVariant(unsigned first, unsigned second) {
    std::uint8_t n = 0;
    for (unsigned f = 0; f < kSources; ++f)
        for (unsigned g = 0; g < kSources; ++g) {
            if (f == g && isRegister(f))
                continue;
            if (f == first && g == second)
                return n;
            ++n;
        }
    return 0xFF;
}
constexpr std::uint8_t kPairs = kSubMM - kAddMM;
static_assert(kPairs == 22 && pairVariant(kFromThirdRegister, kFromEarlierRegister) + 1 == kPairs);
static_assert(pairVariant(kFromRegister, kFromEarlierRegister) == kAddRQ - kAddMM &&
              pairVariant(kFromConstant, kFromThirdRegister) == kAddCP - kAddMM &&
              pairVariant(kFromEarlierRegister, kFromCell) == kAddQM - kAddMM);
// Whether an arithmetic handler's variant takes an operand from P.
constexpr bool pairTakesThird(unsigned variant) {
    for (unsigned f = 0; f < kSources; ++f)
        for (unsigned g = 0; g < kSources; ++g)
            if (pairVariant(f, g) == variant)
                return f == kFromThirdRegister || g == kFromThirdRegister;
    return false;
}
// The variant of a one-operand handler, in the order of QH_ONE.
constexpr std::uint8_t oneVariant(unsigned source) {
    return source == kFromCell              ? 0
           : source == kFromRegister        ? 1
           : source == kFromEarlierRegister ? 2
                                            : 3;
}
static_assert(oneVariant(kFromThirdRegister) == kNegP - kNegM && kSqrM - kNegM == 4);

// The variants with a storing handler, in the order of QH_STORING_PAIRS.
constexpr std::array<std::uint8_t, 5> kStoredVariants = {
    pairVariant(kFromCell, kFromCell), pairVariant(kFromCell, kFromConstant),
    pairVariant(kFromConstant, kFromCell), pairVariant(kFromCell, kFromRegister),
    pairVariant(kFromRegister, kFromCell)};
constexpr std::uint8_t kStoringPairs = kSubMMStored - kAddMMStored;
static_assert(kStoringPairs == kStoredVariants.size() &&
              kMulRMStored + 1 == kAddMMStored + 3 * kStoringPairs);

// pairVariant of every pair of sources, looked up when a list is prepared.
constexpr auto kPairVariants = [] {
    std::array<std::array<std::uint8_t, kSources>, kSources> table{};
    for (unsigned f = 0; f < kSources; ++f)
        for (unsigned g = 0; g < kSources; ++g)
            table[f][g] = pairVariant(f, g);
    return table;
}();

// The kinds and built-in functions with a handler for each source of their
// operands: the first of those handlers (operands from their cells), and
// whether it has one for each pair of sources (QH_PAIRS) or for each single
// source (QH_ONE).
struct SourcedHandlers {
    std::uint8_t code;
    std::uint8_t first;
    bool pairs;
};
constexpr SourcedHandlers kSourcedHandlers[] = {
    {kAdd, kAddMM, true},     {kSubtract, kSubMM, true},       {kMultiply, kMulMM, true},
    {kDivide, kDivMM, true},  {kNegate, kNegM, false},         {kSquare, kSqrM, false},
    {kCube, kCubeM, false},   {kFourthPower, kFourthM, false}, {kMinCode, kMinMM, true},
    {kMaxCode, kMaxMM, true}, {kSqrtCode, kSqrtM, false},      {kAbsCode, kAbsM, false},
};

// The handler of a step whose operands come from `first` and `second`.
inline std::uint8_t handlerFor(std::uint8_t code, Source first, Source second) {
    for (const SourcedHandlers& kind : kSourcedHandlers)
        if (kind.code == code)
            return std::uint8_t(kind.first +
                                (kind.pairs ? kPairVariants[first][second] : oneVariant(first)));
    switch (code) {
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

bool isArithmetic(std::uint8_t code) {
    return code == kAdd || code == kSubtract || code == kMultiply || code == kDivide;
}

// The literal's value as a double, when a double holds it exactly (bit for bit
// once widened again).
bool exactDouble(ValueCell value, double& out) {
    out = static_cast<double>(value);
    const ValueCell back = out;
    return std::memcmp(&back, &value, 10) == 0;
}

// Where each operand of a step comes from (`held` are the cells whose values
// the registers R, Q and P hold, of which the first `depth` are read; a literal
// operand is a cell that only holds a literal), and so its handler (the step
// comes with the handler for operands from their cells); then what the
// registers hold after it.
// Returns which operands the step reads from their cells: bit 0 the first,
// bit 1 the second.
unsigned chooseHandler(RunStep& step, const ValueCell* (&held)[kHeldResults], std::size_t depth,
                       bool firstIsLiteral, bool secondIsLiteral) {
    const std::uint8_t plain = step.handler; // for operands from their cells
    const bool onValues = plain == kOtherKind || plain >= kBuiltIns0;
    const bool constants =
        isArithmetic(step.code) || step.code == kMinCode || step.code == kMaxCode || onValues;
    // A sine and cosine pair takes its operand from R or its cell; a routine
    // and the kept half take nothing from the registers.
    const bool registers = plain != kRoutine && plain != kKept;
    const bool earlier = registers && plain != kSinCosPair;
    const auto sourceOf = [&](const ValueCell* cell, bool isLiteral, double& constant) {
        if (!cell || !registers)
            return kFromCell;
        if (cell == held[0])
            return kFromRegister;
        if (constants && isLiteral && exactDouble(*cell, constant))
            return kFromConstant;
        if (earlier && depth >= 2 && cell == held[1])
            return kFromEarlierRegister;
        if (earlier && depth >= 3 && cell == held[2])
            return kFromThirdRegister;
        return kFromCell;
    };
    double constantA = 0, constantB = 0;
    Source first = sourceOf(step.a, firstIsLiteral, constantA);
    Source second = sourceOf(step.b, secondIsLiteral, constantB);
    // One result read twice (never made by the compiler) is read from its cell the second time.
    if (second == first && isRegister(second))
        second = kFromCell;
    step.handler = handlerFor(step.code, first, second);
    // A product of a value with itself (X*X) is its square: one read of the operand.
    if (step.code == kMultiply && step.a == step.b && first != kFromConstant) {
        step.handler = std::uint8_t(kSqrM + oneVariant(first));
        second = first;
    }
    // The inline handlers keep the results before their own; a call keeps
    // nothing of the loop's in registers.
    const bool keeps = step.handler < kOtherKind ||
                       (step.handler >= kBuiltIns0 && computesInline(step.handler - kBuiltIns0));
    if (keeps) {
        held[2] = held[1];
        held[1] = held[0];
        held[0] = step.result;
    } else {
        held[0] = step.handler != kRoutine ? step.result : nullptr;
        held[1] = held[2] = nullptr;
    }
    const unsigned reads = step.handler == kRoutine ? 3u
                           : step.handler == kKept
                               ? 0u
                               : unsigned(step.a && first == kFromCell) |
                                     (unsigned(step.b && second == kFromCell) << 1);
    // A literal taken from the step takes its operand's place.
    step.first = first;
    step.second = second;
    if (first == kFromConstant)
        step.constantA = constantA;
    if (second == kFromConstant)
        step.constantB = constantB;
    return reads;
}

// Whether a step computes inline, without a call.
bool computesInline(const RunStep& step) {
    return step.handler < kKept ||
           (step.handler >= kBuiltIns0 && computesInline(step.handler - kBuiltIns0));
}

// Whether a step can end the run by setting its operation's error flag: a
// division, a remainder, a real power, a routine of the list's own, and every
// built-in function but those that are defined everywhere.
bool canFail(const RunStep& step) {
    if (step.handler < kNegM)
        return step.handler >= kDivMM;
    if (step.handler >= kSqrtM && step.handler <= kSqrtP)
        return true;
    if (step.handler < kOtherKind)
        return false; // negation, the powers, MIN, MAX, ABS, the kept half
    switch (step.handler) {
    case kSinCosPair:
        return false;
    case kOtherKind:
        return step.code != kIntPower;
    case kRoutine:
        return true;
    default:
        return std::find(kDefinedEverywhere.begin(), kDefinedEverywhere.end(), step.code) ==
               kDefinedEverywhere.end();
    }
}

// Whether no step of a list can fail (canFail), a square root of a value that
// is never below zero being one that cannot: a square, a fourth power, an
// absolute value, a root, a product of a value with itself, a literal not
// below zero, or a sum or a product of two such. (A NaN is not below zero, and
// a sum or a product that overflows is a fault, which a checked run raises
// before the root is taken.) `numbers` holds each step's operand and result
// cells by number (PrepareToRun); `literal` tells the literals among them.
template <class IsLiteral>
bool noStepCanFail(const std::vector<RunStep>& steps, const std::uint32_t* numbers,
                   std::size_t cells, const IsLiteral& literal) {
    std::vector<std::uint8_t> neverNegative(cells); // by cell
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RunStep& step = steps[i];
        const auto operandNeverNegative = [&](int side) {
            const std::uint32_t cell = numbers[3 * i + side];
            if (cell >= cells)
                return false; // a variable
            if (literal(cell))
                return *(side == 0 ? step.op->Operand1 : step.op->Operand2) >= 0;
            return bool(neverNegative[cell]);
        };
        const bool root = step.code == kSqrtCode;
        if (canFail(step) && !(root && operandNeverNegative(0)))
            return false;
        const bool sumOrProduct = (step.code == kAdd || step.code == kMultiply) &&
                                  operandNeverNegative(0) && operandNeverNegative(1);
        const bool selfProduct = step.code == kMultiply && step.op->Operand1 == step.op->Operand2;
        const std::uint32_t result = numbers[3 * i + 2];
        if (result < cells)
            neverNegative[result] = root || sumOrProduct || selfProduct || step.code == kSquare ||
                                    step.code == kFourthPower || step.code == kAbsCode;
    }
    return true;
}

// Which results a lean run tests for a fault (RunStep::kVerify). A lean run
// tests no result where it is made: an infinity or a NaN reaches every later
// result computed from it (sums, differences, products, a dividend, powers,
// negation, square roots and absolute values keep it), and one found not finite
// makes the run again, checked, from the start, which raises the fault where it
// arises. A result that may carry a fault not yet found (an arithmetic result,
// or one computed from such) is tested where the fault could be lost or come
// too late:
// - the run's value, and a result that goes to its cell (a later failed run
//   returns that cell, which the checked run would not have reached);
// - every result still waiting to be read at such a step, and before MIN, MAX
//   and the built-in functions, which may drop an infinity or a NaN, or raise
//   a fault of their own first.
// A division tests its divisor and quotient itself, a square root its root;
// a step that fails makes the run again checked. `numbers` holds each step's
// operand and result cells by number (PrepareToRun).
void markVerifications(std::vector<RunStep>& steps, const std::uint32_t* numbers,
                       std::size_t cells) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    const std::size_t count = steps.size();
    // The step whose result each operand is (kNone for a variable or a literal),
    // and the last step that reads each result.
    std::vector<std::uint32_t> writer(cells, kNone);
    std::vector<std::uint32_t> made(2 * count, kNone);
    std::vector<std::uint32_t> lastRead(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (int side = 0; side < 2; ++side) {
            const std::uint32_t cell = numbers[3 * i + side];
            if (cell < cells && writer[cell] != kNone) {
                made[2 * i + side] = writer[cell];
                lastRead[writer[cell]] = std::uint32_t(i);
            }
        }
        if (numbers[3 * i + 2] < cells)
            writer[numbers[3 * i + 2]] = std::uint32_t(i);
    }
    std::vector<std::uint8_t> mayCarry(count); // a fault not yet found
    for (std::size_t k = 0; k < count; ++k) {
        RunStep& step = steps[k];
        const std::uint8_t handler = step.handler;
        const bool ends = step.after != 0; // stores its result, or is the last
        const bool hides = (handler >= kMinMM && handler < kSqrtM) || handler >= kBuiltIns0;
        // Results waiting: made before k and read at k (by a step that may hide
        // them) or after it.
        if (ends || hides)
            for (std::size_t i = 0; i < k; ++i)
                if (mayCarry[i] && (lastRead[i] > k || (hides && lastRead[i] == k))) {
                    steps[i].after |= RunStep::kVerify;
                    mayCarry[i] = false;
                }
        const bool makesFaults = handler < kDivMM || (handler >= kSqrM && handler < kMinMM);
        // A division and a square root test their own results.
        const bool tested =
            (handler >= kDivMM && handler < kNegM) || (handler >= kSqrtM && handler <= kSqrtP);
        mayCarry[k] = !tested && (makesFaults || (made[2 * k] != kNone && mayCarry[made[2 * k]]) ||
                                  (made[2 * k + 1] != kNone && mayCarry[made[2 * k + 1]]));
        if (ends && mayCarry[k]) {
            step.after |= RunStep::kVerify;
            mayCarry[k] = false;
        }
    }
}

// A sum, difference or product that only stores its result gets the handler
// that stores it itself, where its pair of sources has one (QH_STORING_PAIRS).
void chooseStoringHandlers(std::vector<RunStep>& steps) {
    for (RunStep& step : steps)
        if (step.after == RunStep::kStoreResult && step.handler < kDivMM) {
            const std::uint8_t variant = (step.handler - kAddMM) % kPairs;
            const auto stored = std::find(kStoredVariants.begin(), kStoredVariants.end(), variant);
            if (stored != kStoredVariants.end())
                step.handler =
                    std::uint8_t(kAddMMStored + (step.handler - kAddMM) / kPairs * kStoringPairs +
                                 (stored - kStoredVariants.begin()));
        }
}

// What follows a step (RunStep::after) becomes a step of its own after it, so
// that the steps with nothing to follow them go straight on to the next one. A
// call of a routine, a sine and cosine pair and a storing handler write their
// cells themselves, and the first two end the run at the last step.
void addFollowingSteps(std::vector<RunStep>& steps) {
    const auto follows = [](const RunStep& step) {
        return step.after != 0 && step.handler != kRoutine && step.handler != kSinCosPair &&
               step.handler < kAddMMStored;
    };
    const std::size_t count = steps.size();
    std::size_t added = std::size_t(std::count_if(steps.begin(), steps.end(), follows));
    if (added == 0)
        return;
    steps.reserve(count + added); // no more than that when it grows
    steps.resize(count + added);
    // From the back, each step to its place and what follows it after it.
    for (std::size_t i = count; i-- > 0;) {
        const RunStep step = steps[i];
        if (follows(step)) {
            RunStep& follow = steps[i + added];
            follow = RunStep();
            follow.handler = std::uint8_t(kFollow0 + step.after);
            follow.after = step.after;
            follow.result = step.result;
            --added;
        }
        steps[i + added] = step;
    }
}

} // namespace

void PrepareToRun(OperationList& list) {
    std::vector<OperationRecord>& ops = list.mutableOperations();
    std::vector<RunStep>& steps = list.runStepsToPrepare();
    const std::size_t count = ops.size();
    // Room for what follows the last step too (addFollowingSteps), which every
    // list has: most lists need no more, and grow no further.
    steps.reserve(count + 1);
    steps.resize(count);
    // Unchecked runs for lists without drawing and routines, and without calls:
    // across a call, the sum of the results would be kept in memory.
    // Short lists run checked: the unchecked run's fixed cost (saving the inputs,
    // testing the sum) outweighs the checks it saves below kUncheckedSteps steps.
    RunRecord& record = list.runRecord();
    record = RunRecord();
    record.uncheckedAllowed = count >= kUncheckedSteps;
    // The numbers of each step's operand and result cells among the list's own
    // (kNotOwned for a variable's), looked up once. A literal is a cell of the
    // list that no operation writes; it keeps its value.
    // (The table's limits keep a list's cells far below 2^32.)
    constexpr std::uint32_t kNotOwned = UINT32_MAX;
    const auto numbers = std::make_unique_for_overwrite<std::uint32_t[]>(3 * count);
    std::vector<std::uint8_t> written(list.cellCapacity()); // one byte a cell: no bit arithmetic
    const auto numberOf = [&](const ValueCell* cell) {
        const std::size_t number = cell ? list.cellNumber(cell) : OperationList::kNotOwned;
        return number < kNotOwned ? std::uint32_t(number) : kNotOwned;
    };
    bool sinesOrCosines = false;
    for (std::size_t i = 0; i < count; ++i) {
        OperationRecord& op = ops[i];
        if (op.Kind <= kFourthPower)
            op.Routine = RoutineForKind(op.Kind);
        RunStep& step = steps[i];
        step.code = runCode(op);
        step.a = op.Operand1;
        step.b = op.Operand2;
        step.result = op.ResultCell;
        step.op = &op;
        numbers[3 * i] = numberOf(op.Operand1);
        numbers[3 * i + 1] = numberOf(op.Operand2);
        numbers[3 * i + 2] = numberOf(op.ResultCell);
        if (numbers[3 * i + 2] != kNotOwned)
            written[numbers[3 * i + 2]] = true;
        sinesOrCosines = sinesOrCosines || step.code == kSinCode || step.code == kCosCode;
        const std::uint8_t handler = step.handler = handlerFor(step.code, kFromCell, kFromCell);
        record.uncheckedAllowed =
            record.uncheckedAllowed &&
            (handler < kOtherKind || (handler == kOtherKind && step.code != kRealPower) ||
             std::find(kInlineBuiltIns.begin(), kInlineBuiltIns.end(), step.code) !=
                 kInlineBuiltIns.end());
    }
    // Pairing changes codes, and with them handlers.
    if (sinesOrCosines) {
        pairSineAndCosine(steps);
        for (RunStep& step : steps)
            step.handler = handlerFor(step.code, kFromCell, kFromCell);
    }
    const auto isLiteral = [&](std::uint32_t number) {
        return number != kNotOwned && !written[number];
    };
    // The unchecked run keeps its sum in a register beside the results: it
    // holds two results, not three.
    const std::size_t depth = record.uncheckedAllowed ? kUncheckedHeldResults : kHeldResults;
    // A result goes to its cell when a step reads it from there, when it is the
    // last step's (the run's value), or when the step before can fail (the run
    // then returns this cell as an earlier run left it). No other cell is ever read.
    std::vector<std::uint8_t> readFromMemory(written.size());
    const ValueCell* held[kHeldResults] = {};
    record.inlineOnly = true;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t a = numbers[3 * i], b = numbers[3 * i + 1];
        const unsigned reads = chooseHandler(steps[i], held, depth, isLiteral(a), isLiteral(b));
        record.inlineOnly = record.inlineOnly && computesInline(steps[i]);
        if ((reads & 1) && a != kNotOwned)
            readFromMemory[a] = true;
        if ((reads & 2) && b != kNotOwned)
            readFromMemory[b] = true;
    }
    // (An empty list runs through RunOperationList's general path, which gives 0.)
    record.direct = record.uncheckedAllowed || count == 0 ? RunRecord::kNotDirect
                    : record.inlineOnly                   ? RunRecord::kDirectInline
                                                          : RunRecord::kDirectChecked;
    // A failed run returns the cell after the step that fails, or the last
    // step's: a list none of whose steps can fail never returns the last.
    record.lastUnread = noStepCanFail(steps, numbers.get(), written.size(), isLiteral);
    // And the variables the list reads.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t result = numbers[3 * i + 2];
        const bool last = i + 1 == count;
        const bool store = (last && !record.lastUnread) || (i > 0 && canFail(steps[i - 1])) ||
                           (result != kNotOwned && readFromMemory[result]);
        steps[i].after =
            std::uint8_t((store ? RunStep::kStoreResult : 0) | (last ? RunStep::kLastStep : 0));
        for (int side = 0; side < 2; ++side) {
            ValueCell* cell = side == 0 ? ops[i].Operand1 : ops[i].Operand2;
            if (cell && numbers[3 * i + side] == kNotOwned &&
                std::none_of(record.inputs.begin(), record.inputs.end(),
                             [&](const auto& input) { return input.first == cell; }))
                record.inputs.emplace_back(cell, 0);
        }
    }
    if (record.direct == RunRecord::kDirectInline) {
        markVerifications(steps, numbers.get(), written.size());
        // The last step's cell is read only by a later run that fails; when no
        // other result goes to its cell, a lean run keeps its inputs instead (two
        // integer moves each, where an extended store is a slow microcoded one).
        record.lastFromInputs =
            !record.lastUnread &&
            std::none_of(steps.begin(), steps.end() - 1,
                         [](const RunStep& step) { return step.after & RunStep::kStoreResult; });
        if (record.lastFromInputs)
            steps.back().after = std::uint8_t((steps.back().after & ~RunStep::kStoreResult) |
                                              RunStep::kStoreWhenChecked);
    }
    chooseStoringHandlers(steps);
    addFollowingSteps(steps);
}

namespace {

// The arithmetic of the inline handlers: checked as Arithmetic.h checks it, or
// bare (the run then adds up its results: their sum is finite when they all are).
template <bool Checked> inline ValueCell added(ValueCell a, ValueCell b) {
    if constexpr (Checked)
        return arith::add(a, b);
    else
        return a + b;
}
template <bool Checked> inline ValueCell subtracted(ValueCell a, ValueCell b) {
    if constexpr (Checked)
        return arith::sub(a, b);
    else
        return a - b;
}
template <bool Checked> inline ValueCell multiplied(ValueCell a, ValueCell b) {
    if constexpr (Checked)
        return arith::mul(a, b);
    else
        return a * b;
}
template <bool Checked> inline ValueCell divided(ValueCell a, ValueCell b, bool& outside) {
    if constexpr (Checked)
        return kinds::divide(a, b, outside);
    if (b == 0) {
        outside = true;
        return 0;
    }
    return a / b;
}

template <bool Checked> inline ValueCell squared(ValueCell a) {
    return multiplied<Checked>(a, a);
}
template <bool Checked> inline ValueCell cubed(ValueCell a) {
    if constexpr (Checked) {
        bool never = false; // defined everywhere
        return kinds::cube(a, 0, never);
    } else
        return a * a * a;
}
template <bool Checked> inline ValueCell fourthPowered(ValueCell a) {
    if constexpr (Checked) {
        bool never = false;
        return kinds::fourthPower(a, 0, never);
    } else
        return (a * a) * (a * a);
}

// How a run finds faults: each result checked where it is made (kChecked); the
// sum of the results tested at the end (kSummed, an unchecked run: see
// RunOperationList), which then leaves the sum in `sum`, also when an
// operation fails; or the results that RunStep::kVerify marks tested (kLean,
// for the short lists that compute inline: see markVerifications).
enum class RunMode { kChecked, kSummed, kLean };

ValueCell runStepsInline(const RunStep* s, bool& error);

// Keeps the values of the list's inputs for a run that completed, copied as
// bytes (no 80-bit load and store) in two moves each (a saved value never
// shares a cell's bytes).
void keepInputs(RunRecord& record) {
    for (auto& [cell, saved] : record.inputs)
        std::memcpy(&saved, cell, kValueBytes);
    record.clean = true;
}

ValueCell runLeanAgain(const RunStep* steps, bool& error, RunRecord& record);
ValueCell runInlineChecked(RunRecord& record, const RunStep* steps, bool& error);

// The processor's square root, as sqrtl computes it for a radicand in its
// domain, without the library's call for one outside it (which sets errno).
inline ValueCell processorSqrt(ValueCell radicand) {
    asm("fsqrt" : "+t"(radicand));
    return radicand;
}

// Runs the steps. Without `Calls`, the list's steps all compute inline
// (RunRecord::inlineOnly): the run then needs no room for a call's values.
// A lean run takes its list's record (`record`).
template <RunMode Mode, bool Calls = true>
inline ValueCell runSteps(const RunStep* s, bool& error, ValueCell& sum,
                          RunRecord* record = nullptr) {
    constexpr bool Checked = Mode == RunMode::kChecked; // each result where it is made
    constexpr bool Summed = Mode == RunMode::kSummed;
    constexpr bool Lean = Mode == RunMode::kLean;
    // The summed run keeps its sum where the others keep the third result.
    constexpr bool KeepsThird = !Summed;
    const RunStep* const first = s; // where a lean run starts again, checked
    ValueCell total = 0;
    ValueCell r = 0; // the latest result, handed on
    ValueCell q = 0; // the result before it
    // The result before that; the lists that run unchecked take nothing from it
    // (PrepareToRun), and their summed run does not keep it.
    ValueCell p = 0;
    ValueCell next; // the step's result, before it becomes r
    bool outside = false;
// The step's result handed on as r (with AddToSum, also added to the sum), and
// on to the next step.
#define QH_PASS(AddToSum)                                                                          \
    if constexpr (KeepsThird)                                                                      \
        p = q;                                                                                     \
    q = r;                                                                                         \
    r = next;                                                                                      \
    if constexpr (AddToSum)                                                                        \
        total += r;
#define QH_HAND_ON(AddToSum)                                                                       \
    QH_PASS(AddToSum)                                                                              \
    ++s;                                                                                           \
    continue
// A step whose result is handed on (and, unchecked, added to the sum).
#define QH_STORED(value)                                                                           \
    next = value;                                                                                  \
    QH_HAND_ON(Summed)
// The same, and stored in its cell.
#define QH_STORED_TO_CELL(value)                                                                   \
    next = value;                                                                                  \
    QH_PASS(Summed)                                                                                \
    *s->result = r;                                                                                \
    ++s;                                                                                           \
    continue
#define QH_STORING_CASE(op, pair, x, y)                                                            \
    case op##pair:                                                                                 \
        QH_STORED_TO_CELL(QH_ARITHMETIC_##op(x, y));
#define QH_ARITHMETIC_kAdd(x, y) added<Checked>(x, y)
#define QH_ARITHMETIC_kSub(x, y) subtracted<Checked>(x, y)
#define QH_ARITHMETIC_kMul(x, y) multiplied<Checked>(x, y)
#define QH_COMPUTE_kAdd(x, y) QH_STORED(QH_ARITHMETIC_kAdd(x, y))
#define QH_COMPUTE_kSub(x, y) QH_STORED(QH_ARITHMETIC_kSub(x, y))
#define QH_COMPUTE_kMul(x, y) QH_STORED(QH_ARITHMETIC_kMul(x, y))
// A finite quotient needs neither the divisor's test nor the result's check
// (a division by zero gives an infinity or a NaN); any other is made again as
// divided() makes it. A lean run also tests the divisor (a finite quotient of an
// infinite one would hide its fault), and leaves any other to the checked run.
#define QH_COMPUTE_kDiv(x, y)                                                                      \
    {                                                                                              \
        const ValueCell dividend = x, divisor = y;                                                 \
        next = dividend / divisor;                                                                 \
        if constexpr (Lean) {                                                                      \
            if (__builtin_expect(next - next == divisor - divisor, 1)) {                           \
                QH_HAND_ON(false);                                                                 \
            }                                                                                      \
            goto again;                                                                            \
        } else {                                                                                   \
            const ValueCell zeroIfFinite = next - next;                                            \
            if (__builtin_expect(zeroIfFinite == zeroIfFinite, 1))                                 \
                goto quotient;                                                                     \
            next = divided<Checked>(dividend, divisor, outside);                                   \
            goto divided;                                                                          \
        }                                                                                          \
    }
#define QH_PAIR_CASE(op, pair, x, y)                                                               \
    case op##pair:                                                                                 \
        if constexpr (KeepsThird || !pairTakesThird(op##pair - op##MM)) {                          \
            QH_COMPUTE_##op(x, y);                                                                 \
        } else {                                                                                   \
            __builtin_unreachable();                                                               \
        }
#define QH_ONE_COMPUTE_kNeg(x) QH_STORED(-(x))
#define QH_ONE_COMPUTE_kSqr(x) QH_STORED(squared<Checked>(x))
#define QH_ONE_COMPUTE_kCube(x) QH_STORED(cubed<Checked>(x))
#define QH_ONE_COMPUTE_kFourth(x) QH_STORED(fourthPowered<Checked>(x))
// The built-in functions computed inline as fnMin, fnMax, fnSqrt and fnAbs
// compute them.
#define QH_COMPUTE_kMin(x, y)                                                                      \
    {                                                                                              \
        const ValueCell first = x, second = y;                                                     \
        next = second <= first ? second : first;                                                   \
        QH_HAND_ON(false);                                                                         \
    }
#define QH_COMPUTE_kMax(x, y)                                                                      \
    {                                                                                              \
        const ValueCell first = x, second = y;                                                     \
        next = second <= first ? first : second;                                                   \
        QH_HAND_ON(false);                                                                         \
    }
#define QH_ONE_COMPUTE_kAbs(x)                                                                     \
    next = std::fabs(x);                                                                           \
    QH_HAND_ON(false)
// A lean run tests the root alone: a negative radicand gives a NaN, and an
// infinite or NaN radicand its own kind; the checked run then decides.
#define QH_ONE_COMPUTE_kSqrt(x)                                                                    \
    {                                                                                              \
        const ValueCell radicand = x;                                                              \
        if constexpr (Lean) {                                                                      \
            next = processorSqrt(radicand);                                                        \
            if (__builtin_expect(next - next == next - next, 1)) {                                 \
                QH_HAND_ON(false);                                                                 \
            }                                                                                      \
            goto again;                                                                            \
        }                                                                                          \
        if (radicand < 0) {                                                                        \
            s->op->ErrorFlag = true;                                                               \
            goto failed;                                                                           \
        }                                                                                          \
        next = sqrtl(radicand);                                                                    \
        goto inlineChecked;                                                                        \
    }
#define QH_ONE_CASE(op, source, x)                                                                 \
    case op##source:                                                                               \
        if constexpr (KeepsThird || op##source - op##M != oneVariant(kFromThirdRegister)) {        \
            QH_ONE_COMPUTE_##op(x);                                                                \
        } else {                                                                                   \
            __builtin_unreachable();                                                               \
        }
    // Each handler moves on to the next step itself, so that each ends in a jump
    // of its own back to the switch (GCC merges them without -fno-crossjumping).
    // What follows a step (RunStep::after) is a step of its own.
    for (;;) {
        switch (s->handler) {
            QH_PAIRS(QH_PAIR_CASE, kAdd)
            QH_PAIRS(QH_PAIR_CASE, kSub)
            QH_PAIRS(QH_PAIR_CASE, kMul)
            QH_PAIRS(QH_PAIR_CASE, kDiv)
            QH_ONE(QH_ONE_CASE, kNeg)
            QH_ONE(QH_ONE_CASE, kSqr)
            QH_ONE(QH_ONE_CASE, kCube)
            QH_ONE(QH_ONE_CASE, kFourth)
            QH_PAIRS(QH_PAIR_CASE, kMin)
            QH_PAIRS(QH_PAIR_CASE, kMax)
            QH_ONE(QH_ONE_CASE, kSqrt)
            QH_ONE(QH_ONE_CASE, kAbs)
            QH_STORING_PAIRS(QH_STORING_CASE, kAdd)
            QH_STORING_PAIRS(QH_STORING_CASE, kSub)
            QH_STORING_PAIRS(QH_STORING_CASE, kMul)
        case kSinCosPair:
            if constexpr (!Calls)
                __builtin_unreachable();
            // Both values straight into their cells: the result's and the kept one.
            sineAndCosine(s->first ? r : *s->a, s->code == kSineKeepingCosine, s->result,
                          &keptHalf);
            // A call keeps nothing of the loop's in registers: the results before are not kept.
            r = *s->result;
            q = p = 0;
            if (s->after & RunStep::kLastStep) {
                if constexpr (Summed)
                    sum = total;
                return r;
            }
            ++s;
            continue;
        case kKept:
            if constexpr (!Calls)
                __builtin_unreachable();
            next = keptHalf;
            goto store;
        case kOtherKind: {
            if constexpr (!Calls)
                __builtin_unreachable();
            // The remaining kinds all take two operands.
            const ValueCell a = operandOf<false>(s, r, q, p);
            const ValueCell b = operandOf<true>(s, r, q, p);
            next = kKinds[s->code].compute(a, b, outside);
            break;
        }
        // One case for each built-in function, so that the switch finds it at once.
#define QH_BUILTIN_CASE(i)                                                                         \
    case kBuiltIns0 + (i):                                                                         \
        if constexpr ((i) < kBuiltIns.size() && (Calls || computesInline(i))) {                    \
            next = runBuiltIn<(i)>(s, r, q, p, outside);                                           \
            if constexpr (computesInline(i) && definedEverywhere(i))                               \
                goto inlineKept;                                                                   \
            else if constexpr (computesInline(i))                                                  \
                goto inlineBuiltIn;                                                                \
            else                                                                                   \
                break;                                                                             \
        } else {                                                                                   \
            __builtin_unreachable();                                                               \
        }
// clang-format off
#define QH_CASES_8(CASE, i)                                                                        \
    CASE(i) CASE(i + 1) CASE(i + 2) CASE(i + 3) CASE(i + 4) CASE(i + 5) CASE(i + 6) CASE(i + 7)
        QH_CASES_8(QH_BUILTIN_CASE, 0)
        QH_CASES_8(QH_BUILTIN_CASE, 8)
        QH_CASES_8(QH_BUILTIN_CASE, 16)
        QH_CASES_8(QH_BUILTIN_CASE, 24)
        QH_CASES_8(QH_BUILTIN_CASE, 32)
// clang-format on
#undef QH_BUILTIN_CASE
        case kRoutine: {
            if constexpr (!Calls)
                __builtin_unreachable();
            OperationRecord& op = *s->op;
            op.ErrorFlag = false;
            op.Routine(op);
            if (op.ErrorFlag)
                goto failed;
            if (s->after & RunStep::kLastStep) {
                if constexpr (Summed)
                    sum = total;
                return *s->result;
            }
            // Nothing handed on: no value of the loop's lives across the call.
            r = q = p = 0;
            ++s;
            continue;
        }
        // What follows a step, one case for each value of RunStep::after: in a
        // lean run the result's test where marked; then its store, where the
        // result can be read, and the run's end after the last step.
#define QH_FOLLOW_CASE(after)                                                                      \
    case kFollow0 + (after):                                                                       \
        if constexpr (Lean && ((after)&RunStep::kVerify)) {                                        \
            const ValueCell zeroIfFinite = r - r;                                                  \
            if (__builtin_expect(!(zeroIfFinite == zeroIfFinite), 0))                              \
                goto again;                                                                        \
        }                                                                                          \
        if constexpr ((after) & (Lean ? RunStep::kStoreResult                                      \
                                      : RunStep::kStoreResult | RunStep::kStoreWhenChecked))       \
            *s->result = r;                                                                        \
        if constexpr ((after)&RunStep::kLastStep) {                                                \
            if constexpr (Summed)                                                                  \
                sum = total;                                                                       \
            if constexpr (Lean && ((after)&RunStep::kStoreWhenChecked)) {                          \
                keepInputs(*record);                                                               \
            }                                                                                      \
            return r;                                                                              \
        } else {                                                                                   \
            ++s;                                                                                   \
            continue;                                                                              \
        }
            QH_CASES_8(QH_FOLLOW_CASE, 0)
            QH_CASES_8(QH_FOLLOW_CASE, 8)
#undef QH_FOLLOW_CASE
#undef QH_CASES_8
        default:
            __builtin_unreachable();
        }
        // A function or a remaining kind: its result is checked by its own
        // computation, and the results before it are not kept (so that no value
        // of the loop's lives in a register across a call).
        s->op->ErrorFlag = outside;
        if (outside)
            goto failed;
        r = q = p = next;
        ++s;
        continue;
    inlineBuiltIn:
        // A function computed inline: checked by its own computation, and the
        // results before it kept.
        s->op->ErrorFlag = outside;
        if (outside)
            goto failed;
        goto inlineKept;
    inlineChecked:
        // Within its domain: the flag cleared after a failed run (a summed run
        // follows one that completed, which left every flag clear).
        if constexpr (Checked)
            s->op->ErrorFlag = false;
    inlineKept:
        // A function defined everywhere never sets its flag.
        QH_HAND_ON(false);
    quotient:
        __attribute__((unused)); // not in a lean run
        // A division's flag, cleared after a failed run; a summed run follows
        // one that completed, which left it clear.
        if constexpr (Checked)
            s->op->ErrorFlag = false;
        goto store;
    divided:
        __attribute__((unused)); // not in a lean run
        // Only the steps that can find their operands outside the domain write
        // the flag; the others never set it.
        s->op->ErrorFlag = outside;
        if (outside)
            goto failed;
    store:
        QH_HAND_ON(Summed);
    }
failed:
    if constexpr (Lean)
        goto again; // an earlier fault, not yet found, would come first
    error = true;
    if constexpr (Summed)
        sum = total;
    if (s->after & RunStep::kLastStep)
        return *s->result;
    // The next step's cell (past what follows this one).
    ++s;
    if (s->handler >= kFollow0 && s->handler < kBuiltIns0)
        ++s;
    return *s->result;
again:
    __attribute__((unused)); // reached only in a lean run
    if constexpr (Lean) {
        return runLeanAgain(first, error, *record);
    } else {
        __builtin_unreachable();
    }
#undef QH_ONE_CASE
#undef QH_ONE_COMPUTE_kSqrt
#undef QH_ONE_COMPUTE_kAbs
#undef QH_COMPUTE_kMax
#undef QH_COMPUTE_kMin
#undef QH_ONE_COMPUTE_kFourth
#undef QH_ONE_COMPUTE_kCube
#undef QH_ONE_COMPUTE_kSqr
#undef QH_ONE_COMPUTE_kNeg
#undef QH_PAIR_CASE
#undef QH_COMPUTE_kDiv
#undef QH_COMPUTE_kMul
#undef QH_COMPUTE_kSub
#undef QH_COMPUTE_kAdd
#undef QH_STORING_CASE
#undef QH_STORED_TO_CELL
#undef QH_ARITHMETIC_kAdd
#undef QH_ARITHMETIC_kSub
#undef QH_ARITHMETIC_kMul
#undef QH_STORED
#undef QH_HAND_ON
#undef QH_PASS
}

// The unchecked run out of line, so that the exception handling around it keeps
// no values in memory.
[[gnu::noinline]] ValueCell runUnchecked(const RunStep* s, bool& error, ValueCell& sum) {
    return runSteps<RunMode::kSummed>(s, error, sum);
}

// A checked run (which leaves no sum).
ValueCell runStepsChecked(const RunStep* s, bool& error) {
    ValueCell unused;
    return runSteps<RunMode::kChecked>(s, error, unused);
}
// Out of line: the lean run calls it only to start again.
[[gnu::noinline]] ValueCell runStepsInline(const RunStep* s, bool& error) {
    ValueCell unused;
    return runSteps<RunMode::kChecked, false>(s, error, unused);
}
ValueCell runStepsLean(RunRecord& record, const RunStep* s, bool& error) {
    ValueCell unused;
    return runSteps<RunMode::kLean, false>(s, error, unused, &record);
}

// A checked run of a list that runs lean. One that fails leaves an error flag
// set, which a lean run would not clear: the list then runs checked until a
// run completes.
ValueCell runInlineChecked(RunRecord& record, const RunStep* steps, bool& error) {
    error = false;
    const ValueCell value = runStepsInline(steps, error);
    if (error) {
        record.direct = RunRecord::kDirectInlineAfterFailure;
    } else {
        record.direct = RunRecord::kDirectInline;
        if (record.lastFromInputs) {
            keepInputs(record);
        }
    }
    return value;
}
// A checked run of a list, by the runner that fits it.
ValueCell runStepsChecked(const RunRecord& record, const RunStep* s, bool& error) {
    return record.inlineOnly ? runStepsInline(s, error) : runStepsChecked(s, error);
}

// Makes the latest clean run again on the inputs the record kept, so that the
// cells it writes hold what that run left in them; then gives the inputs back.
void runAgainOnKeptInputs(RunRecord& record, const RunStep* steps) {
    for (auto& [cell, saved] : record.inputs)
        std::swap(*cell, saved);
    bool completed = false; // it did before, on these values
    runStepsChecked(record, steps, completed);
    for (auto& [cell, saved] : record.inputs)
        std::swap(*cell, saved);
}

// A lean run found a fault or a failure: the run is made again checked, which
// raises the fault where it arises or fails where the list fails. A list whose
// lean runs leave the last step's cell out first gets it back as the latest run
// that completed left it, from that run's inputs.
[[gnu::noinline]] ValueCell runLeanAgain(const RunStep* steps, bool& error, RunRecord& record) {
    if (record.lastFromInputs && record.clean)
        runAgainOnKeptInputs(record, steps);
    return runInlineChecked(record, steps, error);
}

// A run that checks every result, raising a fault where it arises.
ValueCell runChecked(OperationList& list, bool& error) {
    RunRecord& record = list.runRecord();
    record.clean = false;
    const std::vector<RunStep>& steps = list.runSteps();
    const ValueCell value = runStepsChecked(record, steps.data(), error);
    if (!error && record.uncheckedAllowed) {
        keepInputs(record);
    }
    return value;
}

// An unchecked run made a result that is not finite, or a function raised a
// fault after it. A checked run stops at the first fault, leaving the later cells
// as the last run left them: that run, which was clean, is made again on its
// inputs, and then this one checked.
ValueCell runAgainChecked(OperationList& list, bool& error) {
    runAgainOnKeptInputs(list.runRecord(), list.runSteps().data());
    error = false;
    return runChecked(list, error);
}

// The rest of RunOperationList: a list not yet prepared, and the lists that may
// run unchecked.
[[gnu::noinline]] ValueCell runPreparingOrUnchecked(OperationList& list, bool& error) {
    if (list.runSteps().empty()) {
        if (list.empty())
            return 0;
        PrepareToRun(list);
        // A list that never runs unchecked goes to its runner as RunOperationList sends it.
        if (list.runRecord().direct != RunRecord::kNotDirect)
            return RunOperationList(list, error);
    }
    RunRecord& record = list.runRecord();
    const std::vector<RunStep>& steps = list.runSteps();
    if (!record.clean)
        return runChecked(list, error);
    ValueCell value;
    ValueCell sum = 0;
    try {
        value = runUnchecked(steps.data(), error, sum);
    } catch (const EMathError&) {
        // A function's own check; an unchecked fault before it would come first.
        return runAgainChecked(list, error);
    }
    if (!(sum - sum == 0)) // not finite
        return runAgainChecked(list, error);
    if (error)
        record.clean = false;
    else
        keepInputs(record);
    return value;
}

} // namespace

// A list that draws no random number and calls no routine of its own runs
// without checking each result when the run before it was clean: the sum of the
// results, finite when every result is, tells at the end whether any operation
// may have raised a fault (an infinity or a NaN, or a sum beyond the range), and
// only then is the run made again, checked (runAgainChecked). Division by zero
// is tested before it is made, as in a checked run. A shorter list whose steps
// all compute inline runs lean: it tests only the results that markVerifications
// chose, and runs again checked from the start when one is not finite.
ValueCell RunOperationList(OperationList& list, bool& error) {
    error = false;
    // A prepared list that never runs unchecked goes straight to its steps (a tail call).
    switch (list.runRecord().direct) {
    case RunRecord::kDirectInline:
        return runStepsLean(list.runRecord(), list.runSteps().data(), error);
    case RunRecord::kDirectInlineAfterFailure:
        return runInlineChecked(list.runRecord(), list.runSteps().data(), error);
    case RunRecord::kDirectChecked:
        return runStepsChecked(list.runSteps().data(), error);
    default:
        return runPreparingOrUnchecked(list, error);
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
