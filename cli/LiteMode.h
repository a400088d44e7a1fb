#pragma once
// qhcalc-cli --lite [--decimals N] [--comma] [--keep-space]: every line of the
// input is calculated as the lite edition's Calculate does (with the comma
// filter and the blanks around "=" when asked) and prints the history line the
// window would add. An empty line prints nothing; an invalid one prints nothing
// on `out` and the warning on `err`, and the run goes on.
#include "LiteCalculation.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs the lines of `in` (UTF-8, LF or CR LF). Returns 0 when no line was
// invalid, 1 otherwise.
int runLiteLines(std::istream& in, std::ostream& out, std::ostream& err, int decimals,
                 const LiteTextOptions& options);

// The command: nothing when `args` hold no "--lite"; else the exit status (2
// for bad arguments).
std::optional<int> runLiteCommand(const std::vector<std::string>& args, std::istream& in,
                                  std::ostream& out, std::ostream& err);
