#pragma once
// One row of a console command's table: its arguments and what it must answer.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

constexpr int kUsageError = 2;

struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err; // expected exactly, or, for usage errors, any text with "usage:"
};

// Runs `run(args, out, err)`, an in-process command, and checks its answer against `c`.
template <class Run> void ExpectCommandAnswer(Run run, const CommandCase& c) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> exitCode = run(c.args, out, err);
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_EQ(*exitCode, c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    if (c.exitCode == kUsageError)
        EXPECT_NE(err.str().find("usage:"), std::string::npos) << err.str();
    else
        EXPECT_EQ(err.str(), c.err);
}
