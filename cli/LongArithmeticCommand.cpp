/*
 * Runs the console's long-number commands. runLongArithmeticCommand picks --long or a count option
 * by the first argument and passes the whole argument list to runLong or runCount. Each checks the
 * argument count, parses the operands and prints the routine's result on one line. Operations and
 * count options are looked up by keyword in constant tables, so a new row adds a command. Any
 * argument fault prints the problem and the command's usage and returns the bad-arguments status.
 */
#include "LongArithmeticCommand.h"

#include "ConsoleOptions.h"
#include "ExitStatus.h"

#include "qhCombinatorics.h"
#include "qhLongIntCalc.h"
#include "qhLongIntCalcInput.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kDone = StatusCode(ExitStatus::Done);
constexpr int kRefused = StatusCode(ExitStatus::Failed);

// The most quotient digits --digits may ask for: ten million digits are
// written in well under a second; a budget beyond memory would abort.
constexpr std::int64_t kMaxQuotientDigits = 10'000'000;

using BinaryRoutine = std::string (*)(std::string_view, std::string_view);

// One row of the --long table: the keyword after --long, its two-operand routine, and whether
// --digits is accepted.
struct LongOperation {
    std::string_view keyword;
    BinaryRoutine routine;
    bool takesDigits; // --digits replaces the window's digit budget
};

// Only div accepts --digits. Without it, div runs LongDivToOperandLength from this table; with it,
// runLong calls LongDiv with the given budget instead.
constexpr LongOperation kLongOperations[] = {
    {"add", qhLongIntCalc::LongAdd, false},
    {"sub", qhLongIntCalc::LongSub, false},
    {"mul", qhLongIntCalc::LongMul, false},
    {"div", qhLongIntCalc::LongDivToOperandLength, true},
};

// One count option and its routine, which takes the available count N and the taken count M in
// that order.
struct CountCommand {
    std::string_view option;
    std::string (*routine)(int n, int m);
};

constexpr CountCommand kCountCommands[] = {
    {"--perm", qhLongIntCalc::PermutationProduct},
    {"--comb", qhLongIntCalc::CombinationQuotient},
};

int usageError(std::ostream& err, std::string_view problem, std::string_view command) {
    err << problem << '\n' << console::UsageOf(command);
    return StatusCode(ExitStatus::BadArguments);
}

int runLong(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Only two shapes are accepted, and --digits must come last. The first is "--long OP A B" (4
    // arguments). The second is "--long OP A B --digits P" (6 arguments): for "--long div 1 3
    // --digits 5", args[4] is "--digits" and args[5] is "5".
    const bool withDigits = args.size() == 6 && args[4] == "--digits";
    if (args.size() != 4 && !withDigits)
        return usageError(err, "--long takes an operation and two numbers", "--long");
    const auto* operation =
        std::find_if(std::begin(kLongOperations), std::end(kLongOperations),
                     [&](const LongOperation& op) { return op.keyword == args[1]; });
    if (operation == std::end(kLongOperations))
        return usageError(err, "unknown operation: " + args[1], "--long");
    // add, sub and mul refuse --digits rather than ignore it.
    if (withDigits && !operation->takesDigits)
        return usageError(err, "--digits applies to div only", "--long");
    const std::string a = qhLongIntCalc::OperandFromUtf8(args[2]);
    const std::string b = qhLongIntCalc::OperandFromUtf8(args[3]);
    if (!withDigits) {
        out << operation->routine(a, b) << '\n';
        return kDone;
    }
    // The budget must lie between 1 and kMaxQuotientDigits. Zero, negatives, larger counts and
    // text that is no number are refused before any division.
    const auto budget = console::ParseWhole(args[5], 1, kMaxQuotientDigits);
    if (!budget)
        return usageError(
            err, "--digits takes a whole number from 1 to " + std::to_string(kMaxQuotientDigits),
            "--long");
    out << qhLongIntCalc::LongDiv(a, b, *budget) << '\n';
    return kDone;
}

int runCount(const CountCommand& command, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    if (args.size() != 3)
        return usageError(err, std::string(command.option) + " takes N and M", command.option);
    // The text is parsed over the whole int range first, then checked against the count range. A
    // number outside that range gets the same message as text that is not a number.
    const auto count = [](std::string_view text) -> std::optional<int> {
        const auto value = console::ParseWhole(text, INT_MIN, INT_MAX);
        if (!value || !qhLongIntCalc::IsCountInRange(int(*value)))
            return std::nullopt;
        return int(*value);
    };
    const auto n = count(args[1]);
    const auto m = count(args[2]);
    if (!n || !m)
        return usageError(err,
                          "N and M are whole numbers from " +
                              std::to_string(qhLongIntCalc::kSmallestCount) + " to " +
                              std::to_string(qhLongIntCalc::kLargestCount),
                          command.option);
    // The windows warn and then show the result 0; the console does the same
    // and reports the refused input in its status.
    const bool refused = qhLongIntCalc::TakesMoreThanAvailable(*n, *m);
    if (refused)
        err << qhLongIntCalc::Messages::kTakenAtMostAvailable << '\n';
    // The result is printed even when refused, and the status is then the failed code, not the
    // bad-arguments one.
    out << command.routine(*n, *m) << '\n';
    return refused ? kRefused : kDone;
}

} // namespace

std::optional<int> runLongArithmeticCommand(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err) {
    // Empty arguments are not a long-number command. Nor is any first argument other than --long
    // or a count option, which reaches the nullopt at the end.
    if (args.empty())
        return std::nullopt;
    if (args[0] == "--long")
        return runLong(args, out, err);
    for (const CountCommand& command : kCountCommands)
        if (args[0] == command.option)
            return runCount(command, args, out, err);
    return std::nullopt;
}
