// qhcalc-cli --lite: one output line per input line: the history line the lite
// window adds, an empty line or the invalid line's marker.
#include "LiteMode.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LiteRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the lite command in-process on string streams. runLiteCommand returns no value when the
// arguments are not a lite command, and that case maps to status -1 here.
LiteRun lite(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const auto status = runLiteCommand(args, in, out, err);
    return {status.value_or(-1), out.str(), err.str()};
}

TEST(LiteMode, PrintsTheHistoryLineOfEveryValidLine) {
    // A trailing "=" in the input is not doubled in the output. CRLF is stripped. "*3" on its own
    // prints 3.00. The default is two decimals.
    const LiteRun run = lite({"--lite"}, "1+2=\n-5+2\r\n*3\n50％\n2*pi\n");
    EXPECT_EQ(run.out, "1+2=3.00\n-5+2=-3.00\n*3=3.00\n50％=0.50\n2*pi=6.28\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(LiteMode, OptionsShapeTheLines) {
    // --keep-space puts blanks around the "=". --comma may come before --lite, and with it "1,000"
    // reads as 1000, giving 1001 at zero decimals. At eight decimals, digits past fifteen
    // significant figures print as zeros: ...123456789 becomes ...12345700.
    EXPECT_EQ(lite({"--lite", "--keep-space"}, "1+2=\n").out, "1+2 = 3.00\n");
    EXPECT_EQ(lite({"--comma", "--lite", "--decimals", "0"}, "1,000+1\n").out, "1,000+1=1001\n");
    EXPECT_EQ(lite({"--lite", "--decimals", "8"}, "123456789.123456789").out,
              "123456789.123456789=123456789.12345700\n");
}

// Line numbers in the error text count from 1 and include empty lines. Lines holding only blanks
// or "=" signs give an empty output line. Without --comma, "1,000+1" is invalid, which is the
// opposite of the --comma case above.
struct LinesCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// Each error line on standard error ends with this text, and the newline is part of it.
const std::string kWarning = "表达式无效,无法计算结果!\n";

// Every input line gives exactly one output line, whatever it holds.
const LinesCase kLinesCases[] = {
    {"EmptyLineGivesEmptyLine", {"--lite"}, "1+1\n\n2*3\n", "1+1=2.00\n\n2*3=6.00\n", "", 0},
    {"NothingToCalculateGivesEmptyLine", {"--lite"}, "   \n==\n= =\n4\n", "\n\n\n4=4.00\n", "", 0},
    {"InvalidLineGivesMarkerAndNamesItsNumber",
     {"--lite"},
     "1+1\n\nbad(\n2*3\n",
     "1+1=2.00\n\nbad(=ERROR\n2*3=6.00\n",
     "qhcalc-cli: line 3 \"bad(\": " + kWarning,
     1},
    {"MarkerTakesTheBlanksOfKeepSpace",
     {"--lite", "--keep-space"},
     " 1+(= \n",
     "1+( = ERROR\n",
     "qhcalc-cli: line 1 \" 1+(= \": " + kWarning,
     1},
    {"EveryInvalidLineNamed",
     {"--lite"},
     "1,000+1\r\n5\r\n1+(\r\n",
     "1,000+1=ERROR\n5=5.00\n1+(=ERROR\n",
     "qhcalc-cli: line 1 \"1,000+1\": " + kWarning + "qhcalc-cli: line 3 \"1+(\": " + kWarning,
     1},
    {"LastLineWithoutLineBreak", {"--lite"}, "1\n2", "1=1.00\n2=2.00\n", "", 0},
    {"Gb18030LineRead", {"--lite"}, "50\xa3\xa5\n", "50％=0.50\n", "", 0},
    {"Gb18030AndUtf8LinesMixed",
     {"--lite"},
     "50％\n1+2 '\xc8\xfd\n",
     "50％=0.50\n1+2 '三=ERROR\n",
     "qhcalc-cli: line 2 \"1+2 '三\": " + kWarning,
     1},
    {"ByteOrderMarkSkipped",
     {"--lite"},
     "\xef\xbb\xbf"
     "7\n",
     "7=7.00\n",
     "",
     0},
};

class LiteModeLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LiteModeLines, OneOutputLinePerInputLine) {
    const LinesCase& c = GetParam();
    const LiteRun run = lite(c.args, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LiteModeLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The decimals are rounded from the 15-digit decimal value, not from the binary
// double next to it.
TEST(LiteMode, TiesRoundAsWrittenInDecimal) {
    // 0.285 is stored as a double slightly below 0.285, yet it must print 0.29. A 20-digit integer
    // switches to exponent form, with fifteen significant digits padded by zeros.
    EXPECT_EQ(lite({"--lite"}, "0.285\n1.005\n36.355\n12345678901234567890\n").out,
              "0.285=0.29\n1.005=1.01\n36.355=36.36\n"
              "12345678901234567890=1.23456789012346000E+19\n");
    EXPECT_EQ(lite({"--lite", "--decimals", "5"}, "-161293300432.402\n").out,
              "-161293300432.402=-161293300432.40200\n");
}

TEST(LiteMode, BadArgumentsAndOtherCommands) {
    // Decimals outside range, --raw next to --lite, and --decimals without a value each give
    // status 2. --raw on its own is not a lite command, so no status is returned.
    EXPECT_EQ(lite({"--lite", "--decimals", "9"}, "1\n").status, 2);
    EXPECT_EQ(lite({"--lite", "--raw"}, "1\n").status, 2);
    EXPECT_EQ(lite({"--lite", "--decimals"}, "1\n").status, 2);
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_FALSE(runLiteCommand({"--raw"}, in, out, err).has_value());
}

// Standard error goes to the output too (2>&1), so that the test sees it.
TEST(LiteMode, TheProgramKeepsLinesInStep) {
    FILE* pipe = popen("printf '1+1\\n\\nbad(\\n0.285\\n' | " QHCALC_CLI " --lite 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    EXPECT_EQ(output, "1+1=2.00\n\nqhcalc-cli: line 3 \"bad(\": 表达式无效,无法计算结果!\n"
                      "bad(=ERROR\n0.285=0.29\n");
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
