// One compile in a fresh process, as a program compiles a text: reads the
// text from a file, then compiles it once with the allocator's defaults and no
// warm-up, and prints what the compile cost:
//
//   outcome=<class or compiles> wall_ms=.. cpu_ms=.. peak_kb=.. code_kb=.. faults=..
//
// peak_kb is the peak resident memory during the compile above the resident
// memory just before it (the kernel's high-water mark, reset before the
// compile). code_kb is the part of it that is file-backed: the program's and
// its libraries' code and constants that the compile runs or reads for the
// first time (the kernel maps them in runs of up to 64 KiB around each page
// touched). They stay mapped after the compile, so the file-backed memory
// after it less before it is that part; the rest of peak_kb (at least) is
// the compile's own storage. bench/compile_families.py runs this for every
// family and size:
//
//   bench_compile_once --families        the names of the input families
//   bench_compile_once --make NAME BYTES  a family's text, to standard output
#include "EngineErrors.h"
#include "InputFamilies.h"
#include "MDParser10.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

// A field of /proc/self/status, in KiB.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

double cpuMs(const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--families" && argc == 2) {
        for (const families::Family& family : families::All())
            std::printf("%s\n", family.name);
        return 0;
    }
    if (mode == "--make" && argc == 4) {
        for (const families::Family& family : families::All())
            if (family.name == std::string(argv[2])) {
                const std::string text = family.make(std::stoul(argv[3]));
                std::fwrite(text.data(), 1, text.size(), stdout);
                return 0;
            }
        std::fprintf(stderr, "no family %s\n", argv[2]);
        return 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_compile_once FILE | --families | --make NAME BYTES\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    // One block for the text (read at its size), so that nothing large is
    // freed before the compile and the allocator keeps its defaults.
    in.seekg(0, std::ios::end);
    std::string text(std::size_t(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), std::streamsize(text.size()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();

    TMDParser parser;
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5"; // resets the peak resident memory to the current one
    }
    const long baseKiB = statusKiB("VmRSS");
    const long fileBaseKiB = statusKiB("RssFile");
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    std::string outcome = "compiles";
    try {
        parser.SetExpression(text);
    } catch (const EngineError& error) {
        outcome = error.className();
    }
    const auto stop = std::chrono::steady_clock::now();
    getrusage(RUSAGE_SELF, &after);
    const long peakKiB = statusKiB("VmHWM");
    const long codeKiB = statusKiB("RssFile") - fileBaseKiB;
    std::printf("outcome=%s wall_ms=%.3f cpu_ms=%.3f peak_kb=%ld code_kb=%ld faults=%ld\n",
                outcome.c_str(), std::chrono::duration<double, std::milli>(stop - start).count(),
                cpuMs(after) - cpuMs(before), peakKiB - baseKiB, codeKiB,
                after.ru_minflt - before.ru_minflt);
    return 0;
}
