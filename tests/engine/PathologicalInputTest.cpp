// Inputs far beyond any sheet: each compiles or raises one of the engine's
// errors, without exhausting the stack. The sizes show the outcome (past the
// nesting limit, deeper than the calling thread's stack allows); the compile
// times of such inputs up to 1 MiB are in bench/.
#include "DeepStack.h"
#include "EngineTestSupport.h"
#include "Operations.h"
#include "ReferenceCompiler.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(PathologicalInput, RandomBytesOfSixtyFourKibibytes) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(33, 126); // no blanks: recognition must run
    std::string text(kMiB / 16, ' ');
    for (char& c : text)
        c = char(byte(random));
    // Balance the brackets so that the recognisers see the whole text.
    long depth = 0;
    for (char& c : text) {
        if (c == ')' && depth == 0)
            c = '1';
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    text += std::string(std::size_t(depth), ')');
    const Outcome out = Evaluate(text);
    EXPECT_EQ(out.kind, Outcome::CompileError);
    EXPECT_EQ(out.errorClass, "ESyntaxError");
}

TEST(PathologicalInput, TwentyThousandNestedBrackets) {
    const Outcome out = Evaluate(repeat("(", 20000) + "1" + repeat(")", 20000));
    EXPECT_EQ(out.kind, Outcome::Value);
    EXPECT_EQ(out.value, 1);
    EXPECT_EQ(Evaluate(repeat("(", 20000) + "1+" + repeat(")", 20000)).errorClass, "ESyntaxError");
}

TEST(PathologicalInput, ChainOfTwentyThousandAdditions) {
    EXPECT_EQ(Evaluate("1" + repeat("+1", 20000)).errorClass, "ETooManyNestings");
    // An overflowing literal fails the compilation when its term is built; this
    // one lies deeper than the nesting limit, which is reached first.
    EXPECT_EQ(Evaluate("1" + repeat("+1", 10000) + "+1E9999" + repeat("+1", 1000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("(", 20000) + "1E9999" + repeat(")", 20000)).errorClass, "EOverflow");
}

TEST(PathologicalInput, DeepNestsOfCallsAndNegations) {
    EXPECT_EQ(Evaluate(repeat("SIN(", 10000) + "1" + repeat(")", 10000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("-(", 10000) + "X" + repeat(")", 10000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("MAX(1,", 10000) + "1" + repeat(")", 10000)).errorClass,
              "ETooManyNestings");
}

TEST(PathologicalInput, LongLeftGroupingChains) {
    EXPECT_EQ(Evaluate("1" + repeat("-1", 20000)).errorClass, "ETooManyNestings");
    EXPECT_EQ(Evaluate("1" + repeat("/1", 20000)).errorClass, "ETooManyNestings");
    EXPECT_EQ(Evaluate("1" + repeat("-1", 20000) + "-").errorClass, "ESyntaxError");
}

// A deep text compiles on a thread with a large stack; when no such thread can
// be started (an address-space limit), compilation must fail with one of the
// engine's errors rather than end the program.
TEST(PathologicalInput, AStackThatCannotBeHadIsNoAbort) {
    bool ran = false;
    EXPECT_FALSE(qhengine::RunWithStack(std::size_t(1) << 62, [&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(qhengine::RunWithStack(std::size_t(1) << 20, [&] { ran = true; }));
    EXPECT_TRUE(ran);
}

// Compiles `text` with the component and reports in the reference compiler's terms.
reference::Result CompileWithParser(TMDParser& parser, const std::string& text) {
    reference::Result r;
    try {
        parser.SetExpression(text);
    } catch (const EngineError& e) {
        r.status = reference::Result::Error;
        r.errorClass = e.className();
        r.message = e.what();
        return r;
    }
    r.kinds = parser.OperationKinds();
    r.status = r.kinds.empty() ? reference::Result::NoList : reference::Result::Compiled;
    return r;
}

struct Reading {
    ValueCell value = 0;
    bool calcError = false;
    std::string fault; // class of the raised fault, if any
};

// One read of Value with the random generator at a fixed seed, so that RANDOM
// and RND draw the same numbers every time.
Reading ReadValue(TMDParser& parser) {
    qhengine::operations::SetRandomSeed(12345);
    Reading reading;
    try {
        reading.value = parser.Value();
        reading.calcError = parser.CalcError();
    } catch (const EMathError& e) {
        reading.fault = e.className();
    }
    return reading;
}

// Equal values, telling -0 from 0; any NaN equals any NaN.
bool SameValue(ValueCell a, ValueCell b) {
    return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b);
}

// Every input the fuzzer was seeded with or ever found: only the engine's own
// errors may come out, compilation agrees with the reference compiler (where it
// finishes within its budget), and a second read gives exactly the first one's
// outcome, since a run must leave no trace in the list.
TEST(FuzzRegressions, EveryStoredInputIsHandled) {
    int replayed = 0;
    for (const char* folder : {QHCALC_FUZZ_DIR "/corpus", QHCALC_FUZZ_DIR "/regressions"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md")
                continue;
            ++replayed;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            SCOPED_TRACE(entry.path().filename().string() + ": " + text);
            reference::ParserWithTables parser;
            reference::ReferenceCompiler oracle(parser.variables(), parser.functionsOne(),
                                                parser.functionsTwo(), true, 1'000'000);
            const reference::Result expected = oracle.Compile(text);
            const reference::Result real = CompileWithParser(parser, text);
            if (expected.status != reference::Result::TooExpensive) {
                EXPECT_EQ(reference::Describe(real), reference::Describe(expected));
            }
            if (real.status != reference::Result::Compiled)
                continue;
            const Reading first = ReadValue(parser);
            const Reading second = ReadValue(parser);
            EXPECT_EQ(second.fault, first.fault);
            EXPECT_EQ(second.calcError, first.calcError);
            EXPECT_TRUE(SameValue(second.value, first.value))
                << "first read " << double(first.value) << ", second " << double(second.value);
        }
    }
    EXPECT_GT(replayed, 0) << "no stored inputs found under " QHCALC_FUZZ_DIR;
}

} // namespace
