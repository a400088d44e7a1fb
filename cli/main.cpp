// qhcalc-cli: the calculator for scripts. Every command form is listed in
// ConsoleOptions.cpp (`qhcalc-cli --help`); this program links no Qt and runs
// the sheet, --raw and long-number commands itself (see ConsoleRun.h).
#include "ConsoleRun.h"
#include "QtProgram.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    KeepProgramArguments(argv);
    return RunConsole(std::vector<std::string>(argv + 1, argv + argc), nullptr,
                      HandOverToQtProgram);
}
