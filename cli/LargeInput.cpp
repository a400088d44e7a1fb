#include "LargeInput.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define QH_HEAP_CONTROLS 1
#endif

#if defined(QH_HEAP_CONTROLS)
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Heap written per byte of input: a sheet of numbers about 40 while it is
// compiled and calculated; an expression's compile 25 to 35 for long chains of
// operators, 45 for function calls, far less for a few kinds of text (deep
// brackets). The heap gets room to spare (room never touched costs nothing);
// pages filled in ahead, and huge pages once touched, count in the process's
// memory whether they are used or not.
constexpr std::size_t kRoomPerInputByte = 96;
constexpr std::size_t kMostHeap = std::size_t(1) << 30;
// A sheet: about what it uses filled in, or for a larger one the whole room on
// huge pages (the last one touched counts whole, however little of it is used).
constexpr std::size_t kSheetHeapPerInputByte = 48;
// Below this much heap, filling in the pages by one call costs less than the
// first huge page (zeroing 2 MiB).
constexpr std::size_t kSmallHeap = std::size_t(512) << 10;
// An expression: no more ahead than nearly every text uses, the rest page by
// page as it is used. As many whole huge pages as fit in that, then pages
// filled in. A small text, where the process's own pages (the code a compile
// runs for the first time, an error's unwinding) weigh more, gets about what
// the lightest texts use filled in.
constexpr std::size_t kExpressionAheadPerInputByte = 32;
constexpr std::size_t kSmallExpressionAheadPerInputByte = 16;
// Of what an expression gets ahead, the part that the process's own pages take
// when the first compile touches them (code run for the first time, an error's
// unwinding): it counts against the same budget.
constexpr std::size_t kOwnPages = std::size_t(1) << 20;
// Filling in fewer pages than this is not worth the call.
constexpr std::size_t kLeastFilled = 16 * kPage;
// The C library's largest mmap threshold: blocks below it come from the heap
// and go back to it when freed.
constexpr int kLargestMmapThreshold = 32 << 20;
// The C library's chunk header, and the default of M_TOP_PAD.
constexpr std::size_t kChunkHeader = 2 * sizeof(std::size_t);
constexpr int kDefaultTopPad = 128 << 10;

// The heap already prepared, in bytes (the raw mode prepares again for a
// longer line).
std::size_t prepared = 0;

std::uintptr_t address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// A small heap: grown once and its pages filled in by one call, instead of a
// fault at the first touch of each page.
void fillInHeap(std::size_t bytes) {
    if (mallopt(M_MMAP_THRESHOLD, int(2 * bytes)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, int(2 * bytes)) == 0)
        return;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const std::uintptr_t begin = (address(block) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (address(block) + bytes) & ~(kPage - 1);
#if defined(MADV_POPULATE_WRITE)
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
    std::free(block); // joins the heap's top, which the trim threshold keeps
}

// A large heap: the heap's end moved up by `bytes` in one step, the first
// `hugeBytes` (whole huge pages) of the new stretch marked for huge pages and
// the pages after them filled in up to `aheadBytes`. The stretch starts at a
// huge-page boundary: a block that is never freed, and never touched, fills the
// heap up to it, so that the heap's next blocks start on a fresh huge page. A
// huge page then comes at the first touch of each 2 MiB actually used: one
// fault and the zeroing of what is used, instead of a fault per 4 KiB.
void growOnHugePages(std::size_t bytes, std::size_t hugeBytes, std::size_t aheadBytes) {
    if (mallopt(M_MMAP_THRESHOLD, kLargestMmapThreshold) == 0 ||
        mallopt(M_TRIM_THRESHOLD, int(std::min(2 * bytes, kMostHeap))) == 0)
        return;
    // The heap's free top ends at the program break.
    const std::uintptr_t top = address(sbrk(0)) - mallinfo2().keepcost;
    // The filler's chunk ends where the next chunk's header sits, just below
    // the boundary, so that the header's write touches no page above it.
    const std::uintptr_t boundary =
        (address(sbrk(0)) + kChunkHeader + kPage + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t fillerChunk = boundary - kChunkHeader - top;
    // A chunk holds its request and one word, in steps of two words.
    const std::size_t fillerRequest = fillerChunk - sizeof(std::size_t);
    // Larger than the free top: the heap grows, by the filler and the pad.
    mallopt(M_TOP_PAD, int(bytes));
    void* filler = std::malloc(fillerRequest);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    if (!filler)
        return;
    if (address(filler) != top + kChunkHeader) {
        std::free(filler); // not from the top: the heap stays as it was
        return;
    }
    const std::uintptr_t heapEnd = address(sbrk(0));
    const std::uintptr_t hugeEnd = std::min(heapEnd & ~(kHugePage - 1), boundary + hugeBytes);
    if (hugeEnd > boundary)
        madvise(reinterpret_cast<void*>(boundary), hugeEnd - boundary, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    const std::uintptr_t aheadEnd = std::min(heapEnd, boundary + aheadBytes) & ~(kPage - 1);
    if (aheadEnd > hugeEnd)
        madvise(reinterpret_cast<void*>(hugeEnd), aheadEnd - hugeEnd, MADV_POPULATE_WRITE);
#endif
}

} // namespace
#endif

void PrepareHeapForInput(std::size_t inputBytes, InputKind kind) {
#if defined(QH_HEAP_CONTROLS)
    const std::size_t room = std::min(inputBytes * kRoomPerInputByte, kMostHeap);
    if (room <= prepared)
        return;
    prepared = room;
    if (kind == InputKind::Sheet) {
        const std::size_t heap = std::min(inputBytes * kSheetHeapPerInputByte, kMostHeap);
        if (heap >= kSmallHeap)
            growOnHugePages(room, room, 0);
        else if (heap >= kLeastFilled)
            fillInHeap(heap);
        return;
    }
    const std::size_t budget = std::min(inputBytes * kExpressionAheadPerInputByte, kMostHeap);
    const std::size_t ahead = budget > kOwnPages ? budget - kOwnPages : 0;
    if (ahead >= kHugePage) {
        growOnHugePages(room, ahead & ~(kHugePage - 1), ahead);
        return;
    }
    const std::size_t filled = inputBytes * kSmallExpressionAheadPerInputByte;
    if (filled >= kLeastFilled)
        fillInHeap(filled);
#else
    (void)inputBytes;
    (void)kind;
#endif
}
