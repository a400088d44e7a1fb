#pragma once
// qhcalc-cli --pdf SHEET-FILE OUT.pdf [--paper A4|Letter]: the pages the full
// edition's print preview shows for a sheet (a UTF-8 text file or a .qhc
// document), written as a PDF by the same layout routine and painter, with
// no printer and no display.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Nothing when the arguments are not the --pdf command. 0 written, 1 an empty
// or damaged sheet or a PDF that cannot be written, 2 bad arguments or an
// unreadable sheet file.
std::optional<int> runPdfCommand(const std::vector<std::string>& args, std::ostream& err);
