#include "LongArithmeticCommand.h"

#include "qhCombinatorics.h"
#include "qhLongIntCalc.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kDone = 0;
constexpr int kUsageError = 2;
constexpr int kLargestCount = 99; // the windows' spin boxes run from 0 to 99

constexpr std::string_view kUsage = "usage: --long add|sub|mul|div A B [--digits P]\n"
                                    "       --perm N M\n"
                                    "       --comb N M\n";

using BinaryRoutine = std::string (*)(std::string_view, std::string_view);

struct LongOperation {
    std::string_view keyword;
    BinaryRoutine routine; // nullptr: the division, which takes a digit budget
};

constexpr LongOperation kLongOperations[] = {
    {"add", qhLongIntCalc::LongAdd},
    {"sub", qhLongIntCalc::LongSub},
    {"mul", qhLongIntCalc::LongMul},
    {"div", nullptr},
};

struct CountCommand {
    std::string_view option;
    std::string (*routine)(int n, int m);
};

constexpr CountCommand kCountCommands[] = {
    {"--perm", qhLongIntCalc::PermutationProduct},
    {"--comb", qhLongIntCalc::CombinationQuotient},
};

int usageError(std::ostream& err, std::string_view problem) {
    err << problem << '\n' << kUsage;
    return kUsageError;
}

// The windows hold text as UTF-16 and count its length in code units; the
// routines see one byte per code unit, a non-ASCII one reading as the digit 0.
std::string toOperandText(std::string_view utf8) {
    std::string operand;
    operand.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            operand += utf8[i++];
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::size_t end = i + 1;
        while (end < std::min(i + length, utf8.size()) &&
               (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        const bool complete = end - i == length;
        operand.append(complete && length == 4 ? 2 : 1, '?'); // a surrogate pair is two units
        i = complete ? end : i + 1;
    }
    return operand;
}

template <typename Int> std::optional<Int> parseWhole(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int runLong(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool withDigits = args.size() == 6 && args[4] == "--digits";
    if (args.size() != 4 && !withDigits)
        return usageError(err, "--long takes an operation and two numbers");
    const auto* operation =
        std::find_if(std::begin(kLongOperations), std::end(kLongOperations),
                     [&](const LongOperation& op) { return op.keyword == args[1]; });
    if (operation == std::end(kLongOperations))
        return usageError(err, "unknown operation: " + args[1]);
    const std::string a = toOperandText(args[2]);
    const std::string b = toOperandText(args[3]);
    if (operation->routine != nullptr) {
        if (withDigits)
            return usageError(err, "--digits applies to div only");
        out << operation->routine(a, b) << '\n';
        return kDone;
    }
    auto budget = std::optional<std::int64_t>(std::max(a.size(), b.size()));
    if (withDigits)
        budget = parseWhole<std::int64_t>(args[5]);
    if (!budget || *budget < 1)
        return usageError(err, "--digits takes a whole number of at least 1");
    out << qhLongIntCalc::LongDiv(a, b, *budget) << '\n';
    return kDone;
}

int runCount(const CountCommand& command, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    if (args.size() != 3)
        return usageError(err, std::string(command.option) + " takes N and M");
    const auto n = parseWhole<int>(args[1]);
    const auto m = parseWhole<int>(args[2]);
    const auto inRange = [](std::optional<int> v) { return v && *v >= 0 && *v <= kLargestCount; };
    if (!inRange(n) || !inRange(m))
        return usageError(err, "N and M are whole numbers from 0 to 99");
    if (*m > *n)
        err << "M只能小于或者等于N。\n";
    out << command.routine(*n, *m) << '\n';
    return kDone;
}

} // namespace

std::optional<int> runLongArithmeticCommand(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err) {
    if (args.empty())
        return std::nullopt;
    if (args[0] == "--long")
        return runLong(args, out, err);
    for (const CountCommand& command : kCountCommands)
        if (args[0] == command.option)
            return runCount(command, args, out, err);
    return std::nullopt;
}
