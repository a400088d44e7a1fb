#include "ShapeFilter.h"

namespace {

// A sign right after one of these may belong to a literal or a negation:
// after an operator or an exponent's E, and after a minus (a negated power of
// a negative literal, -(-4)^A written --4^A; a literal +4 after a minus).
bool signPredecessor(char c) {
    return c == '*' || c == '/' || c == '^' || c == 'V' || c == 'D' || c == 'E' || c == '-';
}

} // namespace

ShapeFilter::ShapeFilter(std::string_view text, const std::vector<std::int32_t>& depth,
                         RecognizerSet addBit, RecognizerSet subtractBit, RecognizerSet multiplyBit,
                         RecognizerSet quotientBits)
    : enabled_(true), add_(addBit), subtract_(subtractBit), multiply_(multiplyBit),
      quotients_(quotientBits), size_(std::int32_t(text.size())) {
    const std::int32_t n = size_;
    auto tokenAt = [&](std::int32_t i) -> int {
        const char c = text[std::size_t(i)];
        const char before = i > 0 ? text[std::size_t(i) - 1] : '\0';
        if (c == '+' && i > 0 && !signPredecessor(before))
            return kPlus;
        if (c == '-' && i > 0 && !signPredecessor(before))
            return kMinus;
        if (c == '*')
            return kStar;
        if (c == '/')
            return kSlash;
        if (text.substr(std::size_t(i), 3) == "DIV")
            return kDiv;
        if (text.substr(std::size_t(i), 3) == "MOD")
            return kMod;
        return -1;
    };
    std::vector<std::int32_t> seen(2 * std::size_t(n) + 1);
    auto slot = [&](std::int32_t i) { return std::size_t(depth[std::size_t(i)] + n); };
    for (int k = 0; k < kTokenCount; ++k) {
        next_[k].assign(std::size_t(n) + 1, n);
        previous_[k].assign(std::size_t(n) + 1, -1);
    }
    std::vector<int> tokens(std::size_t(n) + 1, -1);
    for (std::int32_t i = 0; i < n; ++i)
        tokens[std::size_t(i)] = tokenAt(i);
    for (int k = 0; k < kTokenCount; ++k) {
        std::fill(seen.begin(), seen.end(), n);
        for (std::int32_t i = n - 1; i >= 0; --i) {
            next_[k][std::size_t(i)] = seen[slot(i)];
            if (tokens[std::size_t(i)] == k)
                seen[slot(i)] = i;
        }
        std::fill(seen.begin(), seen.end(), -1);
        for (std::int32_t i = 0; i <= n; ++i) {
            previous_[k][std::size_t(i)] = seen[slot(i)];
            if (i < n && tokens[std::size_t(i)] == k)
                seen[slot(i)] = i;
        }
    }
}

bool ShapeFilter::forbidden(RecognizerSet allowed, Token token) const {
    switch (token) {
    case kPlus:
        return !(allowed & add_);
    case kMinus:
        return !(allowed & (add_ | subtract_));
    case kStar:
        return !(allowed & (add_ | subtract_ | multiply_));
    default:
        return !(allowed & (add_ | subtract_ | multiply_ | quotients_));
    }
}

bool ShapeFilter::rejects(RecognizerSet allowed, std::int32_t begin, std::int32_t end) const {
    if (!enabled_)
        return false;
    for (int k = 0; k < kTokenCount; ++k)
        if (forbidden(allowed, Token(k)) && next_[k][std::size_t(begin)] < end)
            return true;
    return false;
}

std::int32_t ShapeFilter::firstUsefulSplit(RecognizerSet allowed, std::int32_t begin,
                                           std::int32_t end, std::int32_t tokenLength) const {
    if (!enabled_)
        return begin;
    // Only occurrences at the range's own depth can split it; the right part
    // must not hold a forbidden token after its first character.
    std::int32_t start = begin;
    for (int k = 0; k < kTokenCount; ++k)
        if (forbidden(allowed, Token(k))) {
            const std::int32_t last = previous_[k][std::size_t(end)];
            if (last > begin)
                start = std::max(start, last - tokenLength);
        }
    return start;
}
