#include "LargeInput.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#define QH_HEAP_CONTROLS 1
#endif

#if defined(QH_HEAP_CONTROLS)
namespace {

// A smaller input's storage: the heap grown once and its pages filled in by
// one call, instead of a fault at the first touch of each page.
void prefaultHeap(std::size_t bytes) {
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kWorthIt = 64 * kPage;
    if (bytes < kWorthIt)
        return;
    if (mallopt(M_MMAP_THRESHOLD, int(2 * bytes)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, int(2 * bytes)) == 0)
        return;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (at + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (at + bytes) & ~(kPage - 1);
#if defined(MADV_POPULATE_WRITE)
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
    std::free(block); // joins the heap's top, which the trim threshold keeps
}

} // namespace
#endif

void PrepareHeapForInput(std::size_t inputBytes) {
#if defined(QH_HEAP_CONTROLS)
    constexpr std::size_t kSmallInput = 64 * 1024;
    constexpr std::size_t kHeapPerInputByte = 48; // a sheet's compile uses about 37
    constexpr std::size_t kMostHeap = std::size_t(1) << 30;
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    // Blocks below the C library's largest mmap threshold (32 MiB), so that
    // they come from the heap and go back to it when freed.
    constexpr std::size_t kBlock = std::size_t(16) << 20;
    if (inputBytes < kSmallInput) {
        prefaultHeap(inputBytes * kHeapPerInputByte);
        return;
    }
    const std::size_t heap = std::min(inputBytes * kHeapPerInputByte, kMostHeap);
    if (mallopt(M_MMAP_THRESHOLD, int(2 * kBlock)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, int(heap + kBlock)) == 0)
        return;
    void* blocks[kMostHeap / kBlock];
    std::size_t count = 0;
    for (std::size_t grown = 0; grown < heap; grown += kBlock) {
        void* block = std::malloc(kBlock);
        if (!block)
            break;
        blocks[count++] = block;
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t begin = (at + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t end = (at + kBlock) & ~(kHugePage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    // Freed in reverse, they join the heap's top, which the trim threshold keeps.
    while (count > 0)
        std::free(blocks[--count]);
#else
    (void)inputBytes;
#endif
}
