// The command-line form of the long-number, permutation and combination windows.
#include "LongArithmeticCommand.h"
#include "CommandCase.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// This is the warning printed on standard error when more items are taken than there are, in the
// MoreTaken cases.
const std::string kWarning = "M只能小于或者等于N。\n";

class LongArithmeticCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(LongArithmeticCommandTest, PrintsWhatTheWindowShows) {
    // ExpectCommandAnswer receives both the command function and the case, so each row below is
    // checked against runLongArithmeticCommand.
    ExpectCommandAnswer(runLongArithmeticCommand, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Results, LongArithmeticCommandTest,
    testing::Values(
        CommandCase{"Add", {"--long", "add", "999", "1"}, 0, "1000\n", ""},
        CommandCase{"SubNegative", {"--long", "sub", "5", "8"}, 0, "-3\n", ""},
        CommandCase{"Mul", {"--long", "mul", "12", "34"}, 0, "408\n", ""},
        CommandCase{"DivWindowBudget", {"--long", "div", "100", "12"}, 0, "8.3\n", ""},
        CommandCase{"DivOneByTwelve", {"--long", "div", "1", "12"}, 0, "0.08\n", ""},
        CommandCase{"DivGivenDigits",
                    {"--long", "div", "1", "7", "--digits", "12"},
                    0,
                    "0.142857142857\n",
                    ""},
        CommandCase{"StrayBlankIsZero", {"--long", "add", "1 ", "1"}, 0, "11\n", ""},
        // A full-width digit is one character for the budget and reads as 0.
        CommandCase{
            "WideCharacterCountsOnce", {"--long", "div", "1\xEF\xBC\x90", "3"}, 0, "3.3\n", ""},
        // A character outside the basic plane is two UTF-16 units, as in the window.
        CommandCase{"AstralCharacterCountsTwice",
                    {"--long", "div",
                     "\xF0\x9F\x98\x80"
                     "1",
                     "3"},
                    0,
                    "0.333\n",
                    ""},
        CommandCase{"CjkCharacterIsZero", {"--long", "add", "1中", "1"}, 0, "11\n", ""},
        // Broken UTF-8 counts one character per stray byte, as the window's
        // QString::fromUtf8 text does: "1??5".
        CommandCase{"BrokenUtf8StrayPerByte",
                    {"--long", "div",
                     "1\xE4\xB8"
                     "5",
                     "7"},
                    0,
                    "143.5\n",
                    ""},
        CommandCase{"OverlongFormStrayPerByte",
                    {"--long", "div",
                     "1\xC0\xB1"
                     "5",
                     "7"},
                    0,
                    "143.5\n",
                    ""},
        // Empty operands read as zero; the division's budget is then one digit.
        CommandCase{"DivEmptyOperands", {"--long", "div", "", ""}, 0, "0\n", ""},
        CommandCase{"Permutation", {"--perm", "33", "6"}, 0, "797448960\n", ""},
        CommandCase{
            "Combination", {"--comb", "99", "49"}, 0, "50445672272782096667000000000\n", ""},
        CommandCase{"PermutationMoreTaken", {"--perm", "3", "5"}, 1, "0\n", kWarning},
        CommandCase{"CombinationMoreTaken", {"--comb", "3", "5"}, 1, "0\n", kWarning}),
    [](const auto& info) { return std::string(info.param.name); });

// Each bad argument gives kUsageError with nothing written to either stream by the command
// function. Counts must be whole numbers from 0 and below 100, so 99 is accepted above and 100 is
// not. --digits is accepted only for div and must be a positive integer.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, LongArithmeticCommandTest,
    testing::Values(
        CommandCase{"UnknownOperation", {"--long", "pow", "1", "2"}, kUsageError, "", ""},
        CommandCase{"MissingOperand", {"--long", "add", "1"}, kUsageError, "", ""},
        CommandCase{"DigitsOutsideDivision",
                    {"--long", "add", "1", "2", "--digits", "3"},
                    kUsageError,
                    "",
                    ""},
        CommandCase{
            "ZeroDigits", {"--long", "div", "1", "3", "--digits", "0"}, kUsageError, "", ""},
        CommandCase{
            "WordForDigits", {"--long", "div", "1", "3", "--digits", "x"}, kUsageError, "", ""},
        CommandCase{
            "StrayOption", {"--long", "div", "1", "3", "--places", "4"}, kUsageError, "", ""},
        CommandCase{"CountAboveRange", {"--perm", "100", "3"}, kUsageError, "", ""},
        CommandCase{"NegativeCount", {"--comb", "10", "-1"}, kUsageError, "", ""},
        CommandCase{"CountNotANumber", {"--perm", "a", "3"}, kUsageError, "", ""},
        CommandCase{"CountMissing", {"--comb", "3"}, kUsageError, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongArithmeticCommand, LeavesOtherArgumentsToOthers) {
    // None of these start with a recognised long-arithmetic option, including "long" without its
    // dashes. Each must return no value and write nothing, leaving the arguments for other
    // handlers.
    const std::vector<std::vector<std::string>> others = {{}, {"--help"}, {"1+2"}, {"long"}};
    for (const auto& args : others) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_FALSE(runLongArithmeticCommand(args, out, err).has_value());
        EXPECT_TRUE(out.str().empty() && err.str().empty());
    }
}

} // namespace
