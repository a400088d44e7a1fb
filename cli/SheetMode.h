#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "SheetValue.h"

// Calculates each sheet (UTF-8, or GB18030 when not valid UTF-8) as the full
// edition's Calculate does: whether it is valid and the result field's text.
std::vector<qhsheet::SheetOutcome> calculateSheets(const std::vector<std::string>& sheets,
                                                   int decimals);

// The same printed: a line of the result field's text for each sheet on `out`,
// the warning of an invalid one on `err` after its line (with `out` flushed
// first, so that the two stay in order on one terminal or file).
// Returns 0 when every sheet was valid, 1 otherwise.
int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err);
// The same through the C library's stdout and stderr (see ConsoleStreams.h).
int runSheetsOnStandardOutput(const std::vector<std::string>& sheets, int decimals);
