/*
 * Runs the --base, --measure and --loan commands: runToolCommand looks up the first argument in a
 * table and hands the whole argument list, option included, to that command's runner. Each runner
 * checks the count and ranges of its arguments, reporting the problem and usage on err with the
 * bad-arguments status. It then calls its calculation and prints either the result on out with the
 * done status, or the calculation's refusal message on err with the failed status.
 */
#include "ToolCommands.h"

#include "BaseConversion.h"
#include "ConsoleOptions.h"
#include "ExitStatus.h"
#include "LoanScheduleText.h"
#include "qhLoanSchedule.h"
#include "qhMeasurement.h"

#include <string_view>

namespace {

constexpr int kDone = StatusCode(ExitStatus::Done);
constexpr int kRefused = StatusCode(ExitStatus::Failed);

// Prints the problem, then the command's usage text, and gives the bad-arguments status.
int usageError(std::ostream& err, std::string_view problem, std::string_view command) {
    err << problem << '\n' << console::UsageOf(command);
    return StatusCode(ExitStatus::BadArguments);
}

// Accepts only a whole number from smallest to largest; ParseWhole's value is narrowed to int,
// which the int bounds keep it within.
std::optional<int> parseInRange(std::string_view text, int smallest, int largest) {
    const auto value = console::ParseWhole(text, smallest, largest);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

int runBase(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Counts include the option: --base 16->10 FF gives three arguments.
    if (args.size() != 3)
        return usageError(err, "--base takes a conversion code and a number", "--base");
    const qhDigitally::MeasConvType* conversion = qhDigitally::FindConversion(args[1]);
    if (!conversion)
        return usageError(err, "unknown conversion code: " + args[1], "--base");
    const qhDigitally::ConversionResult result = qhDigitally::Convert(*conversion, args[2]);
    if (result.refusal != qhDigitally::Refusal::None) {
        err << qhDigitally::RefusalMessage(result.refusal) << '\n';
        return kRefused;
    }
    out << result.text << '\n';
    return kDone;
}

int runMeasure(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3)
        return usageError(err, "--measure takes a conversion index and a number", "--measure");
    // Valid indices run from 0 to one below the table's size.
    const auto index =
        parseInRange(args[1], 0, static_cast<int>(qhMeasurement::kConversions.size()) - 1);
    if (!index)
        return usageError(err, "the conversion index runs from 0 to 41", "--measure");
    const qhMeasurement::ConversionResult result =
        qhMeasurement::ConvertMeasurement(static_cast<std::size_t>(*index), args[2]);
    if (!result.error.empty()) {
        err << result.error << '\n';
        return kRefused;
    }
    out << result.text << '\n';
    return kDone;
}

int runLoan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 5)
        return usageError(err, "--loan takes an amount, years, a rate and an adjustment index",
                          "--loan");
    // All three are parsed before any is checked, so when several are bad the amount is reported
    // first, then the years, then the adjustment.
    const auto amount = parseInRange(args[1], 0, qhLoanSchedule::kLargestAmount);
    const auto years = parseInRange(args[2], 0, qhLoanSchedule::kLargestYears);
    const auto adjustment =
        parseInRange(args[4], 0, static_cast<int>(qhLoanSchedule::kRateAdjustments.size()) - 1);
    if (!amount)
        return usageError(err, "the amount is a whole number from 0 to 99999999", "--loan");
    if (!years)
        return usageError(err, "the years are a whole number from 0 to 99", "--loan");
    if (!adjustment)
        return usageError(err, "the adjustment index runs from 0 to 16", "--loan");
    qhLoanSchedule::LoanInputs inputs;
    inputs.amount = *amount;
    inputs.years = *years;
    // The rate stays text; CalculateLoan judges it, and its refusal comes back as the message.
    inputs.rateText = args[3];
    inputs.adjustment = static_cast<std::size_t>(*adjustment);
    const qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(inputs);
    if (result.failure != qhLoanSchedule::LoanFailure::None) {
        err << result.message << '\n';
        return kRefused;
    }
    using LoanScheduleText::Method;
    // Equal-instalment schedule first, then equal-principal, each CSV written straight after the
    // other.
    out << LoanScheduleText::ScheduleCsv(Method::EqualInstalments, result.equalInstalments, inputs)
               .toStdString()
        << LoanScheduleText::ScheduleCsv(Method::EqualPrincipal, result.equalPrincipal, inputs)
               .toStdString();
    return kDone;
}

struct ToolCommand {
    std::string_view option;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

// Matched in order, by exact text, against the first argument.
constexpr ToolCommand kToolCommands[] = {
    {"--base", runBase},
    {"--measure", runMeasure},
    {"--loan", runLoan},
};

} // namespace

std::optional<int> runToolCommand(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err) {
    // No arguments, or a first one not in the table, leaves the arguments to the caller.
    if (args.empty())
        return std::nullopt;
    for (const ToolCommand& command : kToolCommands)
        if (args[0] == command.option)
            return command.run(args, out, err);
    return std::nullopt;
}
