#pragma once
// The order of an operation list, one for both builders (the one-pass reader
// and the recognisers' ListBuilder): the operations of the table's deepest
// level first, each level from left to right, each operation's Next the one
// after it. A text that is one operand (a variable or a literal) makes a list
// of one placeholder that reads that cell and leaves its value there.
#include "OperationList.h"

#include <cstddef>
#include <vector>

namespace qhengine {

class LevelLayout {
  public:
    // Room for counting the levels 1 to `levels` without growing on the way.
    void reserve(std::size_t levels) { next_.reserve(levels + 1); }
    // Counting: `n` more operations at `level` (1 and up); the level's count.
    std::size_t count(int level, std::size_t n = 1) {
        if (std::size_t(level) >= next_.size())
            next_.resize(std::size_t(level) + 1, 0);
        return next_[std::size_t(level)] += n;
    }
    // Ends the counting: the operations in all; then place() gives each
    // operation its index, level by level in the order they are placed.
    std::size_t finishCounting() {
        std::size_t total = 0;
        for (std::size_t level = next_.size(); level-- > 1;) {
            const std::size_t count = next_[level];
            next_[level] = total;
            total += count;
        }
        return total;
    }
    std::size_t place(int level) { return next_[std::size_t(level)]++; }
    void clear() { next_.clear(); }

  private:
    std::vector<std::size_t> next_; // by level: its count, then its next index
};

// Chains the operations in their order.
inline void LinkInOrder(std::vector<OperationRecord>& ops) {
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        ops[i].Next = &ops[i + 1];
}

// The list of a text that is one operand.
inline void LinkPlaceholder(OperationList& list, ValueCell* operand) {
    OperationRecord placeholder;
    placeholder.Operand1 = operand;
    placeholder.ResultCell = operand;
    list.mutableOperations().push_back(placeholder);
}

} // namespace qhengine
