#include "ShapeFilter.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qhengine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A sign at i > 0 may belong to a literal or a negation: after an operator, after
// an exponent's E that a digit follows, and after a minus (a negated power of a
// negative literal, -(-4)^A written --4^A; a literal +4 after a minus). A D or V
// counts only as the end of MOD or DIV: after the variable D, or after an E that
// no digit follows (the variable E), a sign can only be a binary operator.
bool signPosition(std::string_view text, std::size_t i) {
    const char before = text[i - 1];
    switch (before) {
    case '*':
    case '/':
    case '^':
    case '-':
        return true;
    case 'E':
        return i + 1 < text.size() && isDigit(text[i + 1]);
    case 'D':
        return i >= 3 && text.substr(i - 3, 3) == "MOD";
    case 'V':
        return i >= 3 && text.substr(i - 3, 3) == "DIV";
    default:
        return false;
    }
}

// See ShapeFilter::tokenAt (inlined into the filter's scans of the text).
inline int looseToken(std::string_view text, std::int32_t i, bool commaIsOperator) {
    switch (text[std::size_t(i)]) {
    case '+':
        return i > 0 && !signPosition(text, std::size_t(i)) ? ShapeFilter::kPlus : -1;
    case '-':
        return i > 0 && !signPosition(text, std::size_t(i)) ? ShapeFilter::kMinus : -1;
    case ',':
        return commaIsOperator ? ShapeFilter::kComma : -1;
    case '*':
        return ShapeFilter::kStar;
    case '/':
        return ShapeFilter::kSlash;
    case 'D':
        return text.substr(std::size_t(i), 3) == "DIV" ? ShapeFilter::kDiv : -1;
    case 'M':
        return text.substr(std::size_t(i), 3) == "MOD" ? ShapeFilter::kMod : -1;
    default:
        return -1;
    }
}

} // namespace

int ShapeFilter::tokenAt(std::string_view text, std::int32_t i, bool commaIsOperator) {
    return looseToken(text, i, commaIsOperator);
}

ShapeFilter::ShapeFilter(std::string_view text, const std::vector<std::int32_t>& depth,
                         RecognizerSet addBit, RecognizerSet subtractBit, RecognizerSet multiplyBit,
                         RecognizerSet quotientBits, bool commaIsOperator, const HeldKeys& held,
                         const HeldKeys& extra)
    : enabled_(true), add_(addBit), subtract_(subtractBit), multiply_(multiplyBit),
      quotients_(quotientBits), size_(std::int32_t(text.size())) {
    const std::int32_t n = size_;
    depth_ = depth.data();
    // Only the tokens whose keys the caller does not hold.
    auto ownToken = [&](std::int32_t i) {
        const int token = looseToken(text, i, commaIsOperator);
        return token >= 0 && !held[std::size_t(token)] ? token : -1;
    };
    const bool allHeld = std::all_of(held.begin(), held.end(), [](auto* keys) { return keys; });
    std::array<std::size_t, kTokenCount> counts{};
    for (std::int32_t i = 0; i < n && !allHeld; ++i)
        if (const int token = ownToken(i); token >= 0)
            ++counts[std::size_t(token)];
    for (int k = 0; k < kTokenCount; ++k)
        occurrences_[std::size_t(k)].reserve(counts[std::size_t(k)]);
    for (std::int32_t i = 0; i < n && !allHeld; ++i)
        if (const int token = ownToken(i); token >= 0)
            occurrences_[std::size_t(token)].push_back(key(depth[std::size_t(i)], i));
    for (std::size_t k = 0; k < kTokenCount; ++k) {
        std::vector<std::uint64_t>& keys = occurrences_[k];
        if (!std::is_sorted(keys.begin(), keys.end())) // a text at one depth is
            std::sort(keys.begin(), keys.end());       // in order already
        keys_[k] = held[k] ? std::span<const std::uint64_t>(*held[k])
                           : std::span<const std::uint64_t>(keys);
        if (held[k] && extra[k])
            extraKeys_[k] = *extra[k];
    }
}

std::uint64_t ShapeFilter::key(std::int32_t depth, std::int32_t position) {
    return (std::uint64_t(std::int64_t(depth) + (std::int64_t(1) << 31)) << 32) |
           std::uint32_t(position);
}

namespace {

// The position of the first key from `from` on at from's depth, or `none`.
std::int32_t firstAtDepth(std::span<const std::uint64_t> keys, std::uint64_t from,
                          std::int32_t none) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), from);
    return at != keys.end() && (*at >> 32) == (from >> 32) ? std::int32_t(std::uint32_t(*at))
                                                           : none;
}

// The position of the last key before `before` at its depth, or -1.
std::int32_t lastAtDepth(std::span<const std::uint64_t> keys, std::uint64_t before) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), before);
    return at != keys.begin() && (*(at - 1) >> 32) == (before >> 32)
               ? std::int32_t(std::uint32_t(*(at - 1)))
               : -1;
}

} // namespace

std::int32_t ShapeFilter::nextAt(int token, std::int32_t i) const {
    const std::uint64_t from = key(depth_[i], i + 1);
    const std::int32_t next = firstAtDepth(keys_[std::size_t(token)], from, size_);
    const std::span<const std::uint64_t> extra = extraKeys_[std::size_t(token)];
    return extra.empty() ? next : std::min(next, firstAtDepth(extra, from, size_));
}

std::int32_t ShapeFilter::previousAt(int token, std::int32_t i) const {
    const std::uint64_t before = key(depth_[i], i);
    const std::int32_t previous = lastAtDepth(keys_[std::size_t(token)], before);
    const std::span<const std::uint64_t> extra = extraKeys_[std::size_t(token)];
    return extra.empty() ? previous : std::max(previous, lastAtDepth(extra, before));
}

bool ShapeFilter::forbidden(RecognizerSet allowed, Token token) const {
    switch (token) {
    case kPlus:
        return !(allowed & add_);
    case kMinus:
        return !(allowed & (add_ | subtract_));
    case kStar:
        return !(allowed & (add_ | subtract_ | multiply_));
    case kComma:
        return true;
    default:
        return !(allowed & (add_ | subtract_ | multiply_ | quotients_));
    }
}

bool ShapeFilter::rejects(RecognizerSet allowed, std::int32_t begin, std::int32_t end) const {
    if (!enabled_)
        return false;
    for (int k = 0; k < kTokenCount; ++k)
        if (forbidden(allowed, Token(k)) && nextAt(k, begin) < end)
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
            const std::int32_t last = previousAt(k, end);
            if (last > begin)
                start = std::max(start, last - tokenLength);
        }
    return start;
}

std::int32_t ShapeFilter::firstForbidden(RecognizerSet allowed, std::int32_t begin) const {
    if (!enabled_)
        return std::numeric_limits<std::int32_t>::max();
    std::int32_t first = size_;
    for (int k = 0; k < kTokenCount; ++k)
        if (forbidden(allowed, Token(k)))
            first = std::min(first, nextAt(k, begin));
    return first;
}

} // namespace qhengine
