/*
 * Keeps its entries ordered by compareNoCase at all times: add inserts each new name at its lower
 * bound, and find and contains look up that same bound, so every search is a binary search over
 * the one sorted vector. The policy given at construction decides whether a name that differs only
 * in ASCII case from a stored one is dropped or raises.
 */
#pragma once
// A sorted table of names, searched by binary search without regard to ASCII case;
// each name carries one object (a cell or a routine).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qhengine {

namespace detail {
inline char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Upper-cases ASCII letters only and compares the bytes as unsigned, so other bytes order by their
// raw value; on a common prefix the shorter name sorts first, e.g. "ab" against "ABC" gives -1.
inline int compareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(asciiUpper(a[i]));
        const unsigned char y = static_cast<unsigned char>(asciiUpper(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace detail

enum class DuplicateNames { Ignore, Error };

template <class T> class NameTable {
  public:
    explicit NameTable(DuplicateNames duplicates) : duplicates_(duplicates) {}

    void add(std::string name, T object) {
        auto at = lowerBound(name);
        // A duplicate under the case-blind comparison: Ignore keeps the stored name and object and
        // drops the new ones.
        if (at != entries_.end() && detail::compareNoCase(at->first, name) == 0) {
            if (duplicates_ == DuplicateNames::Error)
                throw std::invalid_argument("String list does not allow duplicates");
            return;
        }
        entries_.insert(at, {std::move(name), std::move(object)});
    }

    const T* find(std::string_view name) const {
        auto at = const_cast<NameTable*>(this)->lowerBound(name);
        if (at != entries_.end() && detail::compareNoCase(at->first, name) == 0)
            return &at->second;
        return nullptr;
    }

    bool contains(std::string_view name) const { return find(name) != nullptr; }
    const std::vector<std::pair<std::string, T>>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

  private:
    typename std::vector<std::pair<std::string, T>>::iterator lowerBound(std::string_view name) {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
                                [](const auto& entry, std::string_view key) {
                                    return detail::compareNoCase(entry.first, key) < 0;
                                });
    }

    DuplicateNames duplicates_;
    std::vector<std::pair<std::string, T>> entries_;
};

} // namespace qhengine
