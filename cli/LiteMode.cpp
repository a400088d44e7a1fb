#include "LiteMode.h"

#include "ConsoleText.h"
#include "MDParser10.h"
#include "SheetCalculation.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

namespace {

constexpr const char* kLiteUsage =
    "usage: qhcalc-cli --lite [--decimals N] [--comma] [--keep-space]\n";

bool parseDecimals(const std::string& text, int* decimals) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *decimals);
    return ec == std::errc() && end == text.data() + text.size() && *decimals >= 0 &&
           *decimals <= 8;
}

} // namespace

int runLiteLines(std::istream& in, std::ostream& out, std::ostream& err, int decimals,
                 const LiteTextOptions& options) {
    TMDParser parser;
    int status = 0;
    std::string bytes;
    // An output that fails ends the run.
    for (long number = 1; out && std::getline(in, bytes); ++number) {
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
            out << LiteHistoryLine(TypedExpression(line), QString::fromLatin1(kInvalidLineMarker),
                                   options.keepSpace)
                       .toStdString();
            status = 1;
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
            if (!parseDecimals(args[++i], &decimals)) {
                err << "qhcalc-cli: --decimals takes a whole number from 0 to 8\n";
                return 2;
            }
        } else {
            err << kLiteUsage;
            return 2;
        }
    }
    return runLiteLines(in, out, err, decimals, options);
}
