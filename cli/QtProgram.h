#pragma once
#include <string>
// How qhcalc-cli, which links no Qt, starts the program that runs the commands
// needing Qt: qhcalc-cli-qt, beside it in the build folder, or in
// libexec/qhcalc/ of the installation (found from the program's own path).

// Keeps the arguments to hand over (argv as main received it).
void KeepProgramArguments(char** argv);

// Replaces this process by qhcalc-cli-qt with the same arguments, output and
// error, and the same standard input; `readInput`, when given, is what this
// process has already read of it, which the Qt program then reads instead.
// Returns only when that fails, with a message and status 1.
int HandOverToQtProgram(const std::string* readInput);
