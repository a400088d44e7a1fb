#pragma once
// qhcalc-cli --lite [--decimals N] [--comma] [--keep-space]: every line of the
// input is calculated as the lite edition's Calculate does (with the comma
// filter and the blanks around "=" when asked). Each input line gives exactly
// one output line, so that output and input stay in step: the history line the
// window would add; an empty line for a line with nothing to calculate; for an
// invalid line the typed expression, "=" (or " = ") and kInvalidLineMarker,
// with the warning on `err` naming the line's number and text. The run goes on.
#include "LiteCalculation.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Stands in place of the result on the output line of an invalid input line.
inline constexpr const char* kInvalidLineMarker = "ERROR";

// Runs the lines of `in` (LF or CR LF; UTF-8, or GB18030 for a line that is not
// valid UTF-8). Returns 0 when no line was invalid, 1 otherwise.
int runLiteLines(std::istream& in, std::ostream& out, std::ostream& err, int decimals,
                 const LiteTextOptions& options);

// The command: nothing when `args` hold no "--lite"; else the exit status (2
// for bad arguments).
std::optional<int> runLiteCommand(const std::vector<std::string>& args, std::istream& in,
                                  std::ostream& out, std::ostream& err);
