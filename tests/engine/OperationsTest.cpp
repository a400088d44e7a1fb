// What each operation and built-in function computes, flags or raises.
#include "Operations.h"
#include "EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Pi as an extended-precision hex literal, so the expected angles below are formed in long double
// before the check narrows them.
constexpr long double kPi = 0xC.90FDAA22168C235p-2L;

// One parameter of Computes: an expression and the value it must produce.
struct ResultCase {
    const char* expression;
    long double value;
};

// GoogleTest uses this overload to print the parameter, so a failure shows the expression instead
// of raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.expression;
}

class Computes : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Computes, Value) {
    const ResultCase& c = GetParam();
    const Outcome out = Evaluate(c.expression);
    // ASSERT, not EXPECT: after a fault or compile error the value is meaningless, so the case
    // stops and reports the error class.
    ASSERT_EQ(out.kind, Outcome::Value) << c.expression << ": " << out.errorClass;
    EXPECT_FALSE(out.calcError) << c.expression;
    // Both sides are narrowed to double, so 1e-15 absorbs the rounding of kPi multiples, while
    // exact cases such as 2^10 = 1024 pass with no slack.
    EXPECT_NEAR(double(out.value), double(c.value), 1e-15) << c.expression;
}

// Some cases pin conventions down: MOD takes the dividend's sign (-7MOD3 = -1, 7MOD-3 = 1), DIV
// truncates toward zero (-7DIV2 = -3), ARG gives angles outside (-π, π] such as 5π/4 for (-1,-1)
// and -π/2 for (0,0), 0^0 is 1, and SIN or COS of 1E19 give 0 instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Functions, Computes,
    ::testing::Values(
        ResultCase{"SQRT(0)", 0}, ResultCase{"LN(1)", 0}, ResultCase{"HEAV(0)", 1},
        ResultCase{"HEAV(-1)", 0}, ResultCase{"SIGN(-0.5)", -1}, ResultCase{"SIGN(0)", 0},
        ResultCase{"ZERO(5)", 1}, ResultCase{"ZERO(0)", 0}, ResultCase{"CEIL(2.5)", 3},
        ResultCase{"CEIL(-2.5)", -2}, ResultCase{"FLOOR(-2.5)", -3}, ResultCase{"FLOOR(2)", 2},
        ResultCase{"TRUNC(-2.7)", -2}, ResultCase{"INT(-2.7)", -2}, ResultCase{"ABS(-3)", 3},
        ResultCase{"-7MOD3", -1}, ResultCase{"7MOD-3", 1}, ResultCase{"-7DIV2", -3},
        ResultCase{"7.9MOD2.5", 1}, ResultCase{"MAX(1,2)", 2}, ResultCase{"MIN(1,2)", 1},
        ResultCase{"MAX(3,3)", 3}, ResultCase{"ARG(1,1)", kPi / 4}, ResultCase{"ARG(-1,0)", kPi},
        ResultCase{"ARG(-1,-1)", 5 * kPi / 4}, ResultCase{"ARG(0,2)", kPi / 2},
        ResultCase{"ARG(0,0)", -kPi / 2}, ResultCase{"LOGN(2,8)", 3}, ResultCase{"2^10", 1024},
        ResultCase{"INTPOWER(2,10)", 1024}, ResultCase{"2^-2", 0.25}, ResultCase{"0^0", 1},
        ResultCase{"INTPOWER(0,0)", 1}, ResultCase{"PH(0)", 0},
        ResultCase{"PH(1)", (kPi / 2 - 2) * 2 * kPi}, ResultCase{"SQR(3)", 9},
        ResultCase{"SIN(1E19)", 0}, ResultCase{"COS(1E19)", 0}, ResultCase{"ARCCOT(0)", kPi / 2},
        ResultCase{"ARCCOT(-1)", -kPi / 4}, ResultCase{"COSH(0)", 1}, ResultCase{"SINH(0)", 0},
        ResultCase{"ARCSIN(1)", kPi / 2}, ResultCase{"ARCCOS(-1)", kPi}, ResultCase{"LOG2(8)", 3},
        ResultCase{"LOG10(1000)", 3}, ResultCase{"POWER(4,0.5)", 2}, ResultCase{"POWER(0,3)", 0},
        ResultCase{"POWER(-2,3)", -8}, ResultCase{"EXP(0)", 1}, ResultCase{"TAN(0)", 0}),
    ExpressionName());

// These give an infinity as their value; unlike ARCSEC(0.5) below, they raise no fault.
TEST(Functions, ArcSecantOfZeroIsInfinite) {
    EXPECT_TRUE(std::isinf(Evaluate("ARCSEC(0)").value));
    EXPECT_TRUE(std::isinf(Evaluate("ARCCSC(1E-17)").value));
}

class SetsCalcError : public ::testing::TestWithParam<const char*> {};

// A domain error does not throw: the run completes, CalcError is set, and the value read by a
// fresh evaluation is 0.
TEST_P(SetsCalcError, WithoutRaising) {
    const Outcome out = Evaluate(GetParam());
    ASSERT_EQ(out.kind, Outcome::Value) << GetParam() << ": " << out.errorClass;
    EXPECT_TRUE(out.calcError) << GetParam();
    EXPECT_EQ(out.value, 0) << GetParam();
}

// 1/0+2 shows the flag surviving later operations; TAN(1E19) flags although SIN and COS of 1E19
// give 0.
INSTANTIATE_TEST_SUITE_P(DomainErrors, SetsCalcError,
                         ::testing::Values("1/0", "1/0+2", "LN(0)", "LOG10(0)", "LOG2(-1)",
                                           "SQRT(-1)", "COTAN(0)", "TAN(1E19)", "7MOD0.5",
                                           "7DIV0.5", "LOGN(0,5)", "POWER(-8,1/3)", "POWER(0,0.5)",
                                           "(-8)^0.5", "LOGN(2,-1)"),
                         ExpressionName());

// An expression and the class name of the exception it must raise.
struct FaultCase {
    const char* expression;
    const char* fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.expression;
}

class RaisesFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RaisesFault, OfItsKind) {
    const Outcome out = Evaluate(GetParam().expression);
    EXPECT_EQ(out.kind, Outcome::Fault) << GetParam().expression;
    EXPECT_EQ(out.errorClass, GetParam().fault) << GetParam().expression;
}

// Close cases differ: COT(0) divides by zero while COTAN(0) only flags, LOGN(1,5) divides by zero
// while LOGN(1,1) is invalid, and a huge negative exponent divides by zero for base 0 but is
// invalid for base -2.
INSTANTIATE_TEST_SUITE_P(
    Faults, RaisesFault,
    ::testing::Values(FaultCase{"ARCSIN(2)", "EInvalidOp"}, FaultCase{"ARCCOS(-1.5)", "EInvalidOp"},
                      FaultCase{"ARCSEC(0.5)", "EInvalidOp"}, FaultCase{"EXP(100000)", "EOverflow"},
                      FaultCase{"COT(0)", "EZeroDivide"}, FaultCase{"CSC(0)", "EZeroDivide"},
                      FaultCase{"0^-1", "EZeroDivide"}, FaultCase{"LOGN(1,5)", "EZeroDivide"},
                      FaultCase{"LOGN(1,1)", "EInvalidOp"}, FaultCase{"1E4000*1E4000", "EOverflow"},
                      FaultCase{"10^5000", "EOverflow"}, FaultCase{"SINH(20000)", "EOverflow"},
                      FaultCase{"1E30MOD2", "EInvalidOp"}, FaultCase{"2DIV1E19", "EInvalidOp"},
                      FaultCase{"ARCSEC(0)-ARCSEC(0)", "EInvalidOp"},
                      FaultCase{"PH(1E19)", "EInvalidOp"},
                      FaultCase{"POWER(0,-3000000000)", "EZeroDivide"},
                      FaultCase{"POWER(-2,-3000000000)", "EInvalidOp"}),
    ExpressionName());

// A library function raises only for an infinity made from a finite argument,
// or a NaN made from a number: an infinite or NaN argument passes through.
TEST(Functions, InfiniteAndNaNArgumentsPassThroughWithoutFault) {
    // x is given to X; infinite says whether the result must be an infinity, otherwise a NaN.
    const struct {
        const char* expression;
        long double x;
        bool infinite; // else NaN
    } cases[] = {
        {"EXP(X)", INFINITY, true},   {"EXP(X)", NAN, false}, {"SINH(X)", INFINITY, true},
        {"COSH(X)", -INFINITY, true}, {"COT(X)", NAN, false}, {"EXP(-X)", -INFINITY, true},
    };
    for (const auto& c : cases) {
        TMDParser parser;
        parser.SetExpression(c.expression);
        parser.SetX(c.x);
        long double v = 0;
        // v is assigned inside the macro, so after a throw it stays 0 and the checks below fail
        // too.
        EXPECT_NO_THROW(v = parser.Value()) << c.expression << " of " << double(c.x);
        EXPECT_EQ(c.infinite, std::isinf(v)) << c.expression << " of " << double(c.x);
        EXPECT_EQ(!c.infinite, std::isnan(v)) << c.expression << " of " << double(c.x);
    }
}

TEST(RunOperationList, AFailedOperationLeavesTheLaterResultCell) {
    TMDParser parser;
    parser.SetX(2);
    parser.SetExpression("1/X+5");
    // 1/2 + 5 = 5.5 fills the cells of both operations.
    EXPECT_EQ(parser.Value(), 5.5L);
    parser.SetX(0);
    // The division fails; the value is the addition's cell from the earlier run.
    EXPECT_EQ(parser.Value(), 5.5L);
    EXPECT_TRUE(parser.CalcError());
    parser.SetExpression("1/X");
    parser.SetX(4);
    EXPECT_EQ(parser.Value(), 0.25L);
    parser.SetX(0);
    EXPECT_EQ(parser.Value(), 0.25L); // the last operation failed: its own cell
}

// error starts true, so the check below proves that the run cleared it.
TEST(RunOperationList, AnEmptyListRunsToZero) {
    qhengine::OperationList list;
    qhengine::operations::PrepareToRun(list);
    bool error = true;
    EXPECT_EQ(qhengine::operations::RunOperationList(list, error), 0);
    EXPECT_FALSE(error);
}

TEST(RunOperationList, AFaultStopsTheRunBeforeLaterOperations) {
    // Seeding makes the number of draws visible through the value of the next draw.
    qhengine::operations::SetRandomSeed(0);
    TMDParser parser;
    parser.SetExpression("ARCSIN(2)+RANDOM(0)");
    EXPECT_THROW(parser.Value(), EInvalidOp);
    // A raised fault is not a calculation error: CalcError stays false.
    EXPECT_FALSE(parser.CalcError());
    // The draw after the fault never happened: the next draw is the first.
    parser.SetExpression("RANDOM(0)");
    // 2^-32 is the first draw after seed 0, so the RANDOM(0) after the fault never drew.
    EXPECT_EQ(parser.Value(), 0x1p-32L);
}

// The expectations trace a 32-bit state s that becomes s*134775813+1, read as s*2^-32: seed 0
// gives 1 (2^-32), then 134775814 (about 0.03138), then the product below.
TEST(RandomGenerator, DrawsInEvaluationOrderFromSeedZero) {
    qhengine::operations::SetRandomSeed(0);
    TMDParser parser;
    parser.SetExpression("RANDOM(0)");
    EXPECT_DOUBLE_EQ(double(parser.Value()), 2.3283064365386963E-10);
    EXPECT_NEAR(double(parser.Value()), 0.0313799, 1e-7);
    parser.SetExpression("RND(10)");
    // Unsigned arithmetic wraps modulo 2^32 like the state; RND(10) scales the draw by its
    // argument.
    const std::uint32_t third = 134775814u * 134775813u + 1u;
    EXPECT_EQ(parser.Value(), 10 * (third * 0x1p-32L));
}

} // namespace
