#pragma once
// Open-addressing cache of recogniser outcomes keyed by a text range.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace qhengine {

class RangeMemo {
  public:
    struct Entry {
        std::uint64_t key = 0;     // 0: empty slot (ranges are stored as key + 1)
        std::uint32_t states = 0;  // 2 bits per recogniser: 0 unknown, 1 no, 2 yes
        std::int32_t stripped = 0; // IsValidTerm's output: the range less as many
                                   // characters (brackets) at either end
    };
    static_assert(sizeof(Entry) == 16);

    RangeMemo() { rehash(64); }

    Entry& at(std::int32_t begin, std::int32_t end) {
        const std::uint64_t key =
            ((std::uint64_t(std::uint32_t(begin)) << 32) | std::uint32_t(end)) + 1;
        if ((used_ + 1) * 4 > size_ * 3) // at most three quarters full
            rehash(size_ * 2);
        return slotFor(key);
    }

    // The range's entry when it has one, without making one.
    const Entry* find(std::int32_t begin, std::int32_t end) const {
        const std::uint64_t key =
            ((std::uint64_t(std::uint32_t(begin)) << 32) | std::uint32_t(end)) + 1;
        const std::size_t mask = size_ - 1;
        for (std::size_t i = std::size_t(mix(key)) & mask; slots_[i].key != 0; i = (i + 1) & mask)
            if (slots_[i].key == key)
                return &slots_[i];
        return nullptr;
    }

    // Room for `entries` ranges. The slots come zeroed from the system, so a
    // slot's page costs memory only once an entry is written there.
    void reserve(std::size_t entries) {
        std::size_t size = size_;
        while (entries * 4 > size * 3)
            size *= 2;
        if (size > size_)
            rehash(size);
    }

    static int state(const Entry& e, int id) { return int((e.states >> (2 * id)) & 3u); }
    static void setState(Entry& e, int id, bool yes) {
        e.states = (e.states & ~(3u << (2 * id))) | ((yes ? 2u : 1u) << (2 * id));
    }

  private:
    // The finaliser of splitmix64: every key bit reaches every slot bit.
    static std::uint64_t mix(std::uint64_t x) {
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    Entry& slotFor(std::uint64_t key) {
        const std::size_t mask = size_ - 1;
        std::size_t i = std::size_t(mix(key)) & mask;
        while (slots_[i].key != 0 && slots_[i].key != key)
            i = (i + 1) & mask;
        if (slots_[i].key == 0) {
            slots_[i].key = key;
            ++used_;
        }
        return slots_[i];
    }

    void rehash(std::size_t size) {
        Slots old(static_cast<Entry*>(std::calloc(size, sizeof(Entry))));
        if (!old)
            throw std::bad_alloc();
        old.swap(slots_);
        const std::size_t oldSize = std::exchange(size_, size);
        used_ = 0;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].key != 0)
                slotFor(old[i].key) = old[i];
    }

    struct Free {
        void operator()(Entry* p) const { std::free(p); }
    };
    using Slots = std::unique_ptr<Entry[], Free>;
    Slots slots_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

} // namespace qhengine
