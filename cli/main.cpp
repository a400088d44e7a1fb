// qhcalc-cli: the calculator's engine for scripts.
//   qhcalc-cli [--decimals N] [FILE...]     calculate sheets (standard input when no FILE)
//   qhcalc-cli [--decimals N] -e TEXT       calculate TEXT as a one-line sheet
//   qhcalc-cli --raw [--ops]                one expression per line, raw engine results
//   qhcalc-cli --long add|sub|mul|div A B [--digits P], --perm N M, --comb N M
//   qhcalc-cli --base CODE TEXT, --measure INDEX NUMBER, --loan AMOUNT YEARS RATE ADJUSTMENT
//   qhcalc-cli --lite [--decimals N] [--comma] [--keep-space]   lines as the lite edition
//   qhcalc-cli --to-qhc TEXT-FILE OUT.qhc, --from-qhc FILE.qhc   documents
//   qhcalc-cli --pdf SHEET-FILE OUT.pdf [--paper A4|Letter]     the printed pages
#include "AppInfo.h"
#include "DocumentCommands.h"
#include "InputFiles.h"
#include "LargeInput.h"
#include "LiteMode.h"
#include "LongArithmeticCommand.h"
#include "PdfMode.h"
#include "RawMode.h"
#include "SheetMode.h"
#include "ToolCommands.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: qhcalc-cli [--decimals N] [FILE...]\n"
                               "       qhcalc-cli [--decimals N] -e TEXT\n"
                               "       qhcalc-cli --raw [--ops]\n"
                               "       qhcalc-cli --long add|sub|mul|div A B [--digits P]\n"
                               "       qhcalc-cli --perm N M | --comb N M\n"
                               "       qhcalc-cli --base CODE TEXT\n"
                               "       qhcalc-cli --measure INDEX NUMBER\n"
                               "       qhcalc-cli --loan AMOUNT YEARS RATE ADJUSTMENT\n"
                               "       qhcalc-cli --lite [--decimals N] [--comma] [--keep-space]\n"
                               "       qhcalc-cli --to-qhc TEXT-FILE OUT.qhc\n"
                               "       qhcalc-cli --from-qhc FILE.qhc\n"
                               "       qhcalc-cli --pdf SHEET-FILE OUT.pdf [--paper A4|Letter]\n"
                               "       qhcalc-cli --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Sheets are calculated as the full edition's Calculate does; a FILE ending in\n"
    ".qhc is read as a document. --raw prints the engine's own results; --long,\n"
    "--perm, --comb, --base, --measure and --loan print what the matching tool\n"
    "window shows; --lite calculates lines as the lite edition does.\n"
    "Sheets, documents and standard input hold at most 8 MiB.\n"
    "Exit status: 0 done, 1 an invalid sheet, a refused input or an output that\n"
    "could not be written, 2 bad arguments or an input that cannot be read.\n"
    "Every mode with examples: man qhcalc-cli\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

// "qhcalc-cli 6.6" (the version both editions show, without its "v"), the
// copyright notice and the licence.
std::string versionText() {
    QString version = kAppVersion;
    if (version.startsWith(QLatin1Char('v')))
        version.remove(0, 1);
    return "qhcalc-cli " + version.toStdString() + '\n' + kCopyrightNotice.toStdString() +
           "\nLicense: " + kLicense.toStdString() + '\n';
}

bool parseDecimals(const std::string& text, int* decimals) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *decimals);
    return ec == std::errc() && end == text.data() + text.size() && *decimals >= 0 &&
           *decimals <= 8;
}

int cannotRead(const InputText& input) {
    std::cerr << "qhcalc-cli: " << input.error << '\n';
    return 2;
}

int run(const std::vector<std::string>& args) {
    if (auto status = runLongArithmeticCommand(args, std::cout, std::cerr))
        return *status;
    if (auto status = runToolCommand(args, std::cout, std::cerr))
        return *status;
    if (auto status = runLiteCommand(args, std::cin, std::cout, std::cerr))
        return *status;
    if (auto status = runDocumentCommand(args, std::cout, std::cerr))
        return *status;
    if (auto status = runPdfCommand(args, std::cerr))
        return *status;

    bool raw = false, ops = false;
    int decimals = 2;
    std::vector<std::string> sheets, files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--raw") {
            raw = true;
        } else if (arg == "--ops") {
            ops = true;
        } else if (arg == "--decimals" && i + 1 < args.size()) {
            if (!parseDecimals(args[++i], &decimals)) {
                std::cerr << "qhcalc-cli: --decimals takes a whole number from 0 to 8\n";
                return 2;
            }
        } else if (arg == "-e" && i + 1 < args.size()) {
            sheets.push_back(args[++i]);
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage << kHelp;
            return 0;
        } else if (arg == "--version") {
            std::cout << versionText();
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (raw)
        return (files.empty() && sheets.empty()) ? runRawMode(std::cin, std::cout, ops) : usage();
    if (ops)
        return usage();
    for (const std::string& file : files) {
        if (isDocumentFile(file)) {
            // A damaged document stops the run before anything is calculated.
            auto sheet = readDocumentSheet(file, std::cerr);
            if (!sheet)
                return 1;
            sheets.push_back(std::move(*sheet));
            continue;
        }
        InputText input = file == "-" ? readStandardInput(std::cin) : readInputFile(file);
        if (!input.ok())
            return cannotRead(input);
        sheets.push_back(std::move(input.text));
    }
    if (sheets.empty()) {
        InputText input = readStandardInput(std::cin);
        if (!input.ok())
            return cannotRead(input);
        sheets.push_back(std::move(input.text));
    }
    std::size_t largest = 0;
    for (const std::string& sheet : sheets)
        largest = std::max(largest, sheet.size());
    PrepareHeapForInput(largest);
    return runSheets(sheets, decimals, std::cout, std::cerr);
}

// Every failure ends with a message and a status: nothing escapes as an abort.
int runGuarded(const std::vector<std::string>& args) {
    try {
        return run(args);
    } catch (const std::bad_alloc&) {
        std::cerr << "qhcalc-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "qhcalc-cli: " << error.what() << '\n';
    }
    return 1;
}

// Output that could not be written (a full disk, a closed pipe) is a failure
// of the run, found when the output is flushed at the end.
int finishOutput(int status) {
    // A stream that failed earlier keeps the errno of its failed write.
    if (std::cout) {
        errno = 0;
        std::cout.flush();
    }
    if (std::cout)
        return status;
    const int reason = errno;
    std::cerr << "qhcalc-cli: cannot write the output"
              << (reason ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return status != 0 ? status : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return finishOutput(runGuarded(args));
}
