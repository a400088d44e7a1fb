#pragma once
// The command forms of qhcalc-cli as one table: `--help` prints it, each
// command's usage error prints its own rows, the front end decides from it which
// commands run in the program that loads Qt, and a test checks that the manual
// page and the README name every option in it.
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// What a command needs: the standard C++ routines alone, or Qt as well (the
// document, PDF, loan-schedule and lite commands, and --version).
enum class Needs { Engine, Qt };

struct CommandForm {
    // The options that select the form ("" for a sheet run); a form is selected
    // by its option as the first argument, or anywhere when `anywhere` is set.
    std::array<std::string_view, 2> commands;
    std::string_view synopsis; // the usage line after "qhcalc-cli "
    std::string_view details;  // lines below it in the command's own usage error
    Needs needs;
    bool anywhere = false;
};

extern const std::vector<CommandForm> kCommandForms;

// Every option the table names ("-e", "--decimals", ...), each once.
std::vector<std::string> OptionsOfTable();

// The usage lines of every form (after bad arguments).
std::string UsageText();

// `--help`: every form, then what the modes do and the exit statuses.
std::string HelpText();

// The usage lines of the forms `command` selects, with their details.
std::string UsageOf(std::string_view command);

// Whether the arguments select a command that needs Qt (the sheet run's
// --version and .qhc documents are found by the run itself).
bool SelectsQtCommand(const std::vector<std::string>& args);

// A whole number in decimal digits only, from `smallest` to `largest`.
std::optional<long long> ParseWhole(std::string_view text, long long smallest, long long largest);

// --decimals N: a whole number from 0 to 8.
std::optional<int> ParseDecimals(std::string_view text);
inline constexpr std::string_view kDecimalsRefused =
    "qhcalc-cli: --decimals takes a whole number from 0 to 8";

} // namespace console
