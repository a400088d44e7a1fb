#pragma once
// Refuses ranges by their operators alone. A form that is neither a sum nor a
// difference, and whose operands are not either, never holds a '-' at its own
// bracket depth except as the sign of a literal or of a negation;
// likewise '+', '*', '/', DIV and MOD each appear at a form's own depth only
// when one of the forms that produce them is allowed, and no form holds a comma
// at its own depth (unless the comma is the decimal separator). A range breaking this is
// refused unchecked, and a splitter whose right operand is such a form can
// skip the occurrences whose right part would be refused.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qhengine {

using RecognizerSet = std::uint16_t;

class ShapeFilter {
  public:
    ShapeFilter() = default;
    enum Token { kPlus, kMinus, kStar, kSlash, kDiv, kMod, kComma, kTokenCount };
    // The token whose loose occurrence is at position i of `text` (an operator
    // that is not the sign of a literal or a negation), or -1.
    static int tokenAt(std::string_view text, std::int32_t i, bool commaIsOperator);
    // A token's occurrence at `position`, at bracket depth `depth`, as the
    // filter orders them: by depth, then position.
    static std::uint64_t key(std::int32_t depth, std::int32_t position);
    // Keys that the caller holds already, by token: when `held[t]` is set, it
    // and `extra[t]` (which must then be set too) are together exactly the keys
    // of token t's loose occurrences, each ordered, and stay in place for as
    // long as the filter; the filter reads them there instead of storing its own.
    using HeldKeys = std::array<const std::vector<std::uint64_t>*, kTokenCount>;

    // `depth` holds the bracket sum before each position of `text` (size + 1 entries)
    // and must outlive the filter.
    ShapeFilter(std::string_view text, const std::vector<std::int32_t>& depth, RecognizerSet addBit,
                RecognizerSet subtractBit, RecognizerSet multiplyBit, RecognizerSet quotientBits,
                bool commaIsOperator, const HeldKeys& held = {}, const HeldKeys& extra = {});
    // Moved, never copied: keys_ refers to the storage of occurrences_.
    ShapeFilter(ShapeFilter&&) = default;
    ShapeFilter& operator=(ShapeFilter&&) = default;
    ShapeFilter(const ShapeFilter&) = delete;
    ShapeFilter& operator=(const ShapeFilter&) = delete;

    // True when a range [begin, end) cannot be any of the forms in `allowed`
    // (nor a variable, number or bracketed term).
    bool rejects(RecognizerSet allowed, std::int32_t begin, std::int32_t end) const;

    // The first token after `begin`, at its depth, that no form in `allowed` (nor a
    // variable, number or bracketed term) holds: a range from `begin` that reaches
    // past it is none of them. Past the text when there is none.
    std::int32_t firstForbidden(RecognizerSet allowed, std::int32_t begin) const;

    // The first position from which an operator occurrence p may give a right
    // operand [p + tokenLength, end) of a form in `allowed`.
    std::int32_t firstUsefulSplit(RecognizerSet allowed, std::int32_t begin, std::int32_t end,
                                  std::int32_t tokenLength) const;

  private:
    bool forbidden(RecognizerSet allowed, Token token) const;

    bool enabled_ = false; // a default-constructed filter rejects nothing
    RecognizerSet add_ = 0, subtract_ = 0, multiply_ = 0, quotients_ = 0;
    std::int32_t size_ = 0;
    // For each token, its loose occurrences ordered by bracket depth, then
    // position (a key of both): 8 bytes per occurrence rather than a table per
    // position, so that a text pays for the tokens it holds. keys_ reads them
    // in occurrences_, or where the caller holds them (no copy kept here).
    std::array<std::vector<std::uint64_t>, kTokenCount> occurrences_;
    std::array<std::span<const std::uint64_t>, kTokenCount> keys_;
    std::array<std::span<const std::uint64_t>, kTokenCount> extraKeys_; // held with keys_
    const std::int32_t* depth_ = nullptr; // the bracket sum before each position
    // The nearest loose occurrence after / before position i at i's depth
    // (size_ when none after, -1 when none before).
    std::int32_t nextAt(int token, std::int32_t i) const;
    std::int32_t previousAt(int token, std::int32_t i) const;
};

} // namespace qhengine
