// The evaluator against the operations' own routines. Evaluation runs the
// arithmetic kinds and the built-in functions inline and hands a result to the
// next operation in a register, and writes a result to its cell only where it
// can be read; it must give the same value, calculation-error flag and fault as
// running each operation's routine on its cells, run after run. A failed run's
// value is a cell left over from an earlier run: the cell of the operation after
// the failed one (or the failed last one's), so those cells, and the last
// operation's, must hold the same values too; and every operation's error flag
// must read as its routine left it until a run raises a fault (set by a
// failure, cleared by the next run that reaches the operation).
#include "EngineTestSupport.h"
#include "ExpressionGenerator.h"
#include "MDP10Build.h"
#include "Operations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace qhengine;

// A function of the test's own, which the evaluator knows only as a routine:
// half its argument, outside its domain below zero.
void Half(OperationRecord& op) {
    if (*op.Operand1 < 0)
        op.ErrorFlag = true;
    else
        *op.ResultCell = *op.Operand1 / 2;
}

// The component's variables and name tables, opened up, with HALF added.
class ParserWithCells : public TMDParser {
  public:
    ParserWithCells() { FunctionsOne.add("HALF", Half); }
    const VariableTable& variables() const { return Variables; }
    const FunctionTable& functionsOne() const { return FunctionsOne; }
    const FunctionTable& functionsTwo() const { return FunctionsTwo; }
};

// A list as the component holds it, ready to run.
OperationList Compile(const ParserWithCells& parser, const std::string& text) {
    OperationList list = BuildOperationList(text, parser.variables(), parser.functionsOne(),
                                            parser.functionsTwo(), true);
    operations::PrepareToRun(list);
    return list;
}

// Every operation through its routine, in list order, reading every operand
// from its cell; the value and error as the evaluator defines them.
ValueCell RunWithRoutines(OperationList& list, bool& error) {
    std::vector<OperationRecord>& ops = list.mutableOperations();
    error = false;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        ops[i].ErrorFlag = false;
        ops[i].Routine(ops[i]);
        if (ops[i].ErrorFlag) {
            error = true;
            return *ops[i + 1 < ops.size() ? i + 1 : i].ResultCell;
        }
    }
    return *ops.back().ResultCell;
}

struct RunResult {
    ValueCell value = 0;
    bool error = false;
    std::string fault; // class of the raised fault, empty when none
};

template <class Run> RunResult Outcome(Run run) {
    RunResult r;
    try {
        r.value = run(r.error);
    } catch (const EMathError& e) {
        r.fault = e.className();
    }
    return r;
}

// Same bits in the 80 significant bits of two extended values (NaNs included).
bool SameBits(ValueCell a, ValueCell b) {
    return std::memcmp(&a, &b, 10) == 0;
}

std::string Shown(ValueCell v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
}

// The built-in functions that never set the error flag.
bool DefinedEverywhere(OperationRoutine routine) {
    for (const char* name :
         {"SQR", "ABS", "HEAV", "SIGN", "ZERO", "MAX", "MIN", "SIN", "COS", "EXP"}) {
        for (auto f = operations::FunctionsOneBegin(); f != operations::FunctionsOneEnd(); ++f)
            if (f->name == name && f->routine == routine)
                return true;
        for (auto f = operations::FunctionsTwoBegin(); f != operations::FunctionsTwoEnd(); ++f)
            if (f->name == name && f->routine == routine)
                return true;
    }
    return false;
}

// Whether an operation can set its error flag (a failure returns the next cell).
bool CanFail(const OperationRecord& op) {
    switch (op.Kind) {
    case kNegate:
    case kAdd:
    case kSubtract:
    case kMultiply:
    case kIntPower:
    case kSquare:
    case kCube:
    case kFourthPower:
        return false;
    case kDivide:
    case kMod:
    case kIntDiv:
    case kRealPower:
        return true;
    default:
        return !DefinedEverywhere(op.Routine);
    }
}

// The cells a run can return: the last operation's and each one after an
// operation that can fail.
bool Observable(const std::vector<OperationRecord>& ops, std::size_t i) {
    return i + 1 == ops.size() || (i > 0 && CanFail(ops[i - 1]));
}

// Variable values for consecutive runs: ordinary values, zeros (divisions and
// remainders outside their domain), negatives (roots, logarithms), values that
// overflow when multiplied (X alone, too), infinities and a NaN, and ordinary
// values again after them.
struct Setting {
    ValueCell x, y, a;
};
constexpr Setting kSettings[] = {
    {0.5L, 1.25L, 3},
    {0, 1.25L, 3},
    {2, 0, -1},
    {-4, 0.5L, 0},
    {1E3000L, 1E3000L, 2},
    {1E3000L, 1.5L, 2},
    {0.75L, -2, 1E-3000L},
    {0, 0, 0},
    {3, 7, 11},
    {std::numeric_limits<ValueCell>::infinity(), -std::numeric_limits<ValueCell>::infinity(),
     std::numeric_limits<ValueCell>::quiet_NaN()},
    {0.25L, 4, 5},
};

// Runs `text` through both under every setting in turn; returns the number of
// disagreements, each reported as a test failure.
template <std::size_t N> int Disagreements(const std::string& text, const Setting (&settings)[N]) {
    ParserWithCells parser;
    OperationList evaluated = Compile(parser, text);
    OperationList reference = Compile(parser, text);
    int differences = 0;
    bool faulted = false; // a fault leaves the flags of the operations after it as they were
    for (const Setting& s : settings) {
        parser.SetX(s.x);
        parser.SetY(s.y);
        parser.SetA(s.a);
        operations::SetRandomSeed(77);
        const RunResult got =
            Outcome([&](bool& error) { return operations::RunOperationList(evaluated, error); });
        operations::SetRandomSeed(77);
        const RunResult want =
            Outcome([&](bool& error) { return RunWithRoutines(reference, error); });
        const bool same = got.fault == want.fault && got.error == want.error &&
                          (!want.fault.empty() || SameBits(got.value, want.value));
        const auto& a = evaluated.operations();
        const auto& b = reference.operations();
        // A list that keeps the inputs of its latest completed run in place of
        // the last result gives that result back when a run fails: the values
        // such runs return are compared, not the cell. A list none of whose
        // steps can fail never returns its last cell, and does not store it.
        const RunRecord& record = evaluated.runRecord();
        const std::size_t cells =
            record.lastFromInputs || record.lastUnread ? a.size() - 1 : a.size();
        std::size_t firstCell = a.size();
        for (std::size_t i = 0; i < cells && firstCell == a.size(); ++i)
            if (Observable(b, i) && !SameBits(*a[i].ResultCell, *b[i].ResultCell))
                firstCell = i;
        std::size_t firstFlag = a.size();
        faulted = faulted || !want.fault.empty();
        for (std::size_t i = 0; i < a.size() && firstFlag == a.size() && !faulted; ++i)
            if (a[i].ErrorFlag != b[i].ErrorFlag)
                firstFlag = i;
        if (!same || firstCell != a.size() || firstFlag != a.size()) {
            ++differences;
            ADD_FAILURE() << text << " with X=" << Shown(s.x) << " Y=" << Shown(s.y)
                          << " A=" << Shown(s.a) << ": evaluator " << Shown(got.value) << " error "
                          << got.error << " fault '" << got.fault << "', routines "
                          << Shown(want.value) << " error " << want.error << " fault '"
                          << want.fault << "'"
                          << (firstCell != a.size()
                                  ? ", cell of operation " + std::to_string(firstCell) + ": " +
                                        Shown(*a[firstCell].ResultCell) + " against " +
                                        Shown(*b[firstCell].ResultCell)
                                  : std::string())
                          << (firstFlag != a.size()
                                  ? ", error flag of operation " + std::to_string(firstFlag) +
                                        ": " + std::to_string(a[firstFlag].ErrorFlag) +
                                        " against " + std::to_string(b[firstFlag].ErrorFlag)
                                  : std::string());
        }
    }
    return differences;
}

class EvaluatorAgreesWithRoutines : public ::testing::TestWithParam<const char*> {};

TEST_P(EvaluatorAgreesWithRoutines, InEveryReturnableCellRunAfterRun) {
    EXPECT_EQ(Disagreements(GetParam(), kSettings), 0);
}

// Operands handed on in a register on either side or both, results read two and
// three operations later, failures before the last operation and at it, faults,
// calls between the inline kinds, a function known only by its routine, and
// sines and cosines of one operand, which run as pairs, and library functions
// whose result is checked against their argument's class (overflow, infinity, NaN);
// literals that a double holds exactly and literals that it does not (beyond its
// range, inexact), on either side, and the two results before an operation on
// either of its sides; MIN, MAX, SQRT and ABS with their operands from each
// place, NaNs among them; a fault after clean runs, in the arithmetic (found when
// the run ends) and in a function after it (raised during the run); results
// read three steps later, powers and functions computed inline between them,
// and long lists that run unchecked.
INSTANTIATE_TEST_SUITE_P(
    HandOvers, EvaluatorAgreesWithRoutines,
    ::testing::Values(
        "X", "2.5", "-X", "X+1", "1+X*Y", "X*Y+1", "(X+1)*(Y-2)/(X*Y+3)", "SQRT(X*X+Y*Y)",
        "X*X*X*X", "-(X*Y)*(Y*X)", "(X-Y)*(X-Y)", "X^2+Y^2", "(X^2)^2", "(X+Y)^3", "(X-Y)^4",
        "1/X+5", "1/X", "5+1/X", "X/Y/A", "A/(X*Y)", "XDIVY+XMODA", "X^Y", "X^0.5",
        "POWER(X,Y)+INTPOWER(Y,3)", "LN(X)*LN(Y)", "SIN(X)^2+COS(X)^2", "EXP(LN(X+1))",
        "MAX(MIN(X,2),3)+ABS(-X)", "RANDOM(0)*X+RND(10)", "SQR(X+Y)-SQR(X-Y)", "ARCSIN(X)+Y",
        "X*Y*A*X*Y*A", "HALF(X)+1", "HALF(X*Y)*X", "1/HALF(X)+Y", "SIN(X)*COS(X)", "COS(A)-SIN(A)",
        "SIN(X)+COS(Y)", "SIN(X)+COS(X)+SIN(X)+COS(X)", "SIN(X)+HALF(Y)*COS(X)",
        "SIN(X)+LN(Y)*COS(X)", "SIN(X+1)*COS(X+1)", "EXP(X)", "EXP(-Y)", "EXP(A)",
        "SINH(X)-COSH(Y)", "COT(X)+COTAN(Y)", "0.1+X*0.25-3/Y", "1E4000*X-1E-4000/Y", "2/(X-X)+1",
        "(1+2)*(3-4)-X/0", "(X*Y)/(X-Y)", "(X+Y)-(X*Y)*2", "(2*Y)-(X/3)", "Y/(X*X)-(Y*Y)/X",
        "1.5-X", "X*Y+ARCSIN(Y)", "ARCSIN(Y)+X*Y*X", "X*Y*X*Y-1/(X-Y)",
        "MAX(2,X)+MIN(X,0.1)+LOGN(2,X)+XMOD3+2^X", "(X-1)^3+(Y+2)^4*(X*Y)^3", "2^3+X^4-(X+Y)^3",
        "MAX(X*Y,2)+MIN(Y,X*X)*SQRT(X*X)", "(X+Y)*(X-Y)/((X*Y+1)*(X/Y-1))+(X+1)*(Y+1)*(X+2)*(Y+2)",
        "1/(X-1)+(Y*2)^3", "ABS(X-Y)*(X+Y)/(A-X)", "MIN(X*Y,(Y+1)*2)-MAX((X+1)*3,Y*A)",
        "MIN(X+1,Y*2)+MAX(X*Y,Y-X)", "MAX(0.1,X)*MIN(1E4000,Y)+MIN(2,0.5)", "MIN(A,X)+1",
        "MAX(X,A)-1", "ABS(A)+SQRT(A)", "SQRT(ABS(X-Y))*ABS(X*Y)+SQRT(X+Y)*SQRT(2)",
        "SQRT(X*Y)+SQRT((X+1)*(Y+1))-ABS((X-1)*(Y-1))",
        "(X+1)*(X+2)*(X+3)*(X+4)*(X+5)*(X+6)*(X+7)*(X+8)/(Y-A)"),
    ExpressionName());

// Short lists that compute inline test few results for a fault: an overflow
// (X*X with X = 1E3000) must still be raised, and raised first, where it is
// hidden by a divisor, by MIN, MAX and the built-in functions, turned into a
// NaN, or still waiting to be read when a later result goes to its cell.
INSTANTIATE_TEST_SUITE_P(FaultsFoundLate, EvaluatorAgreesWithRoutines,
                         ::testing::Values("-(X*X)", "ABS(X*Y)", "SQRT(X*X)", "1/(X*X)+2",
                                           "(X*X)/(Y*Y)", "X*X-X*X", "MIN(X*X,2)+1", "MAX(X*X,Y)-X",
                                           "HEAV(X*Y)+1", "SIGN(X*X-Y*Y)", "(X*X+1)+(1/Y+Y*Y)",
                                           "(X*X+1)*(1/Y+Y*Y)", "(X*Y-1)-(SQRT(A)+Y*Y)",
                                           "(X*X+1)/(1/Y+2)"),
                         ExpressionName());

TEST(EvaluatorAgreesWithRoutines, OnGeneratedExpressions) {
    int compared = 0, differences = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 300; ++i) {
            const std::string text = gen.Expression(1 + gen.Below(6));
            ParserWithCells parser;
            try {
                Compile(parser, text);
            } catch (const EngineError&) {
                continue; // not an expression, or a literal out of range
            }
            ++compared;
            differences += Disagreements(text, kSettings);
        }
    }
    std::printf("[ evaluator ] %d generated expressions compared, %d differences\n", compared,
                differences);
    EXPECT_EQ(differences, 0);
}

// Chains that can fail at each of several places, each failure between
// successful runs with new values: a failed run returns the cell after the
// failed operation as the last successful run left it, so every such cell must
// be written by every run that reaches it, also where its value is handed on in
// a register (and the failure of the last operation returns its own cell).
// X = 0, Y = 0 and A = -1 each make one place fail; no two successful runs give
// the same value.
constexpr Setting kFailures[] = {
    {2, 3, 5},    {0, 3, 5},  {7, 11, 13},  {0, 4, 6},  {17, 19, 23}, {3, 0, 5},
    {29, 31, 37}, {5, 0, 7},  {41, 43, 47}, {2, 3, -1}, {53, 59, 61}, {4, 5, -1},
    {67, 71, 73}, {0, 0, -1}, {79, 83, 89}, {6, 7, -1}, {0, 5, 7},    {97, 101, 103},
};

class EvaluatorAfterFailures : public ::testing::TestWithParam<const char*> {};

TEST_P(EvaluatorAfterFailures, ReturnsTheCellAnEarlierRunLeft) {
    EXPECT_EQ(Disagreements(GetParam(), kFailures), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FailurePositions, EvaluatorAfterFailures,
    ::testing::Values("1/X*2+3", "1/X*2*Y+3", "1/X+1/Y+SQRT(A)", "SQRT(A)*2+1/Y*3-1/X",
                      "(1/X+2)*(1/Y+3)", "X*Y/X*A", "2*X/Y-X", "X*2+Y*3+1/X", "LN(X)*2+LN(Y)*3",
                      "HALF(A)*X+HALF(Y)", "MAX(X,1)/Y+ABS(A)*2", "XMODY+1", "XDIVY*2+3",
                      "SQRT(A)+X*Y*A*X*Y*A*X*Y", "1/X-X*Y*A*X*Y*A*X*Y+1/Y", "(-1)^(A/2)*X+Y",
                      "X*Y*A*X*Y*A*X*Y/X", "SIN(X)*COS(X)/Y+1", "(X+1)/(X*Y)+2/Y",
                      "(X+1)*(Y+1)/(A+1)/X", "MIN(X,Y)/SQRT(A)+ABS(Y)/X", "(X+1)/Y", "Y*SQRT(A)",
                      "(X+Y)/(X*Y)", "SQRT(X*A)"),
    ExpressionName());

// A list none of whose steps can fail never returns its last cell and does not
// store it; a square root fails only on a value that may be below zero. Runs
// under every setting confirm it: such a list never reports a failure.
struct LastCellCase {
    const char* text;
    bool unread;
};
constexpr LastCellCase kLastCellCases[] = {
    {"X+1", true},
    {"SQRT(X*X+Y*Y)", true},
    {"SQRT(ABS(X-Y))*SQRT(2)+SQRT(SQRT(X*X)+ABS(Y))", true},
    {"SQRT(X*Y)", false},
    {"SQRT(X*X-Y*Y)", false},
    {"SQRT(-2)+X", false},
    {"SQRT(X*X)/2", false},
    {"1/X", false},
};

TEST(EvaluatorLastCell, StoredOnlyWhereARunCanReturnIt) {
    for (const LastCellCase& c : kLastCellCases) {
        SCOPED_TRACE(c.text);
        ParserWithCells parser;
        OperationList list = Compile(parser, c.text);
        EXPECT_EQ(list.runRecord().lastUnread, c.unread);
        bool failed = false;
        for (const Setting& s : kSettings) {
            parser.SetX(s.x);
            parser.SetY(s.y);
            parser.SetA(s.a);
            failed = failed || Outcome([&](bool& error) {
                                   return operations::RunOperationList(list, error);
                               }).error;
        }
        EXPECT_FALSE(c.unread && failed);
    }
}

} // namespace
