#pragma once
// How qhcalc-cli, which links no Qt, starts the program that runs the commands
// needing Qt: qhcalc-cli-qt, beside it in the build folder, or in
// libexec/qhcalc/ of the installation (found from the program's own path).

// Keeps the arguments to hand over (argv as main received it).
void KeepProgramArguments(char** argv);

// Replaces this process by qhcalc-cli-qt with the same arguments, standard
// input, output and error; returns only when that fails, with a message and
// status 1.
int HandOverToQtProgram();
