#pragma once
// The run of qhcalc-cli, shared by its two programs:
//
//   qhcalc-cli      links no Qt: sheets, -e, standard input, --raw, --long,
//                   --perm, --comb and --help run in it; for every other command
//                   it hands the same arguments over to the second program
//                   (see QtProgram.h) before reading any input, and so it does
//                   for sheets that are not UTF-8 (read as GB18030), once read.
//   qhcalc-cli-qt   beside it (installed under libexec/qhcalc/): the same run
//                   with the commands that need Qt (documents, --pdf, --lite,
//                   --base, --measure, --loan, --version).
//
// Both call RunConsole; only the Qt program passes QtCommands.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct QtCommands {
    // Runs a command that needs Qt; nothing when the arguments select none.
    std::optional<int> (*run)(const std::vector<std::string>& args, std::istream& in,
                              std::ostream& out, std::ostream& err);
    // The text of --version.
    std::string (*versionText)();
    // A .qhc document's sheet (its lines joined by line feeds); nothing, with
    // the message on `err`, when it cannot be read.
    std::optional<std::string> (*documentSheet)(const std::string& path, std::ostream& err);
};

// Runs the arguments (argv[1..]) with standard input and output. Without
// `qt`, a run that needs Qt calls `handOver` instead, before anything is
// written, and returns its status; `handOver` is given what was read of the
// standard input (nullptr when nothing was). Every failure ends with a message
// and a status: nothing escapes as an exception; output that could not be
// written makes the status 1.
int RunConsole(const std::vector<std::string>& args, const QtCommands* qt,
               int (*handOver)(const std::string* readInput));
