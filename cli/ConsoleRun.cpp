#include "ConsoleRun.h"

#include "ConsoleOptions.h"
#include "ConsoleStreams.h"
#include "ExitStatus.h"
#include "InputFiles.h"
#include "LargeInput.h"
#include "LongArithmeticCommand.h"
#include "RawMode.h"
#include "SheetMode.h"
#include "TextDecoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <istream>
#include <new>
#include <ostream>

namespace {

int usage() {
    ConsoleErr() << console::UsageText();
    return StatusCode(ExitStatus::BadArguments);
}

int cannotRead(const InputText& input) {
    ConsoleErr() << "qhcalc-cli: " << input.error << '\n';
    return StatusCode(ExitStatus::BadArguments);
}

// The longest of the texts and of the regular files still to be read.
std::size_t largestInput(const std::vector<std::string>& sheets,
                         const std::vector<std::string>& files) {
    std::size_t largest = 0;
    for (const std::string& sheet : sheets)
        largest = std::max(largest, sheet.size());
    for (const std::string& file : files)
        largest = std::max(largest, regularFileSize(file));
    return largest;
}

int run(const std::vector<std::string>& args, const QtCommands* qt,
        int (*handOver)(const std::string* readInput)) {
    // The streams start only for a command that uses them (ConsoleStreams.h).
    const bool longArithmetic =
        !args.empty() && (args[0] == "--long" || args[0] == "--perm" || args[0] == "--comb");
    if (longArithmetic)
        if (auto status = runLongArithmeticCommand(args, ConsoleOut(), ConsoleErr()))
            return *status;
    if (qt) {
        if (auto status = qt->run(args, ConsoleIn(), ConsoleOut(), ConsoleErr()))
            return *status;
    } else if (console::SelectsQtCommand(args)) {
        return handOver(nullptr);
    }

    bool raw = false, ops = false;
    int decimals = 2;
    std::vector<std::string> sheets, files;
    std::vector<std::size_t> fromStandardInput; // the sheets read from it
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--raw") {
            raw = true;
        } else if (arg == "--ops") {
            ops = true;
        } else if (arg == "--decimals" && i + 1 < args.size()) {
            const auto parsed = console::ParseDecimals(args[++i]);
            if (!parsed) {
                ConsoleErr() << console::kDecimalsRefused << '\n';
                return StatusCode(ExitStatus::BadArguments);
            }
            decimals = *parsed;
        } else if (arg == "-e" && i + 1 < args.size()) {
            sheets.push_back(args[++i]);
        } else if (arg == "-h" || arg == "--help") {
            ConsoleOut() << console::HelpText();
            return StatusCode(ExitStatus::Done);
        } else if (arg == "--version") {
            if (!qt)
                return handOver(nullptr);
            ConsoleOut() << qt->versionText();
            return StatusCode(ExitStatus::Done);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (raw)
        return (files.empty() && sheets.empty()) ? runRawMode(ConsoleIn(), ConsoleOut(), ops)
                                                 : usage();
    if (ops)
        return usage();
    // Documents are read by the Qt program: hand over before any input is read.
    if (!qt && std::any_of(files.begin(), files.end(), isDocumentFile))
        return handOver(nullptr);
    // The heap is prepared before the files are read, so that their text lies
    // on it as well (LargeInput.h).
    PrepareHeapForInput(largestInput(sheets, files), InputKind::Sheet);
    for (const std::string& file : files) {
        if (isDocumentFile(file)) {
            // A damaged document stops the run before anything is calculated.
            auto sheet = qt->documentSheet(file, ConsoleErr());
            if (!sheet)
                return StatusCode(ExitStatus::Failed);
            sheets.push_back(std::move(*sheet));
            continue;
        }
        if (file == "-")
            fromStandardInput.push_back(sheets.size());
        InputText input = file == "-" ? readStandardInput(ConsoleIn()) : readInputFile(file);
        if (!input.ok())
            return cannotRead(input);
        sheets.push_back(std::move(input.text));
    }
    if (sheets.empty()) {
        fromStandardInput.push_back(sheets.size());
        InputText input = readStandardInput(ConsoleIn());
        if (!input.ok())
            return cannotRead(input);
        sheets.push_back(std::move(input.text));
    }
    // This program decodes UTF-8 only: it is linked with a static C library,
    // whose GB18030 converter would be loaded from the system's C library, of
    // whatever version that is. The Qt program calculates such sheets.
    if (!qt && !std::all_of(sheets.begin(), sheets.end(), qhsheet::IsValidUtf8)) {
        if (fromStandardInput.empty())
            return handOver(nullptr);
        std::string readInput;
        for (const std::size_t sheet : fromStandardInput)
            readInput += sheets[sheet];
        return handOver(&readInput);
    }
    PrepareHeapForInput(largestInput(sheets, {}), InputKind::Sheet);
    return runSheetsOnStandardOutput(sheets, decimals);
}

int runGuarded(const std::vector<std::string>& args, const QtCommands* qt,
               int (*handOver)(const std::string* readInput)) {
    try {
        return run(args, qt, handOver);
    } catch (const std::bad_alloc&) {
        ConsoleErr() << "qhcalc-cli: out of memory\n";
    } catch (const std::exception& error) {
        ConsoleErr() << "qhcalc-cli: " << error.what() << '\n';
    }
    return StatusCode(ExitStatus::Failed);
}

// Output that could not be written (a full disk, a closed pipe) is a failure
// of the run, found when the output is flushed at the end.
int finishOutput(int status) {
    bool written = true;
    if (ConsoleStreamsStarted()) {
        // A stream that failed earlier keeps the errno of its failed write.
        if (ConsoleOut()) {
            errno = 0;
            ConsoleOut().flush();
        }
        written = bool(ConsoleOut());
    }
    if (written) {
        errno = 0;
        written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    }
    if (written)
        return status;
    const int reason = errno;
    const std::string message =
        "qhcalc-cli: cannot write the output" +
        (reason ? std::string(": ") + std::strerror(reason) : std::string()) + '\n';
    std::fwrite(message.data(), 1, message.size(), stderr);
    return status != 0 ? status : StatusCode(ExitStatus::Failed);
}

} // namespace

int RunConsole(const std::vector<std::string>& args, const QtCommands* qt,
               int (*handOver)(const std::string* readInput)) {
    return finishOutput(runGuarded(args, qt, handOver));
}
