// qhcalc-cli --lite: one history line per input line, as the lite window adds it.
#include "LiteMode.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct LiteRun {
    int status;
    std::string out;
    std::string err;
};

LiteRun lite(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const auto status = runLiteCommand(args, in, out, err);
    return {status.value_or(-1), out.str(), err.str()};
}

TEST(LiteMode, PrintsTheHistoryLineOfEveryValidLine) {
    const LiteRun run = lite({"--lite"}, "1+2=\n-5+2\r\n*3\n50％\n2*pi\n");
    EXPECT_EQ(run.out, "1+2=3.00\n-5+2=-3.00\n*3=3.00\n50％=0.50\n2*pi=6.28\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(LiteMode, OptionsShapeTheLines) {
    EXPECT_EQ(lite({"--lite", "--keep-space"}, "1+2=\n").out, "1+2 = 3.00\n");
    EXPECT_EQ(lite({"--comma", "--lite", "--decimals", "0"}, "1,000+1\n").out, "1,000+1=1001\n");
    EXPECT_EQ(lite({"--lite", "--decimals", "8"}, "123456789.123456789").out,
              "123456789.123456789=123456789.12345700\n");
}

TEST(LiteMode, EmptyLinesPrintNothingAndInvalidOnesWarnAndGoOn) {
    const LiteRun run = lite({"--lite"}, "\n   \n==\n1,000+1\n1+(\n4\n");
    EXPECT_EQ(run.out, "4=4.00\n");
    EXPECT_EQ(run.err, "表达式无效,无法计算结果!\n表达式无效,无法计算结果!\n");
    EXPECT_EQ(run.status, 1);
}

TEST(LiteMode, BadArgumentsAndOtherCommands) {
    EXPECT_EQ(lite({"--lite", "--decimals", "9"}, "1\n").status, 2);
    EXPECT_EQ(lite({"--lite", "--raw"}, "1\n").status, 2);
    EXPECT_EQ(lite({"--lite", "--decimals"}, "1\n").status, 2);
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_FALSE(runLiteCommand({"--raw"}, in, out, err).has_value());
}

TEST(LiteMode, TheProgramRunsIt) {
    FILE* pipe = popen("printf '1+2=\\n1+(\\n7%%\\n' | " QHCALC_CLI " --lite --keep-space", "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    EXPECT_EQ(output, "1+2 = 3.00\n7% = 0.07\n");
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
