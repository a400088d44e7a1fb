// The compiler against a literal, uncached oracle (ReferenceCompiler): edge
// cases with outcomes worked out by hand, then many generated expressions, valid and broken,
// short and long. The real compiler caches recogniser outcomes and filters long
// texts by shape; neither may change acceptance, split points, operation kinds
// and order, error classes or messages.
#include "ReferenceCompiler.h"
#include "EngineTestSupport.h"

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
    Result r;
    try {
        parser.SetExpression(text);
    } catch (const EngineError& e) {
        r.status = Result::Error;
        r.errorClass = e.className();
        r.message = e.what();
        return r;
    } catch (const std::exception& e) {
        r.status = Result::Error;
        r.errorClass = "std::exception";
        r.message = e.what();
        return r;
    }
    r.kinds = parser.OperationKinds();
    r.status = r.kinds.empty() ? Result::NoList : Result::Compiled;
    return r;
}

bool SameOutcome(const Result& a, const Result& b) {
    return a.status == b.status && a.kinds == b.kinds && a.errorClass == b.errorClass &&
           a.message == b.message;
}

std::string Shown(const std::string& text) {
    std::string s;
    for (char c : text)
        s += c == '\r' ? std::string("\\r") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return s;
}

// --- Edge cases with known outcomes --------------------------------------------------

struct EdgeCase {
    const char* expression;
    const char* expected; // as Describe() prints it
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.expression;
}

class ReferenceCompilerEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ReferenceCompilerEdgeCases, BothCompilersGiveTheKnownOutcome) {
    const EdgeCase& c = GetParam();
    ParserWithTables parser;
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    const Result expected = oracle.Compile(c.expression);
    const Result real = CompileWithParser(parser, c.expression);
    EXPECT_EQ(Describe(expected), c.expected) << "reference, for " << c.expression;
    EXPECT_EQ(Describe(real), c.expected) << "compiler, for " << c.expression;
}

#define SYNTAX(m) "ESyntaxError 'Error parsing expression:\\r" m "'"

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

INSTANTIATE_TEST_SUITE_P(ReferenceLiteralsAndVariables, ReferenceCompilerEdgeCases,
                         ::testing::Values(EdgeCase{"((2))", "kinds 0"}, EdgeCase{"PI", "kinds 0"},
                                           EdgeCase{"-PI", "kinds 0"}, EdgeCase{"2*PI", "kinds 5"},
                                           EdgeCase{"E+2", "kinds 0"}, EdgeCase{"E5", "kinds 0"},
                                           EdgeCase{".", "kinds 0"}, EdgeCase{"E", "kinds 0"},
                                           EdgeCase{"1E5+2", "kinds 3"},
                                           EdgeCase{"1E+5+2", "kinds 3"},
                                           EdgeCase{"  1+2  ", "kinds 3"}, EdgeCase{"", "no list"}),
                         ExpressionName());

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

// Random expressions from a small grammar of the expression language, and random
// damage to them. Deterministic for a seed on every platform (no distributions).
class ExpressionGenerator {
  public:
    explicit ExpressionGenerator(std::uint64_t seed) : rng_(seed) {}

    int Below(int n) { return int(rng_() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T, size_t N> const T& Pick(const T (&items)[N]) { return items[Below(int(N))]; }
    std::string Pick(std::initializer_list<const char*> items) {
        return items.begin()[Below(int(items.size()))];
    }

    std::string Cased(std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z' && Chance(25))
                c = char(c - 'A' + 'a');
        return s;
    }

    std::string Number() {
        static const char* const kForms[] = {
            "1",    "2",  "3",   "4",    "0",    "7",     "12",  "250",  "2.5", ".5", "5.",  "1E5",
            "1e5",  "E5", "E+2", "1E-3", "PI",   "-3",    "-PI", "-2.5", ".",   "+2", "0.1", "-1",
            "1E+2", "-0", "2E0", "3.0",  "4.00", "1.5E1", "99",  "-4",   "8",   "16"};
        static const char* const kRare[] = {"2147483647",
                                            "2147483648",
                                            "-2147483648",
                                            "4294967298",
                                            "1E19",
                                            "9223372036854775808",
                                            "-9223372036854775808",
                                            "1E5000",
                                            "1E-5000",
                                            "1E4933",
                                            "1E4931"};
        static const char* const kCalmForms[] = {"1",  "2",   "3",   "4",    "0",   "7",
                                                 "12", "2.5", ".5",  "5.",   "1E5", "E5",
                                                 "PI", "8",   "0.1", "1.5E1"};
        if (calm_ && Chance(80))
            return Cased(Pick(kCalmForms));
        return Cased(Chance(3) ? Pick(kRare) : Pick(kForms));
    }

    std::string Variable() {
        static const char* const kNames[] = {"A", "B", "C", "D", "E", "T", "X", "Y"};
        return Cased(Pick(kNames));
    }

    std::string Atom() {
        const int r = Below(100);
        if (r < 50)
            return Number();
        return Variable();
    }

    std::string Operator() {
        static const char* const kOps[] = {"+", "-", "*", "/", "^", "DIV", "MOD", "+", "*", "^"};
        static const char* const kCalmOps[] = {"+", "*", "^", "+",   "*",
                                               "^", "-", "/", "DIV", "MOD"};
        return Cased(calm_ && Chance(70) ? Pick(kCalmOps) : Pick(kOps));
    }

    std::string FunctionOne() {
        static const char* const kNames[] = {
            "SIN",    "COS",    "TAN",    "COT",    "SEC",    "CSC",    "SINH",  "COSH",
            "ARCSIN", "ARCCOS", "ARCTAN", "ARCCOT", "ARCSEC", "ARCCSC", "COTAN", "EXP",
            "LN",     "LOG10",  "LOG2",   "SQR",    "SQRT",   "ABS",    "TRUNC", "INT",
            "CEIL",   "FLOOR",  "HEAV",   "SIGN",   "ZERO",   "PH",     "RND",   "RANDOM"};
        return Cased(Pick(kNames));
    }

    std::string FunctionTwo() {
        static const char* const kNames[] = {"MAX", "MIN", "POWER", "INTPOWER", "LOGN", "ARG"};
        return Cased(Pick(kNames));
    }

    std::string Expression(int depth) {
        if (depth <= 0 || Chance(25))
            return Atom();
        // Every random draw is a statement of its own: the order in which the
        // operands of + are evaluated is up to the C++ compiler.
        const int r = Below(100);
        if (r < 40) {
            const std::string left = Expression(depth - 1);
            const std::string op = Operator();
            return left + op + Expression(depth - 1);
        }
        if (r < 50 && !(calm_ && Chance(60)))
            return "-" + Expression(depth - 1);
        if (r < 50)
            return Atom();
        if (r < 65)
            return "(" + Expression(depth - 1) + ")";
        if (r < 82) {
            const std::string name = FunctionOne();
            return name + "(" + Expression(depth - 1) + ")";
        }
        if (r < 94) {
            const std::string name = FunctionTwo();
            const std::string first = Expression(depth - 1);
            return name + "(" + first + "," + Expression(depth - 1) + ")";
        }
        // Names used the wrong way: a two-argument name with one argument and so on.
        const std::string name = Chance(50) ? FunctionTwo() : FunctionOne();
        const std::string first = Expression(depth - 1);
        const std::string second = Chance(50) ? "," + Expression(depth - 1) : std::string();
        return name + "(" + first + second + ")";
    }

    // One piece of a long expression.
    std::string Segment() {
        const int r = Below(100);
        if (r < 15)
            return Atom();
        if (r < 35)
            return "(" + Expression(3) + ")";
        if (r < 55) {
            const std::string name = FunctionOne();
            return name + "(" + Expression(3) + ")";
        }
        if (r < 67) {
            const std::string name = FunctionTwo();
            const std::string first = Expression(2);
            return name + "(" + first + "," + Expression(2) + ")";
        }
        if (r < 77) {
            const std::string base = Chance(50) ? "(" + Expression(2) + ")" : Atom();
            return base + "^" + (Chance(70) ? Number() : Atom());
        }
        if (r < 85) {
            const std::string left = Atom();
            const std::string op = Pick({"-", "/", "DIV", "MOD", "*"});
            return left + op + Atom();
        }
        return Expression(2);
    }

    // A long expression (130 to 400 characters) of segments joined by operators,
    // wrapped now and then in brackets, calls, powers and negations. `accepts`,
    // when given, says whether a segment compiles on its own; segments are then
    // drawn until one does, so that most long expressions are valid.
    //
    // Each -, /, DIV and MOD that lies outside all brackets doubles the work of
    // a literal recogniser, and so does each that lies outside all brackets of
    // one bracketed part (the part is re-checked for every split around it).
    // The generator keeps their number, over the whole text, small: a segment
    // that would exceed it goes into brackets of its own, where its operators
    // count only when that bracket's text is checked.
    template <class Accepts> std::string LongExpression(const Accepts& accepts) {
        // Fewer minus signs, negative literals and quotients inside the segments.
        calm_ = Chance(75);
        const size_t target = 130 + size_t(Below(271));
        int leftGrouping = 0;
        const int maxLeftGrouping = 2 + Below(2);
        auto segment = [&](bool first) {
            std::string piece = Segment();
            for (int tries = 0; tries < 20 && !accepts(piece); ++tries)
                piece = Segment();
            const int count = TopLevelLeftGrouping(piece);
            if ((!first && piece[0] == '-') || leftGrouping + count > maxLeftGrouping)
                return "(" + piece + ")";
            leftGrouping += count;
            return piece;
        };
        std::string s = segment(true);
        while (s.size() < target) {
            std::string joiner = Chance(60) ? "+" : "*";
            if (leftGrouping < maxLeftGrouping && Chance(8)) {
                joiner = Pick({"-", "/", "DIV", "MOD"});
                ++leftGrouping;
            }
            s += Cased(joiner);
            s += segment(false);
            if (Chance(6)) {
                const int w = Below(5);
                if (w == 0)
                    s = "(" + s + ")";
                else if (w == 1)
                    s = FunctionOne() + "(" + s + ")";
                else if (w == 2) {
                    const std::string name = FunctionTwo();
                    s = name + "(" + s + "," + segment(false) + ")";
                } else if (w == 3)
                    s = "(" + s + ")^" + (Chance(50) ? Atom() : std::string("2"));
                else
                    s = "-(" + s + ")";
            }
        }
        calm_ = false;
        return s;
    }

    // -, /, DIV and MOD outside all brackets of `s`.
    static int TopLevelLeftGrouping(const std::string& s) {
        int depth = 0, count = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const char c = char(s[i] >= 'a' && s[i] <= 'z' ? s[i] - 'a' + 'A' : s[i]);
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            else if (depth == 0 && (c == '-' || c == '/'))
                ++count;
            else if (depth == 0 && i + 3 <= s.size()) {
                std::string word = s.substr(i, 3);
                for (char& w : word)
                    w = char(w >= 'a' && w <= 'z' ? w - 'a' + 'A' : w);
                if (word == "DIV" || word == "MOD")
                    ++count;
            }
        }
        return count;
    }

    std::string Mutate(std::string s, int mutations) {
        static const char kPool[] = "()()+-*/^,.,E0123456789XYPIDVMOabcNSQ";
        for (int i = 0; i < mutations && !s.empty(); ++i) {
            const size_t at = size_t(Below(int(s.size())));
            switch (Below(10)) {
            case 0:
                s.insert(at, 1, kPool[Below(int(sizeof kPool) - 1)]);
                break;
            case 1:
                s.erase(at, 1);
                break;
            case 2:
                if (at + 1 < s.size())
                    std::swap(s[at], s[at + 1]);
                break;
            case 3: // a stray bracket; a second one keeps the count balanced
                s.insert(at, 1, Chance(50) ? '(' : ')');
                if (Chance(60)) {
                    const size_t second = size_t(Below(int(s.size()) + 1));
                    s.insert(second, 1, Chance(50) ? '(' : ')');
                }
                break;
            case 4:
                s.insert(at, 1, ',');
                break;
            case 5: // blanks: at the ends they are trimmed, inside they are an error
                if (Chance(70)) {
                    const size_t before = size_t(1 + Below(2));
                    s = std::string(before, ' ') + s + std::string(size_t(Below(2)), ' ');
                } else
                    s.insert(at, Chance(80) ? " " : "\t");
                break;
            case 6:
                s[at] = kPool[Below(int(sizeof kPool) - 1)];
                break;
            case 7: { // a piece of the text repeated elsewhere
                const size_t length = size_t(1 + Below(4));
                s.insert(size_t(Below(int(s.size()) + 1)), s.substr(at, length));
                break;
            }
            case 8:
                s.insert(at, Pick({"-", "^", "DIV", "MOD", "/", "*", "+"}));
                break;
            default: // a bracket pair around a random stretch
                s.insert(size_t(Below(int(s.size()) + 1)), ")");
                s.insert(at, "(");
                break;
            }
        }
        return s;
    }

  private:
    std::mt19937_64 rng_;
    bool calm_ = false;
};

struct Tally {
    int generated = 0;
    int compared = 0;
    int compiled = 0;
    int errors = 0;
    int tooExpensive = 0;
    int differences = 0;
};

class Differential {
  public:
    explicit Differential(bool pascalNumberformat = true)
        : oracle_(parser_.variables(), parser_.functionsOne(), parser_.functionsTwo(),
                  pascalNumberformat, kBudget) {
        parser_.SetPascalNumberformat(pascalNumberformat);
    }

    // True when the reference compiles `text` (within its budget).
    bool Compiles(const std::string& text) {
        return oracle_.Compile(text).status == Result::Compiled;
    }

    // Compiles `text` with both; records a difference as a test failure.
    void Check(const std::string& text, Tally& tally) {
        ++tally.generated;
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

void Report(const char* family, const Tally& t) {
    std::printf("[ %s ] %d generated, %d compared (%d compiled, %d errors), %d too expensive for "
                "the reference, %d differences\n",
                family, t.generated, t.compared, t.compiled, t.errors, t.tooExpensive,
                t.differences);
}

TEST(ReferenceCompilerDifferential, ShortExpressions) {
    Differential differential;
    Tally tally;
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
    EXPECT_GT(tally.compared, tally.generated * 9 / 10);
}

// The locale's number syntax (in the test's C locale: a point, and a digit needed
// in the mantissa, so "." and "E5" are no numbers there).
TEST(ReferenceCompilerDifferential, LocaleNumberSyntax) {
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
    for (std::uint64_t seed = 1001; seed <= 1020; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 60; ++i) {
            const bool mostlyValid = gen.Chance(70);
            const std::string e = gen.LongExpression([&](const std::string& piece) {
                return !mostlyValid || differential.Compiles(piece);
            });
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
// compiler filters texts by shape, while the oracle's work stays that of the
// short expression.
TEST(ReferenceCompilerDifferential, PaddedExpressions) {
    Differential differential;
    Tally tally;
    for (std::uint64_t seed = 2001; seed <= 2020; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 400; ++i) {
            std::string e = gen.Expression(1 + gen.Below(4));
            if (gen.Chance(40))
                e = gen.Mutate(e, 1);
            const std::string joiner = gen.Pick({"+", "*", "-", "/", "DIV", "MOD", "^", ","});
            const size_t target = 122 + size_t(gen.Below(16));
            const size_t digits =
                target > e.size() + joiner.size() + 6 ? target - e.size() - joiner.size() - 6 : 1;
            const std::string filler(digits, '1');
            std::string text;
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
            differential.Check(text, tally);
        }
    }
    Report("padded", tally);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(tally.compiled, tally.generated / 5);
    EXPECT_GT(tally.errors, tally.generated / 5);
    EXPECT_GT(tally.compared, tally.generated * 9 / 10);
}

// --- Regular long shapes --------------------------------------------------------

std::string Repeat(const std::string& piece, int times, const std::string& separator) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += (i ? separator : std::string()) + piece;
    return s;
}

std::string Nested(const std::string& open, const std::string& inner, int depth) {
    std::string s = inner;
    for (int i = 0; i < depth; ++i)
        s = open + "(" + s + ")";
    return s;
}

struct ShapeCase {
    std::string name;
    std::string expression;
    std::string expected; // as Describe() prints it; empty: only agreement is checked
};

std::string KindsOf(std::uint8_t kind, int count, const std::string& tail = "") {
    std::string s = "kinds ";
    for (int i = 0; i < count; ++i) {
        if (i)
            s += ',';
        s += std::to_string(kind);
    }
    return s + tail;
}

std::vector<ShapeCase> LongShapes() {
    return {
        {"sum chain", Repeat("1", 300, "+"), KindsOf(kAdd, 299)},
        {"product chain", Repeat("X", 200, "*"), KindsOf(kMultiply, 199)},
        {"nested calls", Nested("ABS", "X", 60), KindsOf(kFunctionOne, 60)},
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
    };
}

TEST(ReferenceCompilerLongShapes, BothCompilersAgree) {
    ParserWithTables parser;
    ReferenceCompiler oracle(parser.variables(), parser.functionsOne(), parser.functionsTwo(), true,
                             50'000'000);
    for (const ShapeCase& c : LongShapes()) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.expression.size(), 128u);
        const Result expected = oracle.Compile(c.expression);
        ASSERT_NE(expected.status, Result::TooExpensive);
        const Result real = CompileWithParser(parser, c.expression);
        EXPECT_EQ(Describe(real), Describe(expected)) << Shown(c.expression);
        if (!c.expected.empty()) {
            EXPECT_EQ(Describe(expected), c.expected);
        }
    }
}

// Disagreements the differential tests found, reduced by hand. A negation whose
// operand is a power of a negative literal ("--4^A" reads as -(-(4^A))) is a
// valid left operand of *, /, DIV and MOD; from 128 characters of text on, the
// compiler refused it. The 127-character case is the control.
std::vector<ShapeCase> FoundDisagreements() {
    const std::string ones125(125, '1');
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
