// The compiler against a literal, uncached oracle (ReferenceCompiler): edge
// cases with outcomes worked out by hand, then many generated expressions, valid and broken,
// short and long. The real compiler caches recogniser outcomes and filters long
// texts by shape; neither may change acceptance, split points, operation kinds
// and order, error classes or messages.
#include "ReferenceCompiler.h"
#include "EngineTestSupport.h"
#include "ExpressionGenerator.h"
#include "Recognizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

using reference::Describe;
using reference::ParserWithTables;
using reference::ReferenceCompiler;
using reference::Result;

// Recogniser calls the oracle may make for one expression before giving up.
constexpr long kBudget = 60000;

// Compiles with the real component and reports in the oracle's terms.
Result CompileWithParser(TMDParser& parser, const std::string& text) {
    // Starts as NoList with empty kinds and no error, the same shape the oracle reports, so
    // SameOutcome can compare the two field by field.
    Result r;
    try {
        // SetExpression compiles the text at once; an exception thrown from it is the error
        // outcome, and nothing after the try block runs.
        parser.SetExpression(text);
    } catch (const EngineError& e) {
        // An engine error keeps its class name and message, and Describe prints these as "EClass
        // 'message'".
        r.status = Result::Error;
        r.errorClass = e.className();
        r.message = e.what();
        return r;
    } catch (const std::exception& e) {
        // Any other exception is recorded under the fixed class "std::exception" with its message.
        // It is then compared like any other error instead of escaping the test.
        r.status = Result::Error;
        r.errorClass = "std::exception";
        r.message = e.what();
        return r;
    }
    // A successful compile with no operations (the empty text) becomes NoList, as in the oracle,
    // so "" describes as "no list" on both sides.
    r.kinds = parser.OperationKinds();
    r.status = r.kinds.empty() ? Result::NoList : Result::Compiled;
    return r;
}

// Leaves out `work`, which only the oracle counts and which stays 0 here.
bool SameOutcome(const Result& a, const Result& b) {
    return a.status == b.status && a.kinds == b.kinds && a.errorClass == b.errorClass &&
           a.message == b.message;
}

// Escapes carriage returns and tabs so that an expression or error text prints on one line. For
// example, "a\rb" becomes the six characters a\\rb, and every other character passes through
// unchanged.
std::string Shown(const std::string& text) {
    std::string s;
    for (char c : text)
        s += c == '\r' ? std::string("\\r") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return s;
}

// --- Edge cases with known outcomes --------------------------------------------------

struct EdgeCase {
    const char* expression;
    // The whole outcome string, such as "kinds 5" or an error with its class and quoted message.
    const char* expected; // as Describe() prints it
};

// gtest calls this to print a parameter, so a failing case is shown by its expression rather than
// as raw struct bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.expression;
}

class ReferenceCompilerEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

// Each side is checked against the hand-worked string on its own rather than against the other, so
// an oracle that is wrong is caught as well as a disagreement.
TEST_P(ReferenceCompilerEdgeCases, BothCompilersGiveTheKnownOutcome) {
    const EdgeCase& c = GetParam();
    ParserWithTables parser;
    // The budget here is far above kBudget, so none of the hand-picked cases can end as
    // TooExpensive.
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    const Result expected = oracle.Compile(c.expression);
    const Result real = CompileWithParser(parser, c.expression);
    EXPECT_EQ(Describe(expected), c.expected) << "reference, for " << c.expression;
    EXPECT_EQ(Describe(real), c.expected) << "compiler, for " << c.expression;
}

// Builds the Describe form of a syntax error by literal concatenation, so `m` must be a string
// literal. SYNTAX("2^3\\r2") yields "ESyntaxError 'Error parsing expression:\\r2^3\\r2'".
#define SYNTAX(m) "ESyntaxError 'Error parsing expression:\\r" m "'"

// Each number is one operation's kind, listed in evaluation order. "-5+3" gives a single kind, so
// a negated literal adds no operation, whereas "-(1+2)" gives two. "X^0", "X^2.5" and "X^4" each
// give a different single kind, so a power's kind follows its exponent.
INSTANTIATE_TEST_SUITE_P(
    ReferencePrecedenceAndOrder, ReferenceCompilerEdgeCases,
    ::testing::Values(EdgeCase{"1+2*3-6+2^3+9/3", "kinds 5,12,6,4,3,3,3"},
                      EdgeCase{"-5+3", "kinds 3"}, EdgeCase{"-2*3", "kinds 5"},
                      EdgeCase{"2*-3", "kinds 5"}, EdgeCase{"2--3", "kinds 4"},
                      EdgeCase{"-2^2", "kinds 11,2"}, EdgeCase{"2^-1", "kinds 9"},
                      EdgeCase{"(2^3)^2", "kinds 12,11"}, EdgeCase{"2^(3^2)", "kinds 11,10"},
                      EdgeCase{"8/2/2", "kinds 6,6"}, EdgeCase{"8/2*4", "kinds 6,5"},
                      EdgeCase{"8DIV2DIV2", "kinds 8,8"}, EdgeCase{"8MOD5DIV2", "kinds 7,8"},
                      EdgeCase{"8DIV5MOD2", "kinds 8,7"}, EdgeCase{"2*7MOD4", "kinds 7,5"},
                      EdgeCase{"2*7DIV2", "kinds 8,5"}, EdgeCase{"7MOD4*2", "kinds 7,5"},
                      EdgeCase{"8-2-1", "kinds 4,4"}, EdgeCase{"1+2+3", "kinds 3,3"},
                      EdgeCase{"2*3*4", "kinds 5,5"}, EdgeCase{"(-1)-2", "kinds 4"},
                      EdgeCase{"0-1-2", "kinds 4,4"}, EdgeCase{"MAX(MIN(1,2),3)", "kinds 15,15"},
                      EdgeCase{"SIN(X)^2", "kinds 14,11"}, EdgeCase{"X^0", "kinds 9"},
                      EdgeCase{"X^2.5", "kinds 10"}, EdgeCase{"X^Y", "kinds 10"},
                      EdgeCase{"X^4", "kinds 13"}, EdgeCase{"x*2", "kinds 5"},
                      EdgeCase{"-(1+2)", "kinds 3,2"}),
    ExpressionName());

// With the Pascal number format, texts such as "E+2", "E5" and "." are single literals ("kinds
// 0"). Blanks around the text are accepted here, while "1 + 2" among the errors is refused.
INSTANTIATE_TEST_SUITE_P(ReferenceLiteralsAndVariables, ReferenceCompilerEdgeCases,
                         ::testing::Values(EdgeCase{"((2))", "kinds 0"}, EdgeCase{"PI", "kinds 0"},
                                           EdgeCase{"-PI", "kinds 0"}, EdgeCase{"2*PI", "kinds 5"},
                                           EdgeCase{"E+2", "kinds 0"}, EdgeCase{"E5", "kinds 0"},
                                           EdgeCase{".", "kinds 0"}, EdgeCase{"E", "kinds 0"},
                                           EdgeCase{"1E5+2", "kinds 3"},
                                           EdgeCase{"1E+5+2", "kinds 3"},
                                           EdgeCase{"  1+2  ", "kinds 3"}, EdgeCase{"", "no list"}),
                         ExpressionName());

// The message tail holds the operand texts where the parse failed, separated by carriage returns.
// "-1-2" is refused while "(-1)-2" compiles. Blanks and unmatched brackets are raised under their
// own classes, before any operator split.
INSTANTIATE_TEST_SUITE_P(
    ReferenceErrors, ReferenceCompilerEdgeCases,
    ::testing::Values(EdgeCase{"-1-2", SYNTAX("1-2\\r ")}, EdgeCase{"-X-1", SYNTAX("X-1\\r ")},
                      EdgeCase{"--3", SYNTAX("-3\\r ")}, EdgeCase{"2*-X", SYNTAX("2\\r-X")},
                      EdgeCase{"2--X", SYNTAX("2-\\rX")}, EdgeCase{"2^-X", SYNTAX("2\\r-X")},
                      EdgeCase{"2^3^2", SYNTAX("2^3\\r2")}, EdgeCase{"2(3)", SYNTAX("2(3)")},
                      EdgeCase{"2PI", SYNTAX("2PI")}, EdgeCase{"3%", SYNTAX("3%")},
                      EdgeCase{"1+", SYNTAX("1+")}, EdgeCase{"ARG(1)", SYNTAX("ARG(1)")},
                      EdgeCase{")1+2(", SYNTAX(")1\\r2(")},
                      EdgeCase{"1 + 2", "EExpressionHasBlanks 'Expression has blanks'"},
                      EdgeCase{"(1+2", "EMissMatchingBracket 'Missing brackets in expression'"}),
    ExpressionName());

// --- Generated expressions -----------------------------------------------------

struct Tally {
    // Every Check call, including those the oracle gave up on.
    int generated = 0;
    // compiled plus errors always equals compared. A NoList outcome is counted among the errors,
    // because only Compiled goes to the other counter.
    int compared = 0;
    int compiled = 0;
    int errors = 0;
    int tooExpensive = 0;
    int differences = 0;
};

// Pairs one parser with an oracle built on that parser's own name tables, and reuses both for
// every text of a test.
class Differential {
  public:
    // parser_ is declared before oracle_, so it is constructed first and its tables exist when the
    // oracle takes references to them. Swapping the two member declarations would hand the oracle
    // tables that are not yet built.
    explicit Differential(bool pascalNumberformat = true)
        : oracle_(parser_.variables(), parser_.functionsOne(), parser_.functionsTwo(),
                  pascalNumberformat, kBudget) {
        // Both compilers are given the same number format, since the format decides what counts as
        // a literal.
        parser_.SetPascalNumberformat(pascalNumberformat);
    }

    // True when the reference compiles `text` (within its budget).
    bool Compiles(const std::string& text) {
        // Used as a filter while generating long texts; TooExpensive counts as not compiling.
        return oracle_.Compile(text).status == Result::Compiled;
    }

    // Compiles `text` with both; records a difference as a test failure.
    void Check(const std::string& text, Tally& tally) {
        ++tally.generated;
        // The oracle runs first so that texts beyond its budget are skipped without running the
        // parser and are tallied apart.
        const Result expected = oracle_.Compile(text);
        if (expected.status == Result::TooExpensive) {
            ++tally.tooExpensive;
            return;
        }
        ++tally.compared;
        ++(expected.status == Result::Compiled ? tally.compiled : tally.errors);
        const Result real = CompileWithParser(parser_, text);
        if (!SameOutcome(expected, real)) {
            ++tally.differences;
            // Only the first 25 differences are printed, to keep the output short. All differences
            // are still counted, and the test's final check on `differences` fails on any of them.
            if (tally.differences <= 25)
                ADD_FAILURE() << "expression: \"" << Shown(text)
                              << "\"\n  reference: " << Describe(expected)
                              << "\n  compiler:  " << Describe(real);
        }
    }

  private:
    ParserWithTables parser_;
    ReferenceCompiler oracle_;
};

// Prints to stdout so that the mix of outcomes is visible even when the test passes.
void Report(const char* family, const Tally& t) {
    std::printf("[ %s ] %d generated, %d compared (%d compiled, %d errors), %d too expensive for "
                "the reference, %d differences\n",
                family, t.generated, t.compared, t.compiled, t.errors, t.tooExpensive,
                t.differences);
}

TEST(ReferenceCompilerDifferential, ShortExpressions) {
    Differential differential;
    Tally tally;
    // 40 seeds times 500 rounds, with each round checking an expression and one mutation of it,
    // gives 40,000 generated texts.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 500; ++i) {
            const std::string e = gen.Expression(1 + gen.Below(5));
            differential.Check(e, tally);
            differential.Check(gen.Mutate(e, 1 + gen.Below(3)), tally);
        }
    }
    Report("short", tally);
    EXPECT_EQ(tally.differences, 0);
    // The generator must give both outcomes in quantity, or the comparison says little.
    EXPECT_GT(tally.compiled, tally.generated / 5);
    EXPECT_GT(tally.errors, tally.generated / 5);
    // At least nine tenths must stay within kBudget, or too few texts are actually compared.
    EXPECT_GT(tally.compared, tally.generated * 9 / 10);
}

// The locale's number syntax (in the test's C locale: a point, and a digit needed
// in the mantissa, so "." and "E5" are no numbers there).
TEST(ReferenceCompilerDifferential, LocaleNumberSyntax) {
    // false selects the locale's number syntax for both the oracle and the parser. 10 seeds, 500
    // rounds and two checks per round give 10,000 texts.
    Differential differential(false);
    Tally tally;
    for (std::uint64_t seed = 101; seed <= 110; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 500; ++i) {
            const std::string e = gen.Expression(1 + gen.Below(4));
            differential.Check(e, tally);
            differential.Check(gen.Mutate(e, 1), tally);
        }
    }
    Report("locale syntax", tally);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(tally.compiled, tally.generated / 5);
    EXPECT_GT(tally.errors, tally.generated / 5);
}

TEST(ReferenceCompilerDifferential, LongExpressions) {
    Differential differential;
    Tally tally;
    // 20 seeds times 60 rounds times two checks gives 2,400 long texts, of which at least 1,000
    // must come within the oracle's budget.
    for (std::uint64_t seed = 1001; seed <= 1020; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 60; ++i) {
            // In about 70 percent of rounds, each piece the generator proposes is kept only if the
            // oracle compiles it, so the long text is built from valid parts. In the other rounds
            // every piece is accepted.
            const bool mostlyValid = gen.Chance(70);
            const std::string e = gen.LongExpression([&](const std::string& piece) {
                return !mostlyValid || differential.Compiles(piece);
            });
            // Keeps each text long enough for the compiler's handling of long texts to be
            // exercised.
            ASSERT_GE(e.size(), 130u);
            differential.Check(e, tally);
            differential.Check(gen.Mutate(e, 1 + gen.Below(2)), tally);
        }
    }
    Report("long", tally);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GE(tally.compared, 1000);
    EXPECT_GT(tally.compiled, 200);
    EXPECT_GT(tally.errors, 200);
}

// Short random expressions made long by a number literal of many digits, so that
// the text as a whole lies just below, at and above the length from which the
// recognisers build their tables for long texts and filter texts by shape, while
// the oracle's work stays that of the short expression.
TEST(ReferenceCompilerDifferential, PaddedExpressions) {
    Differential differential;
    Tally tally;
    int withTables = 0; // texts long enough for the recognisers' tables
    int withoutTables = 0;
    for (std::uint64_t seed = 2001; seed <= 2020; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 400; ++i) {
            std::string e = gen.Expression(1 + gen.Below(4));
            if (gen.Chance(40))
                e = gen.Mutate(e, 1);
            // The comma joiner makes argument-like texts outside a call, which are expected to
            // give errors outside case 3.
            const std::string joiner = gen.Pick({"+", "*", "-", "/", "DIV", "MOD", "^", ","});
            // The text comes out 1 to 6 characters shorter than `target`.
            const size_t target =
                size_t(qhengine::kRecognizerTableThreshold) - 6 + size_t(gen.Below(16));
            // Subtracts the joiner and six more characters, then the wrappers add some back. In
            // the SIN case the text is 4 + e + joiner + digits + 1 = target − 1 characters. If `e`
            // is already too long, a single digit is used and the text can exceed target.
            const size_t digits =
                target > e.size() + joiner.size() + 6 ? target - e.size() - joiner.size() - 6 : 1;
            const std::string filler(digits, '1');
            std::string text;
            // In case 3 the joiner is not used, and the filler is always the first argument of
            // MAX, separated by a comma.
            switch (gen.Below(5)) {
            case 0:
                text = e + joiner + filler;
                break;
            case 1:
                text = filler + joiner + e;
                break;
            case 2:
                text = "SIN(" + e + joiner + filler + ")";
                break;
            case 3:
                text = "MAX(" + filler + "," + e + ")";
                break;
            default:
                text = "(" + e + ")" + joiner + filler;
                break;
            }
            // Tallies which side of the table threshold each text falls on; each side must hold
            // more than a quarter of the texts.
            ++(text.size() >= size_t(qhengine::kRecognizerTableThreshold) ? withTables
                                                                          : withoutTables);
            differential.Check(text, tally);
        }
    }
    Report("padded", tally);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(withTables, tally.generated / 4);
    EXPECT_GT(withoutTables, tally.generated / 4);
    EXPECT_GT(tally.compiled, tally.generated / 5);
    EXPECT_GT(tally.errors, tally.generated / 5);
    EXPECT_GT(tally.compared, tally.generated * 9 / 10);
}

// --- Regular long shapes --------------------------------------------------------

std::string Repeat(const std::string& piece, int times, const std::string& separator) {
    // Puts the separator only between pieces: Repeat("1", 3, "+") is "1+1+1", and zero times gives
    // "".
    std::string s;
    for (int i = 0; i < times; ++i)
        s += (i ? separator : std::string()) + piece;
    return s;
}

// Wraps from the inside out: Nested("ABS", "X", 2) is "ABS(ABS(X))". An empty `open` adds bare
// brackets. With "(SIN" the extra "(" is left unclosed, and the shape list supplies those brackets
// with Repeat(")", n, "").
std::string Nested(const std::string& open, const std::string& inner, int depth) {
    std::string s = inner;
    for (int i = 0; i < depth; ++i)
        s = open + "(" + s + ")";
    return s;
}

struct ShapeCase {
    std::string name;
    std::string expression;
    // An empty `expected` means only agreement between the two compilers is checked.
    std::string expected; // as Describe() prints it; empty: only agreement is checked
};

// KindsOf(7, 2, ",5") gives "kinds 7,7,5", with the tail appended after the repeated kinds.
std::string KindsOf(std::uint8_t kind, int count, const std::string& tail = "") {
    std::string s = "kinds ";
    for (int i = 0; i < count; ++i) {
        if (i)
            s += ',';
        s += std::to_string(kind);
    }
    return s + tail;
}

// In "sum ending in an operator", the text is 80 ones and 80 plus signs. The error shows the split
// at the plus sign before the final "1+": the 79-term sum on the left, then "1+".
std::vector<ShapeCase> LongShapes() {
    return {
        {"sum chain", Repeat("1", 300, "+"), KindsOf(qhengine::kAdd, 299)},
        {"product chain", Repeat("X", 200, "*"), KindsOf(qhengine::kMultiply, 199)},
        {"nested calls", Nested("ABS", "X", 60), KindsOf(qhengine::kFunctionOne, 60)},
        {"nested brackets", Nested("", "X+1", 70), "kinds 3"},
        {"sum of powers", Repeat("X^2", 80, "+"), ""},
        {"sum of calls", Repeat("MAX(X,SIN(Y))", 30, "+"), ""},
        {"sum with one blank", Repeat("1", 80, "+") + " +1",
         "EExpressionHasBlanks 'Expression has blanks'"},
        {"sum, stray bracket", Repeat("1", 80, "+") + "+(",
         "EMissMatchingBracket 'Missing brackets in expression'"},
        {"sum ending in an operator", Repeat("1", 80, "+") + "+",
         std::string("ESyntaxError 'Error parsing expression:\\r") + Repeat("1", 79, "+") +
             "\\r1+'"},
        {"sum ending in a bad term", Repeat("X", 80, "+") + "+2PI", ""},
        {"bad term first", "2PI+" + Repeat("X", 80, "+"), ""},
        {"bad term in the middle", Repeat("X", 40, "+") + "+2^3^2+" + Repeat("X", 40, "+"), ""},
        {"power of a long bracket", "(" + Repeat("X", 80, "*") + ")^2", ""},
        {"negated long bracket", "-(" + Repeat("X", 80, "+") + ")", ""},
        {"negation then long sum", "-X+" + Repeat("X", 80, "+"), ""},
        {"negation then long difference", "-X-" + Repeat("X", 70, "+"), ""},
        {"long call argument pair",
         "MAX(" + Repeat("X", 40, "+") + "," + Repeat("Y", 40, "*") + ")", ""},
        {"long two-argument call with one argument", "MAX(" + Repeat("X", 80, "+") + ")", ""},
        {"long one-argument call with two arguments", "SIN(" + Repeat("X", 70, "+") + ",1)", ""},
        {"a few differences after a long sum", Repeat("X", 70, "+") + "-1-2-3", ""},
        {"quotients after a long product", Repeat("X", 70, "*") + "/2/3DIV4MOD5", ""},
        {"a long product of quotients", Repeat("X/2", 40, "*"), ""},
        {"power chain in a long text", Repeat("X", 70, "+") + "+2^3^2", ""},
        {"commas in a long text", Repeat("X", 70, "+") + ",1", ""},
        {"brackets closed early", ")" + Repeat("X", 70, "+") + "(", ""},
        {"negative literal powers", Repeat("X", 70, "+") + "+-4^A", ""},
        // Long enough for the tables of long texts (256 characters and more).
        {"three arguments after a long sum", "MAX(" + Repeat("X", 140, "+") + ",1,2)", ""},
        {"a bracketed pair before a long argument", "MAX((1,2)," + Repeat("X", 140, "+") + ")", ""},
        {"a call closed before its second argument", "MAX(" + Repeat("X", 140, "+") + "),(1,2)",
         ""},
        {"a comma last in a long call", "MAX(" + Repeat("X", 140, "+") + ",)", ""},
        {"a long argument in brackets, a bad second", "MAX(((" + Repeat("X", 140, "+") + ")),1+)",
         ""},
        {"a long argument in brackets, a signed second",
         "MAX(((" + Repeat("X", 140, "+") + ")),+1)", ""},
        {"a long argument ending in a bad term", "MAX(" + Repeat("X", 140, "+") + "+2PI,1)", ""},
        {"a long sum ending in a bad term", Repeat("X", 150, "+") + "+2PI", ""},
        {"a long sum ending in an exponent", Repeat("X", 150, "+") + "++1E+5", ""},
        {"a long product ending in minus pi", Repeat("X", 150, "*") + "*-PI+X*+PI", ""},
        {"a long sum ending in MOD", Repeat("X", 150, "+") + "++4MOD2", ""},
        {"a long sum ending in a word", Repeat("X", 150, "+") + "+4MOD", ""},
        {"a long sum ending in a bracket", Repeat("X", 150, "+") + "+(2PI)", ""},
        {"a bad term between long sums",
         Repeat("X", 80, "+") + "+2PI+" + Repeat("X", 80, "+") + "+1", ""},
        {"a bad term before a bracket", Repeat("X", 150, "+") + "+2PI(X)", ""},
        {"literal pieces between signs", Repeat("1E", 100, "+") + "+2E-E-1", ""},
        {"nested calls around a bad term", Nested("SIN", "1+", 60), ""},
        {"nested calls around a signed term", Nested("ABS", "+1", 60), ""},
        {"brackets and calls around a bad term", Nested("(SIN", "X*", 50) + Repeat(")", 50, ""),
         ""},
        {"negated brackets around a bad term", Nested("-", "1+", 60), ""},
        {"negated brackets around a signed term", Nested("-", "+X", 60), ""},
        {"negated brackets around a sum", Nested("-(-", "X+1", 40) + Repeat(")", 40, ""), ""},
        {"nested brackets, a bad term after them", Nested("", "X", 70) + "+2PI", ""},
        {"nested two-argument calls around a bad term",
         Repeat("MAX(1,", 50, "") + "1+" + Repeat(")", 50, ""), ""},
        {"nested two-argument calls around a signed term",
         Repeat("MIN(X,(", 40, "") + "+1" + Repeat("))", 40, ""), ""},
        {"nested two-argument calls, a bad first argument inside",
         Repeat("MAX(1,", 30, "") + "MAX(1+,1)" + Repeat(")", 30, "") + "+" + Repeat("X", 40, "+"),
         ""},
        {"nested two-argument calls with three arguments inside",
         Repeat("MAX(1,", 40, "") + "MAX(1,2,3)" + Repeat(")", 40, ""), ""},
    };
}

// Every shape is checked against the oracle. Only shapes with a hand-worked string are also
// checked against that string.
TEST(ReferenceCompilerLongShapes, BothCompilersAgree) {
    ParserWithTables parser;
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    for (const ShapeCase& c : LongShapes()) {
        SCOPED_TRACE(c.name);
        // Every shape is at least 128 characters long, so none of them goes through the short-text
        // path alone.
        ASSERT_GE(c.expression.size(), 128u);
        const Result expected = oracle.Compile(c.expression);
        // A shape the oracle cannot finish stops the test, since without an outcome the shape
        // would check nothing.
        ASSERT_NE(expected.status, Result::TooExpensive);
        const Result real = CompileWithParser(parser, c.expression);
        EXPECT_EQ(Describe(real), Describe(expected)) << Shown(c.expression);
        if (!c.expected.empty()) {
            EXPECT_EQ(Describe(expected), c.expected);
        }
    }
}

// Longer variable names, one beginning like a literal, one holding an E: the
// refusals by a text's last operand and by runs that no term holds look around
// a run for such names.
class ParserWithLongNames : public ParserWithTables {
  public:
    // The names are added to the inherited tables before the test builds the oracle, so the oracle
    // sees them too.
    ParserWithLongNames() {
        Variables.add("RATE", &rate_);
        Variables.add("X2", &x2_);
        Variables.add("AB", &ab_);
        Variables.add("E5X", &e5x_);
    }

  private:
    // Registered by address, these cells live exactly as long as the parser that refers to them.
    ValueCell rate_ = 0, x2_ = 0, ab_ = 0, e5x_ = 0;
};

TEST(ReferenceCompilerLongShapes, LongVariableNamesAgree) {
    ParserWithLongNames parser;
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    // 60 four-letter names and 59 plus signs make 299 characters, so every text below reaches 256.
    const std::string sum = Repeat("RATE", 60, "+");
    const std::string texts[] = {
        sum + "+2RATE", sum + "+RATE2",        sum + "+X2",      sum + "*AB",
        sum + "+AB",    "2RATE+" + sum,        sum + "+1E5X",    sum + "+E5X",
        sum + "-X2^2",  "MAX(" + sum + ",AB)", sum + "+(2RATE)", "SIN(" + sum + "+RAT)",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_GE(text.size(), 256u);
        const Result expected = oracle.Compile(text);
        ASSERT_NE(expected.status, Result::TooExpensive);
        EXPECT_EQ(Describe(CompileWithParser(parser, text)), Describe(expected));
    }
}

// Disagreements the differential tests found, reduced by hand. A negation whose
// operand is a power of a negative literal ("--4^A" reads as -(-(4^A))) is a
// valid left operand of *, /, DIV and MOD; from 128 characters of text on, the
// compiler refused it. The 127-character case is the control.
std::vector<ShapeCase> FoundDisagreements() {
    const std::string ones125(125, '1');
    // "--4^A*" is 6 characters, so 121 ones give 127 and 122 ones give 128. ones125 + "+--4^A*0"
    // is 133 characters.
    return {
        {"127 characters", "--4^A*" + std::string(121, '1'), "kinds 10,2,2,5"},
        {"128 characters", "--4^A*" + std::string(122, '1'), "kinds 10,2,2,5"},
        {"left of * after a long sum", ones125 + "+--4^A*0", "kinds 10,2,2,5,3"},
        {"left of /", ones125 + "+--4^A/0", "kinds 10,2,2,6,3"},
        {"left of DIV", ones125 + "+--4^ADIV0", "kinds 10,2,2,8,3"},
        {"left of MOD", ones125 + "+--4^AMOD0", "kinds 10,2,2,7,3"},
        {"square, before a long sum", "--4^2*0+" + std::string(120, '1'), "kinds 11,2,2,5,3"},
        {"negative exponent", ones125 + "+--4^-4*0", "kinds 9,2,2,5,3"},
        {"the literal -.", ones125 + "+--.^A*0", "kinds 10,2,2,5,3"},
        {"inside a call", "SIN(" + ones125 + "+--4^A*0)", "kinds 10,2,2,5,3,14"},
        // A literal is converted, and a constant exponent truncated, when a
        // recogniser reads it: SplitAdd checks its left operand first, so the
        // fault comes before the syntax error on the right.
        {"literal out of range, then a bad term", "1E5000+X%",
         "ESyntaxError 'Error parsing expression:\\r1E5000\\rX%'"},
        {"huge exponent, then a bad term", "X^1E19+Y%",
         "ESyntaxError 'Error parsing expression:\\rX\\r1E19+Y%'"},
    };
}

// Both sides are checked against the hand-worked outcome, so neither one is trusted as the
// reference for these cases.
TEST(ReferenceCompilerFoundDisagreements, BothGiveTheOutcomeWorkedOutByHand) {
    ParserWithTables parser;
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    for (const ShapeCase& c : FoundDisagreements()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(oracle.Compile(c.expression)), c.expected) << "reference";
        EXPECT_EQ(Describe(CompileWithParser(parser, c.expression)), c.expected)
            << "compiler, for " << Shown(c.expression);
    }
}

} // namespace
