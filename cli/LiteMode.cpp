#include "LiteMode.h"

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
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const LiteCalculation outcome = CalculateLite(
            parser, QString::fromUtf8(line.data(), qsizetype(line.size())), decimals, options);
        if (outcome.outcome == LiteOutcome::Calculated) {
            out << outcome.historyLine.toStdString() << '\n';
        } else if (outcome.outcome == LiteOutcome::Invalid) {
            err << kInvalidExpressionMessage.toStdString() << '\n';
            status = 1;
        }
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
