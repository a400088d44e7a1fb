#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Calculates each sheet (UTF-8, or GB18030 when not valid UTF-8) as the full
// edition's Calculate does and prints the result field's text; an invalid
// sheet prints the warning on `err`.
// Returns 0 when every sheet was valid, 1 otherwise.
int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err);
