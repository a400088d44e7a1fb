// Inputs far beyond any sheet: each compiles or raises one of the engine's
// errors, without exhausting the stack.
#include "EngineTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(PathologicalInput, RandomBytesOfOneMebibyte) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(33, 126);   // no blanks: recognition must run
    std::string text(kMiB, ' ');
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

TEST(PathologicalInput, HundredThousandNestedBrackets) {
    const Outcome out = Evaluate(repeat("(", 100000) + "1" + repeat(")", 100000));
    EXPECT_EQ(out.kind, Outcome::Value);
    EXPECT_EQ(out.value, 1);
    EXPECT_EQ(Evaluate(repeat("(", 100000) + "1+" + repeat(")", 100000)).errorClass,
              "ESyntaxError");
}

TEST(PathologicalInput, ChainOfTwoHundredThousandAdditions) {
    EXPECT_EQ(Evaluate("1" + repeat("+1", 200000)).errorClass, "ETooManyNestings");
    // An overflowing literal fails the compilation when its term is built; this
    // one lies deeper than the nesting limit, which is reached first.
    EXPECT_EQ(Evaluate("1" + repeat("+1", 100000) + "+1E9999" + repeat("+1", 1000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("(", 100000) + "1E9999" + repeat(")", 100000)).errorClass,
              "EOverflow");
}

TEST(PathologicalInput, DeepNestsOfCallsAndNegations) {
    EXPECT_EQ(Evaluate(repeat("SIN(", 100000) + "1" + repeat(")", 100000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("-(", 100000) + "X" + repeat(")", 100000)).errorClass,
              "ETooManyNestings");
    EXPECT_EQ(Evaluate(repeat("MAX(1,", 100000) + "1" + repeat(")", 100000)).errorClass,
              "ETooManyNestings");
}

TEST(PathologicalInput, LongLeftGroupingChainsOfAMebibyte) {
    EXPECT_EQ(Evaluate("1" + repeat("-1", kMiB / 2)).errorClass, "ETooManyNestings");
    EXPECT_EQ(Evaluate("1" + repeat("/1", kMiB / 2)).errorClass, "ETooManyNestings");
    EXPECT_EQ(Evaluate("1" + repeat("-1", kMiB / 2) + "-").errorClass, "ESyntaxError");
}

// Every input the fuzzer was seeded with or ever found: only the engine's own
// errors may come out, and a second read behaves like the first.
TEST(FuzzRegressions, EveryStoredInputIsHandled) {
    int files = 0;
    for (const char* folder : {QHCALC_FUZZ_DIR "/corpus", QHCALC_FUZZ_DIR "/regressions"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            TMDParser parser;
            try {
                parser.SetExpression(text);
            } catch (const EngineError&) {
                ++files;
                continue;
            }
            for (int run = 0; run < 2; ++run) {
                try {
                    parser.Value();
                } catch (const EMathError&) {
                }
            }
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
