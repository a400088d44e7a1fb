#include "InputFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

InputText failed(const std::string& name, const std::string& reason) {
    return {{}, "cannot read " + name + ": " + reason};
}

// Reads up to one byte beyond the limit, in pieces.
InputText readBounded(std::istream& in, const std::string& name) {
    InputText input;
    constexpr std::size_t kPiece = 1 << 16;
    while (in && std::int64_t(input.text.size()) <= kMaxInputBytes) {
        const std::size_t before = input.text.size();
        const std::size_t want =
            std::min<std::size_t>(kPiece, std::size_t(kMaxInputBytes) + 1 - before);
        input.text.resize(before + want);
        in.read(input.text.data() + before, std::streamsize(want));
        input.text.resize(before + std::size_t(in.gcount()));
    }
    if (std::int64_t(input.text.size()) > kMaxInputBytes)
        return failed(name, std::string(kInputTooLarge));
    if (in.bad())
        return failed(name, std::strerror(errno));
    return input;
}

} // namespace

InputText readInputFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return failed(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return failed(path, std::strerror(EISDIR));
    if (S_ISREG(info.st_mode) && info.st_size > kMaxInputBytes)
        return failed(path, std::string(kInputTooLarge));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failed(path, std::strerror(errno));
    return readBounded(in, path);
}

InputText readStandardInput(std::istream& in) {
    return readBounded(in, "standard input");
}

bool isDocumentFile(const std::string& path) {
    constexpr std::string_view kExtension = ".qhc";
    if (path.size() < kExtension.size())
        return false;
    return std::equal(
        kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
