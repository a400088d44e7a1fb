#include "QtProgram.h"

#include "ExitStatus.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kQtProgram = "qhcalc-cli-qt";
char** keptArguments = nullptr;

// The folder of the running program, with a final "/".
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string self(path, std::size_t(length));
    return self.substr(0, self.rfind('/') + 1);
}

} // namespace

void KeepProgramArguments(char** argv) {
    keptArguments = argv;
}

int HandOverToQtProgram() {
    const std::string folder = ownFolder();
    const std::string candidates[] = {folder + kQtProgram,
                                      folder + QHCALC_QT_PROGRAM_FROM_BIN + "/" + kQtProgram};
    int reason = ENOENT;
    for (const std::string& path : candidates) {
        if (access(path.c_str(), X_OK) != 0)
            continue;
        execv(path.c_str(), keptArguments);
        reason = errno;
    }
    std::fprintf(stderr, "qhcalc-cli: cannot start %s: %s\n", kQtProgram, std::strerror(reason));
    return StatusCode(ExitStatus::Failed);
}
