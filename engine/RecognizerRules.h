#pragma once
// The rules the recognisers follow: the order in which a term's forms are tried,
// and for each binary operator its token, its kind and the forms each operand
// may take. The one-pass reader of common forms checks its readings against
// the same table.
#include "OperationRecord.h"
#include "ShapeFilter.h"
#include "ValueCell.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace qhengine {

// The recognisers of operator terms.
enum RecognizerId : std::uint8_t {
    kRecNegation,
    kRecAdd,
    kRecSubtract,
    kRecMultiply,
    kRecIntDiv,
    kRecMod,
    kRecDivide,
    kRecPower,
    kRecFunctionOne,
    kRecFunctionTwo,
    kRecValidTerm, // the cache's slot for IsValidTerm
};

// The order in which a term's recognisers are tried: a term is classified by the
// first that accepts it, and is a valid term when any does.
inline constexpr RecognizerId kRecognizerOrder[] = {
    kRecNegation, kRecAdd,    kRecSubtract, kRecMultiply,    kRecIntDiv,
    kRecMod,      kRecDivide, kRecPower,    kRecFunctionOne, kRecFunctionTwo};

// Characters and words the recognisers search for; long texts keep the
// positions of each, numbered in this order (characters first).
inline constexpr std::string_view kTrackedChars = "+-*/^(,";
inline constexpr std::array<std::string_view, 2> kTrackedWords = {"DIV", "MOD"};
inline constexpr std::size_t kTrackedTokens = kTrackedChars.size() + kTrackedWords.size();

// The number of a tracked token's table.
constexpr std::int8_t trackedSlot(std::string_view token) {
    if (token.size() == 1 && kTrackedChars.find(token[0]) != std::string_view::npos)
        return std::int8_t(kTrackedChars.find(token[0]));
    for (std::size_t w = 0; w < kTrackedWords.size(); ++w)
        if (kTrackedWords[w] == token)
            return std::int8_t(kTrackedChars.size() + w);
    return -1;
}

// RecognizerSet (ShapeFilter.h) holds one bit per RecognizerId.
constexpr RecognizerSet bit(RecognizerId id) {
    return RecognizerSet(1u << id);
}

constexpr RecognizerSet kCalls = bit(kRecFunctionOne) | bit(kRecFunctionTwo);
constexpr RecognizerSet kQuotients = bit(kRecIntDiv) | bit(kRecMod) | bit(kRecDivide);
constexpr RecognizerSet kTighter = bit(kRecMultiply) | kQuotients | bit(kRecPower) | kCalls;

// One binary operator: its token, its kind and which forms each operand may be
// besides a variable, a number or a bracketed term.
struct SplitterRule {
    RecognizerId id;
    std::string_view token;
    bool word; // DIV and MOD: skipped at the first character, not fatal there
    std::uint8_t kind;
    RecognizerSet left;
    RecognizerSet right;
    std::int8_t slot; // its positions' number
};

constexpr SplitterRule splitter(RecognizerId id, std::string_view token, std::uint8_t kind,
                                RecognizerSet left, RecognizerSet right) {
    return {id, token, token.size() > 1, kind, left, right, trackedSlot(token)};
}

constexpr RecognizerSet kQuotientLeft = bit(kRecNegation) | kQuotients | bit(kRecPower) | kCalls;
constexpr RecognizerSet kQuotientRight = bit(kRecPower) | kCalls;

// The binary operators in RecognizerId order, from kRecAdd on.
constexpr SplitterRule kSplitters[] = {
    splitter(kRecAdd, "+", kAdd, bit(kRecNegation) | bit(kRecSubtract) | kTighter,
             bit(kRecAdd) | bit(kRecSubtract) | kTighter),
    splitter(kRecSubtract, "-", kSubtract, bit(kRecNegation) | bit(kRecSubtract) | kTighter,
             kTighter),
    splitter(kRecMultiply, "*", kMultiply, kQuotientLeft, kTighter),
    splitter(kRecIntDiv, "DIV", kIntDiv, kQuotientLeft, kQuotientRight),
    splitter(kRecMod, "MOD", kMod, kQuotientLeft, kQuotientRight),
    splitter(kRecDivide, "/", kDivide, kQuotientLeft, kQuotientRight),
    splitter(kRecPower, "^", kRealPower, kCalls, 0),
};

constexpr bool splittersInIdOrder() {
    for (std::size_t i = 0; i < std::size(kSplitters); ++i)
        if (kSplitters[i].id != kRecAdd + i || kSplitters[i].slot < 0)
            return false;
    return true;
}
static_assert(splittersInIdOrder(), "one row per splitter, in RecognizerId order, token tracked");

// The rule of a splitter (kRecAdd to kRecPower).
constexpr const SplitterRule& splitterRule(RecognizerId id) {
    return kSplitters[id - kRecAdd];
}

// The kind of a power whose exponent is the literal value v: a square, cube or
// fourth power, an integer power when v equals its truncation to 32 bits, else
// a real power. False when v lies beyond a 64-bit integer, whose truncation is
// an invalid operation.
inline bool PowerKindForExponent(ValueCell v, std::uint8_t* kind) {
    if (!(std::fabs(v) < 0x1p63L))
        return false;
    const auto n = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))));
    if (v != static_cast<ValueCell>(n))
        *kind = kRealPower;
    else
        *kind = n == 2 ? kSquare : n == 3 ? kCube : n == 4 ? kFourthPower : kIntPower;
    return true;
}

} // namespace qhengine
