// The long-input families (InputFamilies.h): each gives its outcome at 16 KiB,
// and at small sizes the compiler agrees with the literal reference compiler on
// every text of every family. Their compile times are in bench/.
#include "EngineTestSupport.h"
#include "InputFamilies.h"
#include "ReferenceCompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using families::Family;

class InputFamily : public ::testing::TestWithParam<Family> {};

std::string OutcomeClass(const Outcome& out) {
    return out.kind == Outcome::CompileError ? out.errorClass : std::string("compiles");
}

TEST_P(InputFamily, GivesItsOutcomeAtSixteenKiB) {
    const Family& family = GetParam();
    const std::string text = family.make(16 * 1024);
    ASSERT_GT(text.size(), 15u * 1024);
    EXPECT_EQ(OutcomeClass(Evaluate(text)), family.largeOutcome);
}

// Every size from 12 to 80 characters, then a few up to 400: the reference is
// literal and uncached, so the larger sizes of some families exceed its budget;
// the comparison stops there, and every family must have sizes compared.
TEST_P(InputFamily, AgreesWithTheReferenceAtSmallSizes) {
    const Family& family = GetParam();
    reference::ParserWithTables parser;
    reference::ReferenceCompiler oracle(parser.variables(), parser.functionsOne(),
                                        parser.functionsTwo(), true, 300'000);
    int compared = 0;
    for (std::size_t size = 12; size <= 400; size += size < 80 ? 1 : 40) {
        const std::string text = family.make(size);
        const reference::Result expected = oracle.Compile(text);
        if (expected.status == reference::Result::TooExpensive)
            break;
        ++compared;
        const Outcome real = Evaluate(text);
        std::string described = real.kind == Outcome::CompileError ? real.errorClass : "kinds";
        described += ' ';
        if (real.kind == Outcome::CompileError) {
            described += '\'';
            for (char c : real.message) {
                if (c == '\r')
                    described += "\\r"; // as Describe shows it
                else
                    described += c;
            }
            described += '\'';
        } else {
            described += KindsText(real.ops);
        }
        EXPECT_EQ(described, reference::Describe(expected)) << "size " << size << ": " << text;
    }
    EXPECT_GE(compared, 8);
}

INSTANTIATE_TEST_SUITE_P(Families, InputFamily, ::testing::ValuesIn(families::All()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
