// The command-line form of the base-conversion, measurement and loan windows:
// called in-process for the results, and as a program for its exit codes.
#include "ToolCommands.h"
#include "CommandCase.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// kRefused is the exit status used where the window would show a message. kUsageError covers
// malformed arguments.
constexpr int kRefused = 1;

class ToolCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ToolCommandTest, PrintsWhatTheWindowShows) {
    ExpectCommandAnswer(runToolCommand, GetParam());
}

// This message is for empty or blank text given to --base, and it goes to standard error.
const std::string kEnterNumber = "请输入即将转换的数字。\n";
const std::string kOnlyDigits = "转换数字只能由数字0-9和字母A-Z组成。\n";

// Conversions are 32-bit. Thirty-two binary ones print as -1 in decimal, -1 prints as FFFFFFFF,
// and 2147483648 (2^31) does not fit and gives 0, as do letters read as decimal. Outer blanks are
// trimmed but an inner blank is refused. A code such as "16->36" is a usage error.
INSTANTIATE_TEST_SUITE_P(
    Base, ToolCommandTest,
    testing::Values(
        CommandCase{"HexToDecimal", {"--base", "16->10", "ff"}, 0, "255\n", ""},
        CommandCase{"BinaryToOctal", {"--base", "2->8", "101010"}, 0, "52\n", ""},
        CommandCase{"ThirtyTwoOnes", {"--base", "2->10", std::string(32, '1')}, 0, "-1\n", ""},
        CommandCase{"NegativeDecimalToHex", {"--base", "10->16", "-1"}, 0, "FFFFFFFF\n", ""},
        CommandCase{"DecimalOutOfRange", {"--base", "10->16", "2147483648"}, 0, "0\n", ""},
        CommandCase{"LettersAsDecimal", {"--base", "10->2", "abc"}, 0, "0\n", ""},
        CommandCase{
            "FortyBinaryDigits", {"--base", "2->16", std::string(40, '1')}, 0, "FFFFFFFF\n", ""},
        CommandCase{"BlanksAround", {"--base", "8->16", "  777 "}, 0, "1FF\n", ""},
        CommandCase{"EmptyText", {"--base", "16->2", ""}, kRefused, "", kEnterNumber},
        CommandCase{"BlankText", {"--base", "16->2", "  "}, kRefused, "", kEnterNumber},
        CommandCase{"InnerBlank", {"--base", "2->10", "1 0"}, kRefused, "", kOnlyDigits},
        CommandCase{"UnknownCode", {"--base", "16->36", "1"}, kUsageError, "", ""},
        CommandCase{"MissingText", {"--base", "16->10"}, kUsageError, "", ""},
        CommandCase{"ExtraArgument", {"--base", "16->10", "1", "2"}, kUsageError, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The first argument is an index from 0 to 41: 41 works, while 42 and -1 are usage errors. Results
// are shortened to a few significant digits and switch to exponent form at both ends, as in
// 3.94E-5 and 1.6093E15. Text that is not a number, including empty text, is refused with its
// quoted value.
INSTANTIATE_TEST_SUITE_P(
    Measure, ToolCommandTest,
    testing::Values(
        CommandCase{"InitialState", {"--measure", "0", "1"}, 0, "0.0394\n", ""},
        CommandCase{"InchesToMillimetres", {"--measure", "1", "100"}, 0, "2540.01\n", ""},
        CommandCase{"SmallResult", {"--measure", "0", "0.001"}, 0, "3.94E-5\n", ""},
        CommandCase{"LargeResult", {"--measure", "7", "1000000000000000"}, 0, "1.6093E15\n", ""},
        CommandCase{"LastEntry", {"--measure", "41", "100"}, 0, "2.84\n", ""},
        CommandCase{"ImperialPintInMillilitres", {"--measure", "33", "1"}, 0, "568.26125\n", ""},
        CommandCase{"NotANumber",
                    {"--measure", "0", "1.2.3"},
                    kRefused,
                    "",
                    "'1.2.3' is not a valid floating point value\n"},
        CommandCase{"EmptyNumber",
                    {"--measure", "3", ""},
                    kRefused,
                    "",
                    "'' is not a valid floating point value\n"},
        CommandCase{
            "Overflow", {"--measure", "10", "1E4931"}, kRefused, "", "Floating point overflow\n"},
        CommandCase{"IndexTooLarge", {"--measure", "42", "1"}, kUsageError, "", ""},
        CommandCase{"NegativeIndex", {"--measure", "-1", "1"}, kUsageError, "", ""},
        CommandCase{"IndexNotANumber", {"--measure", "x", "1"}, kUsageError, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Arguments are amount, years, yearly rate in percent and an adjustment index. With zero years
// each schedule has only its input line, header and two totals at 0.00. A bad or negative rate is
// refused with a message. An oversized amount, years outside range or an adjustment of 17 is a
// usage error.
INSTANTIATE_TEST_SUITE_P(
    Loan, ToolCommandTest,
    testing::Values(
        CommandCase{"NoYears",
                    {"--loan", "100000", "0", "6.80", "6"},
                    0,
                    "贷款金额(元),100000,贷款年限(年),0,贷款年利率(%),6.80,利率折扣,基准\n"
                    "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,等额本息\n"
                    "总还款金额,0.00,,,,,,\n总支付利息,0.00,,,,,,\n"
                    "贷款金额(元),100000,贷款年限(年),0,贷款年利率(%),6.80,利率折扣,基准\n"
                    "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,等额本金\n"
                    "总还款金额,0.00,,,,,,\n总支付利息,0.00,,,,,,\n",
                    ""},
        CommandCase{"InvalidRate",
                    {"--loan", "100000", "20", "abc", "6"},
                    kRefused,
                    "",
                    "贷款年利率必须为有效的数字格式。\n"},
        CommandCase{"NegativeRate",
                    {"--loan", "100000", "20", "-5", "6"},
                    kRefused,
                    "",
                    "贷款年利率不能为负数。\n"},
        CommandCase{"HugeRate",
                    {"--loan", "100000", "20", "1E4000", "6"},
                    kRefused,
                    "",
                    "Floating point overflow\n"},
        CommandCase{"HugeAmount", {"--loan", "1E4000", "20", "6.80", "6"}, kUsageError, "", ""},
        CommandCase{
            "AmountTooLarge", {"--loan", "100000000", "20", "6.80", "6"}, kUsageError, "", ""},
        CommandCase{"NegativeYears", {"--loan", "100000", "-1", "6.80", "6"}, kUsageError, "", ""},
        CommandCase{"TooManyYears", {"--loan", "100000", "100", "6.80", "6"}, kUsageError, "", ""},
        CommandCase{
            "AdjustmentTooLarge", {"--loan", "100000", "20", "6.80", "17"}, kUsageError, "", ""},
        CommandCase{"MissingAdjustment", {"--loan", "100000", "20", "6.80"}, kUsageError, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// getline does not produce a final empty element after the last newline, so the count equals the
// number of newline-terminated rows.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// For example, "a,b," gives "a", "b" and, through the check below, a third empty field. A month
// row therefore splits into eight fields with an empty eighth.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        result.push_back(field);
    if (!line.empty() && line.back() == ',') // getline gives no last, empty field
        result.emplace_back();
    return result;
}

// Each schedule as the window exports it: the inputs, the header, the months,
// the totals, every row eight fields wide.
TEST(ToolCommandTest, LoanPrintsBothSchedulesWithTheWindowsFigures) {
    std::ostringstream out, err;
    // The arguments are 100000 over 20 years at 6.80 percent with adjustment 6, and the call must
    // succeed with status 0.
    ASSERT_EQ(runToolCommand({"--loan", "100000", "20", "6.80", "6"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    const std::vector<std::string> csv = lines(out.str());
    // Twenty years is 240 months. Each schedule has 2 heading lines, 240 month rows and 2 totals,
    // which is 244 lines, so two schedules make 488.
    ASSERT_EQ(csv.size(), 2u * (2 + 240 + 2));
    EXPECT_EQ(csv[0], "贷款金额(元),100000,贷款年限(年),20,贷款年利率(%),6.80,利率折扣,基准");
    EXPECT_EQ(csv[1],
              "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,等额本息");
    // The first month's interest is 100000 × 0.068 / 12 = 566.67. Of the 763.34 payment, 196.67 is
    // principal.
    EXPECT_EQ(csv[2], " 第 1 个月,763.34,196.67,566.67,196.67,566.67,763.34,");
    // Month rows occupy indices 2 to 241, so csv[241] is month 240 of the first schedule.
    const std::vector<std::string> lastInstalment = fields(csv[241]);
    ASSERT_EQ(lastInstalment.size(), 8u);
    EXPECT_EQ(lastInstalment[0], " 第 240 个月");
    EXPECT_EQ(lastInstalment[1], "763.34");
    EXPECT_EQ(lastInstalment[2], "759.04");
    EXPECT_EQ(lastInstalment[3], "4.30");
    // The running total after the last month equals the total line, and 183201.49 − 100000 =
    // 83201.49 in interest.
    EXPECT_EQ(lastInstalment[6], "183201.49");
    EXPECT_EQ(csv[242], "总还款金额,183201.49,,,,,,");
    EXPECT_EQ(csv[243], "总支付利息,83201.49,,,,,,");
    // The second schedule starts at index 244 and repeats the input line.
    EXPECT_EQ(csv[244], csv[0]);
    EXPECT_EQ(csv[245],
              "月份,本月还款,本月本金,本月利息,已还本金总额,已还利息总额,累计还款,等额本金");
    // The equal-principal schedule repays 100000 / 240 = 416.67 each month, plus the same 566.67
    // first-month interest.
    EXPECT_EQ(csv[246], " 第 1 个月,983.33,416.67,566.67,416.67,566.67,983.33,");
    EXPECT_EQ(fields(csv[247])[1], "980.97");
    // The second schedule's months run from index 246 to 485. The last payment, 419.03, is the
    // 416.67 principal plus the remaining small interest.
    EXPECT_EQ(fields(csv[485])[0], " 第 240 个月");
    EXPECT_EQ(fields(csv[485])[1], "419.03");
    EXPECT_EQ(csv[486], "总还款金额,168283.33,,,,,,");
    EXPECT_EQ(csv[487], "总支付利息,68283.33,,,,,,");
}

TEST(ToolCommandTest, LoanAtZeroRateIsInterestFree) {
    std::ostringstream out, err;
    // 1200 over one year at zero rate is 100 a month for 12 months. Each schedule is 2 + 12 + 2 =
    // 16 lines, so the second schedule's first month is at index 18.
    ASSERT_EQ(runToolCommand({"--loan", "1200", "1", "0", "6"}, out, err), 0);
    const std::vector<std::string> csv = lines(out.str());
    ASSERT_EQ(csv.size(), 2u * (2 + 12 + 2));
    EXPECT_EQ(csv[2], " 第 1 个月,100.00,100.00,0.00,100.00,0.00,100.00,");
    EXPECT_EQ(csv[14], "总还款金额,1200.00,,,,,,");
    EXPECT_EQ(csv[15], "总支付利息,0.00,,,,,,");
    EXPECT_EQ(csv[18], " 第 1 个月,100.00,100.00,0.00,100.00,0.00,100.00,");
}

TEST(ToolCommandTest, OtherArgumentsAreNotToolCommands) {
    std::ostringstream out, err;
    // Empty arguments, an expression and a long-arithmetic command all return no value and write
    // nothing.
    EXPECT_EQ(runToolCommand({}, out, err), std::nullopt);
    EXPECT_EQ(runToolCommand({"-e", "1+1"}, out, err), std::nullopt);
    EXPECT_EQ(runToolCommand({"--long", "add", "1", "2"}, out, err), std::nullopt);
    EXPECT_EQ(out.str() + err.str(), "");
}

// The program itself: results on standard output, messages on standard error.
struct ProgramRun {
    std::string out;
    int exitCode = -1;
};

// Standard error is sent to /dev/null, so only standard output and the exit status are checked
// here.
ProgramRun run(const std::string& arguments) {
    const std::string command = QHCALC_CLI " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun result;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ToolCommandProgram, ExitCodesAndOutput) {
    // The shell would read ">" as a redirection, so it is escaped. Read as hex, FFFFFFFF prints as
    // 4294967295, unlike the thirty-two binary ones that print as -1 with 2->10.
    ProgramRun base = run("--base 16-\\>10 FFFFFFFF");
    EXPECT_EQ(base.out, "4294967295\n");
    EXPECT_EQ(base.exitCode, 0);
    ProgramRun refused = run("--measure 0 abc");
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.exitCode, 1);
    ProgramRun usage = run("--measure 99 1");
    EXPECT_EQ(usage.exitCode, 2);
    // 99999999 and 99 years are both accepted, the first just under the refused 100000000. 99
    // years is 1188 months, so the output is 2 × (2 + 1188 + 2) = 2384 lines.
    ProgramRun loan = run("--loan 99999999 99 6.80 6");
    EXPECT_EQ(loan.exitCode, 0);
    EXPECT_EQ(lines(loan.out).size(), 2u * (2 + 1188 + 2));
}

} // namespace
