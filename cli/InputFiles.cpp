/*
 * Reads files and standard input up to kMaxInputBytes, giving either the text or a message of the
 * form "cannot read NAME: REASON". A file is read with open, fstat and read, while standard input
 * is read from an istream in 64 KiB pieces. The remaining functions give a regular file's size for
 * estimates and test a path for the .qhc extension.
 */
#include "InputFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

InputText failed(const std::string& name, const std::string& reason) {
    return {{}, "cannot read " + name + ": " + reason};
}

// Reads up to one byte beyond the limit, in pieces.
InputText readBounded(std::istream& in, const std::string& name) {
    InputText input;
    constexpr std::size_t kPiece = 1 << 16;
    // The loop runs while the text is at most the limit, so one byte past it marks the input as
    // too large. want never reaches beyond limit + 1; for example, at exactly the limit, want is
    // 1.
    while (in && std::int64_t(input.text.size()) <= kMaxInputBytes) {
        const std::size_t before = input.text.size();
        const std::size_t want =
            std::min<std::size_t>(kPiece, std::size_t(kMaxInputBytes) + 1 - before);
        input.text.resize(before + want);
        in.read(input.text.data() + before, std::streamsize(want));
        // Trimming to gcount drops the unfilled tail of the last piece at end of input.
        input.text.resize(before + std::size_t(in.gcount()));
    }
    if (std::int64_t(input.text.size()) > kMaxInputBytes)
        return failed(name, std::string(kInputTooLarge));
    // End of input also sets failbit, which stops the loop, but only badbit counts as a read
    // error.
    if (in.bad())
        return failed(name, std::strerror(errno));
    return input;
}

} // namespace

InputText readInputFile(const std::string& path) {
    // Read with the system's calls: a regular file in one piece of its size.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return failed(path, std::strerror(errno));
    struct stat info {};
    InputText input;
    if (::fstat(file, &info) != 0) {
        input = failed(path, std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
        input = failed(path, std::strerror(EISDIR));
    } else if (S_ISREG(info.st_mode) && info.st_size > kMaxInputBytes) {
        input = failed(path, std::string(kInputTooLarge));
    } else {
        // One byte more than the file holds finds a file that grew meanwhile.
        std::size_t size = S_ISREG(info.st_mode) ? std::size_t(info.st_size) + 1 : 1 << 16;
        std::size_t kept = 0;
        input.text.resize(size);
        for (;;) {
            const ssize_t got = ::read(file, input.text.data() + kept, size - kept);
            // A read interrupted by a signal is retried.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                input = failed(path, std::strerror(errno));
                break;
            }
            if (got == 0)
                break;
            kept += std::size_t(got);
            // This catches a pipe or a growing file that passes the limit.
            if (std::int64_t(kept) > kMaxInputBytes) {
                input = failed(path, std::string(kInputTooLarge));
                break;
            }
            // A full buffer means there may be more to read. For a regular file, whose buffer had
            // one spare byte, this means the file grew.
            if (kept == size) {
                size = std::min<std::size_t>(2 * size, std::size_t(kMaxInputBytes) + 1);
                input.text.resize(size);
            }
        }
        // On failure the text came from failed() and is empty, so only success needs trimming.
        if (input.ok())
            input.text.resize(kept);
    }
    ::close(file);
    return input;
}

std::size_t regularFileSize(const std::string& path) {
    struct stat info {};
    // A missing, non-regular or oversized file gives 0, so it adds nothing to a size estimate.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxInputBytes)
        return 0;
    return std::size_t(info.st_size);
}

InputText readStandardInput(std::istream& in) {
    return readBounded(in, "standard input");
}

bool isDocumentFile(const std::string& path) {
    constexpr std::string_view kExtension = ".qhc";
    if (path.size() < kExtension.size())
        return false;
    // Only the path's letters are lowered, so "A.QHC" and "b.QhC" both match.
    return std::equal(
        kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
