#pragma once
// Recognition of one prepared expression text. Every recogniser reads a range
// [begin, end) of the text as one form; whether it accepts depends only on the
// range's characters, so outcomes are cached per range: chains that the
// recognisers re-check over and over cost one check per range. Ranges and split
// points that cannot give a term are refused without a look at their operands:
// a range that begins or ends with a character no term begins or ends with, or
// holds a comma at its own depth; an operator occurrence with such neighbours,
// or at another depth than its range; and every occurrence past a token that no
// allowed left operand holds. Long texts keep the occurrences with good
// neighbours indexed by depth, so a splitter visits only those it must try.
#include "MDP10Build.h"
#include "RangeMemo.h"
#include "RecognizerRules.h"
#include "ShapeFilter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qhengine {

// Texts this long get occurrence tables and the shape filter; shorter ones are
// scanned directly, which costs less than building tables for them.
constexpr std::int32_t kRecognizerTableThreshold = 256;

struct Range {
    std::int32_t begin = 0;
    std::int32_t end = 0;
    std::int32_t size() const { return end - begin; }
    bool empty() const { return end <= begin; }
};

// What an accepting recogniser found.
struct TermDetail {
    std::uint8_t kind = 0;
    Range left;  // first operand (or the only one)
    Range right; // second operand
    OperationRoutine routine = nullptr;
};

// The operand texts as the failed attempts last stored them (for the syntax error).
struct StoredTexts {
    bool leftSet = false;
    bool rightSet = false;
    Range left;
    Range right;
    void setLeft(Range r) { leftSet = true, left = r; }
    void setRight(Range r) { rightSet = true, right = r; }
};

// Thrown when recursion needs more stack than the calling thread may give; the
// caller continues on a thread with a large stack (the cache stays valid).
struct NeedsDeeperStack {};

class Recognizer {
  public:
    // `text` is the prepared text, which must outlive the recognizer.
    Recognizer(std::string_view text, const VariableTable& variables,
               const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
               bool pascalNumberformat);

    std::string_view view(Range r) const {
        return std::string_view(text_).substr(r.begin, r.size());
    }

    // Limits the stack this recognition may use below the current frame.
    void setStackBudget(std::size_t bytes);

    bool IsNumber(Range r) const;
    bool IsVariable(Range r) const;
    ValueCell* VariableCell(Range r) const;
    ValueCell NumberValueOf(Range r) const;
    bool BracketsBalanced(Range r) const { return depth_[r.end] == depth_[r.begin]; }
    bool StripBrackets(Range r, Range* inside);
    bool IsValidTerm(Range r, Range* out);

    // Runs recogniser `id` on r. With neither `detail` nor `stored` it answers from
    // the cache; otherwise it runs in full (operands from the cache) and reports.
    bool Recognize(RecognizerId id, Range r, TermDetail* detail = nullptr,
                   StoredTexts* stored = nullptr);

  private:
    bool runRecognizer(RecognizerId id, Range r, TermDetail* detail, StoredTexts* stored);
    bool isNegation(Range r, TermDetail* detail, StoredTexts* stored);
    bool split(const SplitterRule& rule, Range r, TermDetail* detail, StoredTexts* stored);
    enum class Occurrence { Accepted, Refused, EndsSearch };
    struct DepthIndex;
    void primeRightOperands(const SplitterRule& rule, Range r, const DepthIndex& index,
                            std::int32_t depth);
    Occurrence tryOccurrence(const SplitterRule& rule, Range r, std::int32_t p, TermDetail* detail,
                             StoredTexts* stored);
    bool powerRightOperand(Range r, Range* out, std::uint8_t* kind, bool building);
    bool functionOne(Range r, TermDetail* detail, StoredTexts* stored);
    bool functionTwo(Range r, TermDetail* detail, StoredTexts* stored);
    bool splitArguments(Range r, TermDetail* detail, StoredTexts* stored);
    bool argumentsAt(Range r, std::int32_t comma, TermDetail* detail, StoredTexts* stored);
    bool operandCheck(RecognizerSet allowed, Range r, Range* out);
    // True when r is a term in brackets that enclose it whole, or a call of
    // one argument whose bracket encloses the rest; `inside` what they enclose.
    // With `first`, also a call of two arguments in a long text: `first` its
    // first argument and `inside` its second (otherwise `first` is {-1, -1}).
    bool enclosingLayer(Range r, Range* inside, bool* call = nullptr, Range* first = nullptr) const;
    bool layersValid(Range r, Range* out);
    // True when the one-pass reader reads r as a term (then it is a valid one,
    // of the forms `forms`; see ReadsAsTerm).
    bool readByReader(Range r, RecognizerSet* forms, bool* plain);
    // True when no term can have these first and last characters, or the range
    // holds a comma at its own depth: no recogniser needs to look at it.
    bool cannotBeTerm(Range r) const;
    // The last place s before `end` where a term ending at `end` may have its
    // last variable or literal [s, end) after an operator (see cannotBeTerm):
    // -1 when there is none, `end` when the search gave up.
    std::int32_t lastLeafStart(std::int32_t end) const;
    bool isLeaf(Range r) const;
    // The runs of characters between operators, brackets and commas that no
    // term can hold (see findForeignRuns), in order.
    void findForeignRuns();
    bool foreignRun(std::int32_t begin, std::int32_t end) const;
    std::vector<Range> foreignRuns_;
    // True when the operator occurrence at p cannot split a term: the text
    // before it cannot end a term or the text after it cannot begin one.
    bool badNeighbours(std::int32_t p, std::int32_t tokenLength) const {
        return !canEnd_[std::size_t(p) - 1] || !canBegin_[std::size_t(p + tokenLength)];
    }
    bool rejectedByShape(RecognizerSet allowed, Range r) const;

    std::int32_t find(char c, std::int32_t from, std::int32_t to) const;
    std::int32_t findToken(const SplitterRule& rule, std::int32_t from, std::int32_t to) const;
    // The last occurrence of the rule's token in r before r's last character, or -1.
    std::int32_t lastOccurrence(const SplitterRule& rule, Range r) const;
    std::int32_t findWord(std::string_view word, std::int32_t from, std::int32_t to) const;
    std::int32_t firstOpenBracket(Range r) const { return find('(', r.begin, r.end); }
    void checkStack() const;
    // Every form closes each bracket it opens and never closes one it did not
    // open; a range that does either is no form at all.
    bool illNested(Range r) const {
        return depth_[std::size_t(r.end)] != depth_[std::size_t(r.begin)] ||
               nextLower(r.begin) <= r.end;
    }
    // The first position after i of a lower depth than at i (size + 1 when none).
    std::int32_t nextLower(std::int32_t i) const {
        return nextLower_.empty() ? nextLowerByClosers(i) : nextLower_[std::size_t(i)];
    }
    std::int32_t nextLowerByClosers(std::int32_t i) const;
    void buildShapeTables();
    void buildOccurrenceTables();
    void buildBoundaryTables();
    void buildDepthIndexes();

    std::string_view text_;
    const VariableTable& variables_;
    const FunctionTable& functionsOne_;
    const FunctionTable& functionsTwo_;
    bool pascal_;
    std::string separator_;
    std::size_t maxVariableName_ = 0;

    std::array<std::int8_t, 256> slotOf_{};
    // Each tracked token's positions in the text, in order.
    std::array<std::vector<std::int32_t>, kTrackedTokens> positionsOf_;
    bool occurrenceTables_ = false;
    std::int32_t nextOccurrence(std::size_t slot, std::int32_t from) const;
    std::vector<std::int32_t> depth_;     // bracket sum before each position
    std::vector<std::int32_t> nextLower_; // first later position of a lower depth, or
    std::vector<std::uint64_t> closers_;  // the closing brackets (ShapeFilter::key)
    ShapeFilter shape_;                   // enabled for long texts
    bool commaIsOperator_ = true;         // false when the comma is the decimal separator
    std::vector<bool> canEnd_;            // the character may be a term's last one
    std::vector<bool> canBegin_;          // the character may be a term's first one (size + 1)

    // Long texts: the occurrences of each splitter's token that have good
    // neighbours, and all commas, ordered by bracket depth, then position.
    struct DepthIndex {
        // (depth + offset) << 32 | position (ShapeFilter::key).
        std::vector<std::uint64_t> keys;
        std::size_t lowerBound(std::int32_t depth, std::int32_t position) const;
        static std::int64_t depthOf(std::uint64_t key);
    };
    std::array<DepthIndex, kTrackedTokens> depthIndex_; // by slot
    // The depth indexes that hold a shape filter token's keys, and the keys of
    // its occurrences that they lack (few, such as an operator last in the
    // text): the filter reads them there.
    ShapeFilter::HeldKeys heldForShape_{};
    ShapeFilter::HeldKeys extraForShape_{};
    std::array<std::vector<std::uint64_t>, ShapeFilter::kTokenCount> shapeExtra_;

    RangeMemo memo_;
    std::unordered_set<std::int32_t> primedEnds_; // sums whose right operands are cached
    // lastLeafStart's answer for the end asked last (chains share their end).
    std::size_t readerBudget_ = 0; // characters the reader may still read
    bool priming_ = false;         // primeRightOperands is at work
    Range declined_{-1, -1};       // the range the reader declined last
    mutable std::int32_t leafEnd_ = -1;
    mutable std::int32_t leafStart_ = -1;
    std::uintptr_t stackBase_ = 0;
    std::size_t stackBudget_ = 0;
};

} // namespace qhengine
