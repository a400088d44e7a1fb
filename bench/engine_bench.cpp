// The expression engine against two references on the same expressions:
// muParser (as configured by default, and with its optimizer off) and the same
// formulas written in C++ on long double. Compile and evaluation are timed
// separately; X and Y change before every evaluation. Pathological inputs time
// our compiler alone, up to the list or up to the error it raises.
#include "InputFamilies.h"
#include "MDP10Build.h"
#include "MDParser10.h"
#include "Operations.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <new>
#include <random>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

using LD = long double;

constexpr LD kX0 = 0.5L;
constexpr LD kY0 = 1.25L;
// A power of two, which a double holds: the loops step x and y by a constant
// loaded as a double (1e-9, which only an extended value holds, cost the rows
// with extended variables a microcoded 80-bit load every iteration).
constexpr LD kStep = 0x1p-30L;

// --- the expressions --------------------------------------------------------
// Our engine upper-cases the text and knows SIN COS SQRT MAX MIN ABS EXP LN, so
// one lower-case text serves both parsers (muParser's variables are x and y).

constexpr int kSumNumbers = 20; // 20 numbers and 20 variables: 40 terms
constexpr LD kSumNumber[kSumNumbers] = {1390, 1090, 2270, 815, 3140, 990,  4410, 1250, 760,  5120,
                                        1880, 640,  2930, 470, 3360, 1710, 2580, 905,  4075, 1325};

std::string sum40Text() {
    std::string s;
    for (int i = 0; i < kSumNumbers; ++i) {
        if (i)
            s += '+';
        s += std::to_string(static_cast<long long>(kSumNumber[i]));
        s += i % 2 ? "+y" : "+x";
    }
    return s;
}

constexpr int kNestLevels = 20;

std::string nest20Text() {
    std::string s = "x";
    for (int i = 0; i < kNestLevels; ++i)
        s = "(" + s + "*2+1)";
    return s;
}

// Native forms: the same operations in the same order, integer powers as products.
struct Native {
    static LD demo(LD, LD) {
        // Constants pass through DoNotOptimize so the compiler cannot fold them.
        LD one = 1, two = 2, three = 3, six = 6, nine = 9;
        benchmark::DoNotOptimize(one);
        benchmark::DoNotOptimize(two);
        benchmark::DoNotOptimize(three);
        benchmark::DoNotOptimize(six);
        benchmark::DoNotOptimize(nine);
        return one + two * three - six + two * two * two + nine / three;
    }
    static LD sum40(LD x, LD y) {
        LD v = kSumNumber[0] + x;
        for (int i = 1; i < kSumNumbers; ++i)
            v = v + kSumNumber[i] + (i % 2 ? y : x);
        return v;
    }
    static LD trig(LD x, LD) {
        const LD s = sinl(x), c = cosl(x);
        return s * s + c * c;
    }
    static LD ratio(LD x, LD y) { return (x + 1) * (y - 2) / (x * y + 3); }
    static LD hypot(LD x, LD y) { return sqrtl(x * x + y * y); }
    static LD minmax(LD x, LD) { return std::max(std::min(x, LD(2)), LD(3)) + fabsl(-x); }
    static LD explog(LD x, LD) { return expl(logl(x + 1)); }
    static LD nest20(LD x, LD) {
        LD v = x;
        for (int i = 0; i < kNestLevels; ++i)
            v = v * 2 + 1;
        return v;
    }
};

struct Expression {
    const char* name;
    std::string text;
    LD (*native)(LD, LD); // for the value check only; the timed loops inline it
};

const std::vector<Expression>& expressions() {
    static const std::vector<Expression> list = {
        {"demo", "1+2*3-6+2^3+9/3", Native::demo},
        {"sum40", sum40Text(), Native::sum40},
        {"trig", "sin(x)^2+cos(x)^2", Native::trig},
        {"ratio", "(x+1)*(y-2)/(x*y+3)", Native::ratio},
        {"hypot", "sqrt(x*x+y*y)", Native::hypot},
        {"minmax", "max(min(x,2),3)+abs(-x)", Native::minmax},
        {"explog", "exp(ln(x+1))", Native::explog},
        {"nest20", nest20Text(), Native::nest20},
    };
    return list;
}

// --- our engine ---------------------------------------------------------------
void OursCompile(benchmark::State& state, const std::string& text) {
    TMDParser parser;
    for (auto _ : state) {
        parser.SetExpression(text);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(parser.OperationKinds().size()) + " operations");
}

// The same compilation read by the recognisers alone, without the one-pass
// reader of common forms (what every text cost before it).
class ParserWithTables : public TMDParser {
  public:
    qhengine::OperationList CompileByRecognizers(const std::string& text) const {
        qhengine::OperationList list = qhengine::BuildOperationListByRecognizers(
            text, Variables, FunctionsOne, FunctionsTwo, true);
        qhengine::operations::PrepareToRun(list);
        return list;
    }
};

void RecognizersCompile(benchmark::State& state, const std::string& text) {
    ParserWithTables parser;
    std::size_t operations = 0;
    for (auto _ : state) {
        qhengine::OperationList list = parser.CompileByRecognizers(text);
        operations = list.operations().size();
        benchmark::DoNotOptimize(list);
    }
    state.SetLabel(std::to_string(operations) + " operations");
}

// --- where the evaluations live ---------------------------------------------------
// Every evaluation row keeps its loop's variables (x, y and the value) and its
// evaluator at the same fixed, page-aligned place, the same for all three
// parties. On the stack their place moves with the stack's random start (by a
// multiple of 16 bytes within a few KiB), and with it the distance between the
// loop's 80-bit stores and the loads of the run: one start of the same binary
// timed every party up to half as fast again as another (most likely false
// matches of addresses 4 KiB apart). One layout for every run measures every
// party the same way each time.
union Slot {
    LD extended;
    double plain; // muParser's variables
};
struct alignas(4096) Placement {
    Slot x, y, v;
    alignas(64) unsigned char evaluator[3968];
};
Placement placement;

// The evaluator T made at its fixed place, for one benchmark.
template <class T> struct Placed {
    T* object;
    template <class... Args> explicit Placed(Args&&... args) {
        static_assert(sizeof(T) <= sizeof placement.evaluator);
        object = new (placement.evaluator) T(std::forward<Args>(args)...);
    }
    ~Placed() { object->~T(); }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;
    T* operator->() const { return object; }
};

void OursEval(benchmark::State& state, const std::string& text) {
    Placed<TMDParser> parser;
    parser->SetExpression(text);
    LD& x = placement.x.extended;
    LD& y = placement.y.extended;
    LD& v = placement.v.extended;
    x = kX0;
    y = kY0;
    for (auto _ : state) {
        x += kStep;
        y -= kStep;
        parser->SetX(x);
        parser->SetY(y);
        v = parser->Value();
        benchmark::DoNotOptimize(v);
    }
}

// --- muParser -----------------------------------------------------------------
// muParser parses lazily: SetExpr stores the text and the first Eval builds the
// bytecode, so compile is SetExpr plus that first Eval (one evaluation included).
struct MuSetup {
    mu::Parser parser;
    double x = double(kX0), y = double(kY0);
    MuSetup(bool optimizer) : MuSetup(optimizer, x, y) {}
    // Bound to variables elsewhere (the fixed place of the evaluation rows).
    MuSetup(bool optimizer, double& boundX, double& boundY) {
        parser.DefineVar("x", &boundX);
        parser.DefineVar("y", &boundY);
        parser.EnableOptimizer(optimizer);
    }
};

void MuCompile(benchmark::State& state, const std::string& text, bool optimizer) {
    MuSetup mu(optimizer);
    for (auto _ : state) {
        mu.parser.SetExpr(text);
        double v = mu.parser.Eval();
        benchmark::DoNotOptimize(v);
    }
}

void MuEval(benchmark::State& state, const std::string& text, bool optimizer) {
    double& x = placement.x.plain;
    double& y = placement.y.plain;
    x = double(kX0);
    y = double(kY0);
    Placed<MuSetup> mu(optimizer, x, y);
    mu->parser.SetExpr(text);
    mu->parser.Eval();
    double& v = placement.v.plain;
    for (auto _ : state) {
        x += double(kStep);
        y -= double(kStep);
        v = mu->parser.Eval();
        benchmark::DoNotOptimize(v);
    }
}

// --- native C++ ---------------------------------------------------------------
template <LD (*F)(LD, LD)> void NativeEval(benchmark::State& state) {
    LD& x = placement.x.extended;
    LD& y = placement.y.extended;
    LD& v = placement.v.extended;
    x = kX0;
    y = kY0;
    for (auto _ : state) {
        x += kStep;
        y -= kStep;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        v = F(x, y);
        benchmark::DoNotOptimize(v);
    }
}

// --- pathological inputs (our compiler alone) -------------------------------------
std::string chain(const std::string& term, const std::string& op, int terms) {
    std::string s;
    s.reserve(std::size_t(terms) * (term.size() + op.size()));
    for (int i = 0; i < terms; ++i) {
        if (i)
            s += op;
        s += term;
    }
    return s;
}

std::string nestCalls(const std::string& open, int depth, const std::string& core) {
    std::string s;
    s.reserve(std::size_t(depth) * (open.size() + 1) + core.size());
    for (int i = 0; i < depth; ++i)
        s += open;
    s += core;
    s.append(std::size_t(depth), ')');
    return s;
}

constexpr std::size_t kMiB = std::size_t(1) << 20;

std::string randomPrintable(std::size_t size, bool withBrackets) {
    std::mt19937_64 rng(20240601);
    std::string s(size, '!');
    for (char& c : s) {
        do
            c = static_cast<char>('!' + rng() % ('~' - '!' + 1)); // 0x21..0x7E: no blanks
        while (!withBrackets && (c == '(' || c == ')'));
    }
    return s;
}

// Compiles once outside the timing to name the outcome in the label.
std::string outcome(const std::string& text) {
    TMDParser parser;
    try {
        parser.SetExpression(text);
        return "compiles, " + std::to_string(parser.OperationKinds().size()) + " operations";
    } catch (const EngineError& e) {
        return std::string("raises ") + e.className();
    }
}

long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The label names the outcome, the size and the page faults per KiB of text in
// each compile: storage the engine takes from the system and gives back (the
// working storage of a huge text is not kept), a cost that grows with the text.
void PathologicalCompile(benchmark::State& state, const std::string& text) {
    const std::string label = outcome(text) + ", " + std::to_string(text.size()) + " bytes";
    TMDParser parser;
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        try {
            parser.SetExpression(text);
        } catch (const EngineError& e) {
            benchmark::DoNotOptimize(e.what());
        }
        benchmark::ClobberMemory();
    }
    const double perKiB = double(minorPageFaults() - faultsBefore) /
                          double(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
                          (double(text.size()) / 1024);
    char faults[64];
    std::snprintf(faults, sizeof faults, ", %.1f page faults per KiB", perKiB);
    state.SetLabel(label + faults);
}

// --- value check: all three agree before anything is timed -------------------------
bool valuesAgree() {
    bool ok = true;
    for (const Expression& e : expressions()) {
        TMDParser ours;
        ours.SetExpression(e.text);
        ours.SetX(kX0);
        ours.SetY(kY0);
        const LD a = ours.Value();
        MuSetup mu(true);
        mu.parser.SetExpr(e.text);
        const double b = mu.parser.Eval();
        const LD c = e.native(kX0, kY0);
        const LD scale = std::max(LD(1), fabsl(c));
        if (fabsl(a - c) > 1e-15L * scale || fabsl(LD(b) - c) > 1e-12L * scale) {
            std::fprintf(stderr, "%s: ours %.20Lg, muParser %.17g, native %.20Lg\n", e.name, a, b,
                         c);
            ok = false;
        }
    }
    return ok;
}

void registerAll() {
    using benchmark::RegisterBenchmark;
    for (const Expression& e : expressions()) {
        const std::string n = e.name;
        const std::string& t = e.text;
        RegisterBenchmark(("compile/ours/" + n).c_str(), [t](benchmark::State& s) {
            OursCompile(s, t);
        })->UseRealTime();
        RegisterBenchmark(("compile/recognizers/" + n).c_str(), [t](benchmark::State& s) {
            RecognizersCompile(s, t);
        })->UseRealTime();
        RegisterBenchmark(("compile/muparser/" + n).c_str(), [t](benchmark::State& s) {
            MuCompile(s, t, true);
        })->UseRealTime();
        RegisterBenchmark(("compile/muparser_noopt/" + n).c_str(), [t](benchmark::State& s) {
            MuCompile(s, t, false);
        })->UseRealTime();
    }
    for (const Expression& e : expressions()) {
        const std::string n = e.name;
        const std::string& t = e.text;
        RegisterBenchmark(("eval/ours/" + n).c_str(), [t](benchmark::State& s) { OursEval(s, t); });
        RegisterBenchmark(("eval/muparser/" + n).c_str(),
                          [t](benchmark::State& s) { MuEval(s, t, true); });
        RegisterBenchmark(("eval/muparser_noopt/" + n).c_str(),
                          [t](benchmark::State& s) { MuEval(s, t, false); });
    }
    RegisterBenchmark("eval/native/demo", NativeEval<Native::demo>);
    RegisterBenchmark("eval/native/sum40", NativeEval<Native::sum40>);
    RegisterBenchmark("eval/native/trig", NativeEval<Native::trig>);
    RegisterBenchmark("eval/native/ratio", NativeEval<Native::ratio>);
    RegisterBenchmark("eval/native/hypot", NativeEval<Native::hypot>);
    RegisterBenchmark("eval/native/minmax", NativeEval<Native::minmax>);
    RegisterBenchmark("eval/native/explog", NativeEval<Native::explog>);
    RegisterBenchmark("eval/native/nest20", NativeEval<Native::nest20>);

    struct Case {
        const char* name;
        std::string text;
        bool big;
    };
    std::vector<Case> cases = {
        {"sub2000", chain("1", "-", 2001), false},
        {"div2000", chain("1", "/", 2001), false},
        {"add2048terms", chain("1", "+", 2048), false},
        {"add2049terms", chain("1", "+", 2049), false},
        {"abs2048", nestCalls("ABS(", 2048, "1"), false},
        {"random1MiB", randomPrintable(kMiB, true), true},
        {"random64KiB_nobrackets", randomPrintable(kMiB / 16, false), true},
        {"random256KiB_nobrackets", randomPrintable(kMiB / 4, false), true},
        {"random1MiB_nobrackets", randomPrintable(kMiB, false), true},
        {"brackets100000", nestCalls("(", 100000, "1"), true},
        {"brackets1MiB", nestCalls("(", int(kMiB / 2) - 1, "1"), true},
        {"plus200000terms", chain("1", "+", 200000), true},
        {"plus1MiB", chain("1", "+", int(kMiB / 2)), true},
        {"sin100000", nestCalls("SIN(", 100000, "1"), true},
        {"sin1MiB", nestCalls("SIN(", int(kMiB / 5), "1"), true},
    };
    // The input families (tests/engine/InputFamilies.h) at four sizes, so that
    // the growth of each shows: linear growth is a factor of 4 from size to size.
    for (const families::Family& family : families::All())
        for (std::size_t size : {kMiB / 64, kMiB / 16, kMiB / 4, kMiB}) {
            const std::string name =
                "family/" + std::string(family.name) + "/" + std::to_string(size / 1024) + "KiB";
            auto* b = RegisterBenchmark(name.c_str(), [t = family.make(size)](benchmark::State& s) {
                PathologicalCompile(s, t);
            });
            b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(size >= kMiB / 4 ? 2 : 5);
        }
    for (const Case& c : cases) {
        auto* b =
            RegisterBenchmark(("pathological/" + std::string(c.name)).c_str(),
                              [t = c.text](benchmark::State& s) { PathologicalCompile(s, t); });
        // Deep inputs compile on a thread of the engine's own: wall time counts it.
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (c.big)
            b->Iterations(3);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Every size gets its memory the same way: by default glibc serves a large
    // block by mmap or from its heap by a threshold that moves with the blocks
    // freed before, so the same compile took no page faults or 19 per KiB of text
    // depending on which benchmarks ran before it, and the families' growth showed
    // the allocator's history rather than the compiler's work.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    if (!valuesAgree())
        return 1;
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
