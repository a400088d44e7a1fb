#pragma once
// The console's use of .qhc documents: converting text files to documents and
// back, and reading a document named as a sheet file.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// --to-qhc TEXT-FILE OUT.qhc and --from-qhc FILE.qhc; nothing when the
// arguments are not one of these commands. 0 done, 1 a damaged or unwritable
// document, 2 bad arguments or an unreadable text file.
std::optional<int> runDocumentCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err);

// The sheet held by a document, its lines joined by line feeds; nothing, with
// the message on `err`, for a document that cannot be read or is damaged.
std::optional<std::string> readDocumentSheet(const std::string& path, std::ostream& err);
