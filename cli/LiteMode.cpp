/*
 * Runs the --lite command. runLiteCommand reads the flags into a decimal count and text options,
 * then runLiteLines sends each decoded input line through one parser, kept for the whole run, to
 * CalculateLite. Every input line gives exactly one output line. An invalid line also writes a
 * numbered warning to the error stream and makes the final status the failure code, and the loop
 * goes on to the next line.
 */
#include "LiteMode.h"

#include "ConsoleOptions.h"
#include "ConsoleText.h"
#include "ExitStatus.h"
#include "MDParser10.h"
#include "SheetCalculation.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {} // namespace

int runLiteLines(std::istream& in, std::ostream& out, std::ostream& err, int decimals,
                 const LiteTextOptions& options) {
    TMDParser parser;
    int status = 0;
    std::string bytes;
    // An output that fails ends the run.
    for (long number = 1; out && std::getline(in, bytes); ++number) {
        // getline splits only at LF, so a CR LF line still ends in CR and loses it here. A CR
        // anywhere else in the line stays.
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
        const QString line = DecodeConsoleText(bytes);
        const LiteCalculation outcome = CalculateLite(parser, line, decimals, options);
        switch (outcome.outcome) {
        case LiteOutcome::Calculated:
            out << outcome.historyLine.toStdString();
            break;
        case LiteOutcome::Empty:
            break;
        case LiteOutcome::Invalid:
            // The message first: on a terminal it then stands above its line.
            err << "qhcalc-cli: line " << number << " \"" << line.toStdString()
                << "\": " << kInvalidExpressionMessage.toStdString() << '\n';
            // The output line keeps the text as typed, with the marker in the result's place, so
            // output lines stay in step with input lines.
            out << LiteHistoryLine(TypedExpression(line), QString::fromLatin1(kInvalidLineMarker),
                                   options.keepSpace)
                       .toStdString();
            // The status is set, not returned: later lines are still calculated, and once any line
            // is invalid the status stays at the failure code.
            status = StatusCode(ExitStatus::Failed);
            break;
        }
        // Line by line, so that a program reading the answers through a pipe
        // gets each one before it writes the next question.
        out << '\n' << std::flush;
    }
    return status;
}

std::optional<int> runLiteCommand(const std::vector<std::string>& args, std::istream& in,
                                  std::ostream& out, std::ostream& err) {
    // Without --lite the arguments belong to another command. --lite may stand anywhere, and the
    // loop below skips it.
    if (std::find(args.begin(), args.end(), "--lite") == args.end())
        return std::nullopt;
    int decimals = 2;
    LiteTextOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--lite") {
            continue;
        } else if (arg == "--comma") {
            options.filtrateComma = true;
        } else if (arg == "--keep-space") {
            options.keepSpace = true;
        } else if (arg == "--decimals" && i + 1 < args.size()) {
            const auto parsed = console::ParseDecimals(args[++i]);
            if (!parsed) {
                err << console::kDecimalsRefused << '\n';
                return StatusCode(ExitStatus::BadArguments);
            }
            decimals = *parsed;
        } else {
            err << console::UsageOf("--lite");
            return StatusCode(ExitStatus::BadArguments);
        }
    }
    return runLiteLines(in, out, err, decimals, options);
}
