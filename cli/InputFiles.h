#pragma once
// The console's whole inputs: a sheet file, the text file of --to-qhc, or
// standard input. Each may hold at most kMaxInputBytes (the document limit);
// a larger one is refused before it is read whole: a regular file by its
// size, a pipe or a device after one byte beyond the limit. A folder is
// refused at once.
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

inline constexpr std::int64_t kMaxInputBytes = std::int64_t(8) << 20;
// The reason given for a larger input: SizeLimitText(kMaxInputBytes) of
// common/WholeFile.h, which a test compares.
inline constexpr std::string_view kInputTooLarge = "larger than 8 MiB";

struct InputText {
    std::string text;
    std::string error; // "cannot read NAME: reason"; empty when read
    bool ok() const { return error.empty(); }
};

InputText readInputFile(const std::string& path);
// The size of a regular file of at most kMaxInputBytes; 0 for anything else.
std::size_t regularFileSize(const std::string& path);
InputText readStandardInput(std::istream& in);

// Whether a sheet file is a document (".qhc" in any letter case).
bool isDocumentFile(const std::string& path);
