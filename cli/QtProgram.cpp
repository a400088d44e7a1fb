/*
 * Hands the run to the Qt program by replacing this process with it. KeepProgramArguments must run
 * first with main's argv, since HandOverToQtProgram passes exactly those arguments to execv. Input
 * already read by this process is written to an in-memory file that becomes descriptor 0, so the
 * new program reads it from the start.
 */
#include "QtProgram.h"

#include "ExitStatus.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr const char* kQtProgram = "qhcalc-cli-qt";
char** keptArguments = nullptr;

// The folder of the running program, with a final "/".
std::string ownFolder() {
    char path[PATH_MAX];
    // One byte is held back so the buffer is never filled. readlink writes no terminator, so only
    // the returned length bounds the text.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string self(path, std::size_t(length));
    // For /usr/bin/qhcalc-cli this keeps /usr/bin/. With no slash, npos + 1 is 0 and the folder is
    // empty, so the candidates become paths relative to the working folder.
    return self.substr(0, self.rfind('/') + 1);
}

// Makes `text` the standard input, from a file in memory.
bool replaceStandardInput(const std::string& text) {
    const int file = memfd_create("qhcalc-cli standard input", MFD_CLOEXEC);
    if (file < 0)
        return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t done = write(file, text.data() + written, text.size() - written);
        // An interrupted write is retried. Any other failure, or a write of nothing, ends the
        // loop, and the size check below then refuses.
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            break;
        written += std::size_t(done);
    }
    // dup2 leaves the close-on-exec mark off the standard input.
    const bool replaced =
        written == text.size() && lseek(file, 0, SEEK_SET) == 0 && dup2(file, 0) == 0;
    // errno is saved around close, so the caller's message names the failing step's reason, not
    // close's.
    const int reason = errno;
    close(file);
    errno = reason;
    return replaced;
}

} // namespace

void KeepProgramArguments(char** argv) {
    keptArguments = argv;
}

int HandOverToQtProgram(const std::string* readInput) {
    if (readInput && !replaceStandardInput(*readInput)) {
        std::fprintf(stderr, "qhcalc-cli: cannot hand the standard input to %s: %s\n", kQtProgram,
                     std::strerror(errno));
        return StatusCode(ExitStatus::Failed);
    }
    const std::string folder = ownFolder();
    const std::string candidates[] = {folder + kQtProgram,
                                      folder + QHCALC_QT_PROGRAM_FROM_BIN + "/" + kQtProgram};
    int reason = ENOENT;
    // The build-folder path is tried before the installed one. execv returns only on failure, so
    // the loop moves on; the reported reason is the last failed execv's, or ENOENT when no
    // candidate was executable.
    for (const std::string& path : candidates) {
        if (access(path.c_str(), X_OK) != 0)
            continue;
        execv(path.c_str(), keptArguments);
        reason = errno;
    }
    std::fprintf(stderr, "qhcalc-cli: cannot start %s: %s\n", kQtProgram, std::strerror(reason));
    return StatusCode(ExitStatus::Failed);
}
