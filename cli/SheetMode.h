#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Calculates each sheet (UTF-8, or GB18030 when not valid UTF-8) as the full
// edition's Calculate does: a line of the result field's text for each in
// `output`, the warning of each invalid sheet in `errors`.
struct SheetRun {
    int status = 0; // 0 when every sheet was valid, 1 otherwise
    std::string output;
    std::string errors;
};
SheetRun calculateSheets(const std::vector<std::string>& sheets, int decimals);

// The same printed on `out` and `err`; returns the status.
int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err);
