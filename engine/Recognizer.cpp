#include "Recognizer.h"
#include "DirectReader.h"
#include "NumberLiteral.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qhengine {

namespace {

constexpr RecognizerSet kAnyForm = RecognizerSet(~0u);

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

namespace {} // namespace

Recognizer::Recognizer(std::string_view text, const VariableTable& variables,
                       const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                       bool pascalNumberformat)
    : text_(text), variables_(variables), functionsOne_(functionsOne), functionsTwo_(functionsTwo),
      pascal_(pascalNumberformat),
      separator_(pascalNumberformat ? std::string(".")
                                    : std::string(numberliteral::localeDecimalSeparator())) {
    for (const auto& entry : variables_.entries())
        maxVariableName_ = std::max(maxVariableName_, entry.first.size());
    const std::int32_t n = std::int32_t(text_.size());
    depth_.resize(std::size_t(n) + 1);
    std::int32_t d = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        depth_[i] = d;
        d += text_[i] == '(' ? 1 : text_[i] == ')' ? -1 : 0;
    }
    depth_[n] = d;
    // A text with few closing brackets keeps them (8 bytes each) instead of a
    // table by position (4 bytes per character): see nextLower.
    const auto closers = std::size_t(std::count(text_.begin(), text_.end(), ')'));
    if (closers * 8 <= std::size_t(n)) {
        closers_.reserve(closers);
        for (std::int32_t p = 0; p < n; ++p)
            if (text_[std::size_t(p)] == ')')
                closers_.push_back(ShapeFilter::key(depth_[std::size_t(p)], p));
        std::sort(closers_.begin(), closers_.end());
    } else {
        // The depth moves by one at a time, so the first later position of a
        // lower depth is the nearest later one of the depth one lower: kept per
        // depth, from the right.
        const auto [lowest, highest] = std::minmax_element(depth_.begin(), depth_.end());
        std::vector<std::int32_t> nearest(std::size_t(*highest - *lowest) + 1, n + 1);
        nextLower_.resize(std::size_t(n) + 1);
        for (std::int32_t q = n; q >= 0; --q) {
            const std::int32_t level = depth_[std::size_t(q)] - *lowest;
            nextLower_[std::size_t(q)] = level > 0 ? nearest[std::size_t(level) - 1] : n + 1;
            nearest[std::size_t(level)] = q;
        }
    }
    buildBoundaryTables();
    findForeignRuns();
    readerBudget_ = 2 * std::size_t(n) + 1024;
    if (n >= kRecognizerTableThreshold) {
        buildOccurrenceTables();
        buildDepthIndexes();
        buildShapeTables();
    }
    setStackBudget(0);
}

// The depth falls below the one at i first just after a closing bracket at
// that depth: the first one from i on.
std::int32_t Recognizer::nextLowerByClosers(std::int32_t i) const {
    const std::uint64_t from = ShapeFilter::key(depth_[std::size_t(i)], i);
    const auto at = std::lower_bound(closers_.begin(), closers_.end(), from);
    return at != closers_.end() && (*at >> 32) == (from >> 32)
               ? std::int32_t(std::uint32_t(*at)) + 1
               : std::int32_t(text_.size()) + 1;
}

void Recognizer::setStackBudget(std::size_t bytes) {
    stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    stackBudget_ = bytes;
}

void Recognizer::checkStack() const {
    if (stackBudget_ == 0)
        return;
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (stackBase_ > here && stackBase_ - here > stackBudget_)
        throw NeedsDeeperStack{};
}

// The filter reads the depth indexes that hold just its tokens' occurrences
// (see buildDepthIndexes) instead of keeping a copy.
void Recognizer::buildShapeTables() {
    shape_ = ShapeFilter(text_, depth_, bit(kRecAdd), bit(kRecSubtract), bit(kRecMultiply),
                         kQuotients, commaIsOperator_, heldForShape_, extraForShape_);
}

// A term ends with a variable, a literal, a call or a bracket, so never with an
// operator, an opening bracket or the words DIV and MOD; it begins with a name,
// a literal (which may carry a sign), a minus or a bracket. A range never starts
// or ends inside one of the words (ranges are cut at operators, brackets and
// commas), so a word that reaches past the range cannot mislead these tables.
void Recognizer::buildBoundaryTables() {
    const std::size_t n = text_.size();
    commaIsOperator_ = separator_.find(',') == std::string::npos;
    const bool plainSeparator = separator_.find_first_of("+-*/^()") == std::string::npos;
    canEnd_.assign(n, true);
    canBegin_.assign(n + 1, true);
    canBegin_[n] = false;
    if (!plainSeparator)
        return;
    auto wordAt = [&](std::size_t i) {
        const std::string_view w = std::string_view(text_).substr(i, 3);
        return w == "DIV" || w == "MOD";
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text_[i];
        const bool comma = c == ',' && commaIsOperator_;
        canEnd_[i] = !(std::string_view("+-*/^(").find(c) != std::string_view::npos || comma ||
                       (i >= 2 && wordAt(i - 2)));
        canBegin_[i] =
            !(std::string_view("*/^)").find(c) != std::string_view::npos || comma || wordAt(i));
    }
}

std::size_t Recognizer::DepthIndex::lowerBound(std::int32_t depth, std::int32_t position) const {
    return std::size_t(
        std::lower_bound(keys.begin(), keys.end(), ShapeFilter::key(depth, position)) -
        keys.begin());
}

std::int64_t Recognizer::DepthIndex::depthOf(std::uint64_t key) {
    return std::int64_t(key >> 32) - (std::int64_t(1) << 31);
}

namespace {

// The shape filter's token for a tracked one, or -1.
int shapeToken(std::string_view token) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kTokens = {{
        {"+", ShapeFilter::kPlus},
        {"-", ShapeFilter::kMinus},
        {"*", ShapeFilter::kStar},
        {"/", ShapeFilter::kSlash},
        {"DIV", ShapeFilter::kDiv},
        {"MOD", ShapeFilter::kMod},
        {",", ShapeFilter::kComma},
    }};
    for (const auto& [text, shape] : kTokens)
        if (text == token)
            return shape;
    return -1;
}

} // namespace

// The keys are those the shape filter would keep for the same token when, at
// every occurrence, having good neighbours and being loose for the filter go
// together (as in most texts: a plus between terms is both, a sign neither);
// then the filter reads them here.
void Recognizer::buildDepthIndexes() {
    const std::int32_t n = std::int32_t(text_.size());
    for (std::size_t slot = 0; slot < depthIndex_.size(); ++slot) {
        const std::string_view token = slot < kTrackedChars.size()
                                           ? kTrackedChars.substr(slot, 1)
                                           : kTrackedWords[slot - kTrackedChars.size()];
        const std::int32_t length = std::int32_t(token.size());
        const bool isComma = token == ",";
        const int shape = shapeToken(token);
        bool sharedWithShape = shape >= 0;
        std::vector<std::uint64_t>& keys = depthIndex_[slot].keys;
        // The filter's occurrences not indexed. Both lists are reserved for
        // every occurrence and touched only as filled (no outgrown copies).
        std::vector<std::uint64_t> extra;
        keys.reserve(positionsOf_[slot].size());
        if (sharedWithShape)
            extra.reserve(positionsOf_[slot].size());
        auto add = [&](std::int32_t p) {
            const bool indexed =
                isComma || !(p == 0 || p + length >= n || badNeighbours(p, length));
            const bool loose =
                sharedWithShape && ShapeFilter::tokenAt(text_, p, commaIsOperator_) == shape;
            if (indexed && sharedWithShape && !loose)
                sharedWithShape = false;
            if (indexed)
                keys.push_back(ShapeFilter::key(depth_[std::size_t(p)], p));
            else if (loose)
                extra.push_back(ShapeFilter::key(depth_[std::size_t(p)], p));
        };
        for (const std::int32_t p : positionsOf_[slot])
            add(p);
        // In the order of positions; a text at one depth is in order already.
        if (!std::is_sorted(keys.begin(), keys.end()))
            std::sort(keys.begin(), keys.end());
        if (sharedWithShape) {
            if (!std::is_sorted(extra.begin(), extra.end()))
                std::sort(extra.begin(), extra.end());
            shapeExtra_[std::size_t(shape)] = std::move(extra);
            heldForShape_[std::size_t(shape)] = &keys;
            extraForShape_[std::size_t(shape)] = &shapeExtra_[std::size_t(shape)];
        }
    }
}

bool Recognizer::cannotBeTerm(Range r) const {
    if (r.empty())
        return true;
    if (!canBegin_[std::size_t(r.begin)] || !canEnd_[std::size_t(r.end) - 1])
        return true;
    if (commaIsOperator_ && shape_.firstForbidden(kAnyForm, r.begin) < r.end)
        return true;
    if (!foreignRuns_.empty()) {
        const auto run =
            std::lower_bound(foreignRuns_.begin(), foreignRuns_.end(), r.begin,
                             [](const Range& a, std::int32_t begin) { return a.begin < begin; });
        if (run != foreignRuns_.end() && run->end <= r.end)
            return true;
    }
    // A term that does not end with a bracket ends with a variable or a literal:
    // the whole term, or the operand after its last operator (a right operand,
    // a negation's or a power's exponent, recursively).
    return text_[std::size_t(r.end) - 1] != ')' && lastLeafStart(r.end) < r.begin && !isLeaf(r);
}

namespace {

bool separatesRuns(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')' ||
           c == ',';
}

} // namespace

// Every character of a term is an operator, a bracket or a comma, or belongs to
// a function's name (which a bracket follows), to the word DIV or MOD, or to a
// variable or a literal. A run of other characters that is none of these and
// lies in no variable or literal reaching past it, such as "2PI", is in no term,
// and neither is any range that holds it whole.
void Recognizer::findForeignRuns() {
    constexpr std::size_t kLongestName = 8; // variables' names searched around a run
    if (maxVariableName_ > kLongestName)
        return;
    for (const FunctionTable* table : {&functionsOne_, &functionsTwo_})
        for (const auto& entry : table->entries())
            for (char c : entry.first)
                if (separatesRuns(c))
                    return;
    const std::int32_t n = std::int32_t(text_.size());
    for (std::int32_t i = 0; i < n;) {
        if (separatesRuns(text_[std::size_t(i)])) {
            ++i;
            continue;
        }
        const std::int32_t begin = i;
        while (i < n && !separatesRuns(text_[std::size_t(i)]))
            ++i;
        if ((i == n || text_[std::size_t(i)] != '(') && foreignRun(begin, i))
            foreignRuns_.push_back({begin, i});
    }
}

bool Recognizer::foreignRun(std::int32_t begin, std::int32_t end) const {
    const std::string_view run = text_.substr(std::size_t(begin), std::size_t(end - begin));
    if (run == "PI" || run.find("DIV") != std::string_view::npos ||
        run.find("MOD") != std::string_view::npos)
        return false;
    // A literal holds only digits, its separator and E, besides signs (and PI).
    const bool literalCharacters = std::all_of(run.begin(), run.end(), [&](char c) {
        return isDigit(c) || c == 'E' || c == '.' || separator_.find(c) != std::string::npos;
    });
    if (literalCharacters || IsVariable({begin, end}))
        return false;
    const std::int32_t longest = std::int32_t(maxVariableName_);
    const std::int32_t n = std::int32_t(text_.size());
    for (std::int32_t from = std::max(0, end - longest); from <= begin; ++from)
        for (std::int32_t to = end; to <= std::min(n, from + longest); ++to)
            if (IsVariable({from, to}))
                return false;
    return true;
}

bool Recognizer::isLeaf(Range r) const {
    return IsVariable(r) || IsNumber(r);
}

std::int32_t Recognizer::lastLeafStart(std::int32_t end) const {
    if (end == leafEnd_)
        return leafStart_;
    // Looked for from `end` backwards: a variable's name is at most
    // maxVariableName_ long, and a literal holds digits, its separator, an E,
    // a sign first or after the E, or is (-)PI. Past both, no variable or
    // literal can begin; a long run of literal characters is not searched.
    constexpr std::int32_t kSearchLimit = 128;
    const auto afterOperator = [&](std::int32_t s) {
        const char before = text_[std::size_t(s) - 1];
        if (before == '+' || before == '-' || before == '*' || before == '/' || before == '^')
            return true;
        if (s < 3)
            return false;
        const std::string_view word = text_.substr(std::size_t(s) - 3, 3);
        return word == "DIV" || word == "MOD";
    };
    const auto inLiteral = [&](std::int32_t j) {
        const char c = text_[std::size_t(j)];
        if (isDigit(c) || c == 'E' || c == 'P' || c == 'I' ||
            separator_.find(c) != std::string::npos)
            return true;
        return (c == '+' || c == '-') && j > 0 && text_[std::size_t(j) - 1] == 'E';
    };
    std::int32_t found = -1;
    bool literalPossible = true; // a literal may still begin before s
    for (std::int32_t s = end - 1; s >= 1; --s) {
        if (afterOperator(s) && isLeaf({s, end})) {
            found = s;
            break;
        }
        literalPossible = literalPossible && inLiteral(s);
        if (!literalPossible && std::size_t(end - s) >= maxVariableName_)
            break;
        if (end - s >= kSearchLimit) {
            found = end;
            break;
        }
    }
    leafEnd_ = end;
    leafStart_ = found;
    return found;
}

bool Recognizer::rejectedByShape(RecognizerSet allowed, Range r) const {
    return shape_.rejects(allowed, r.begin, r.end);
}

void Recognizer::buildOccurrenceTables() {
    const std::int32_t n = std::int32_t(text_.size());
    slotOf_.fill(-1);
    for (std::size_t k = 0; k < kTrackedChars.size(); ++k)
        slotOf_[static_cast<unsigned char>(kTrackedChars[k])] = std::int8_t(k);
    // The tracked token at i, or -1: a character's slot, or a word's.
    std::array<std::int8_t, 256> firstOfWord{};
    firstOfWord.fill(-1);
    for (std::size_t w = 0; w < kTrackedWords.size(); ++w)
        firstOfWord[static_cast<unsigned char>(kTrackedWords[w][0])] =
            std::int8_t(kTrackedChars.size() + w);
    auto tokenAt = [&](std::int32_t i) -> int {
        const auto c = static_cast<unsigned char>(text_[std::size_t(i)]);
        if (slotOf_[c] >= 0)
            return slotOf_[c];
        const int word = firstOfWord[c];
        if (word >= 0 && text_.substr(std::size_t(i), 3) ==
                             kTrackedWords[std::size_t(word) - kTrackedChars.size()])
            return word;
        return -1;
    };
    // The positions of every token in one pass (counted first, so that each
    // list is allocated once).
    std::array<std::size_t, kTrackedTokens> counts{};
    for (std::int32_t i = 0; i < n; ++i)
        if (const int k = tokenAt(i); k >= 0)
            ++counts[std::size_t(k)];
    for (std::size_t k = 0; k < kTrackedTokens; ++k)
        positionsOf_[k].reserve(counts[k]);
    for (std::int32_t i = 0; i < n; ++i)
        if (const int k = tokenAt(i); k >= 0)
            positionsOf_[std::size_t(k)].push_back(i);
    occurrenceTables_ = true;
}

// Searched in the token's positions: a table of the next occurrence from each
// position would cost 4 bytes per character for each frequent token, the
// positions cost 4 per occurrence.
std::int32_t Recognizer::nextOccurrence(std::size_t slot, std::int32_t from) const {
    const std::vector<std::int32_t>& positions = positionsOf_[slot];
    const auto at = std::lower_bound(positions.begin(), positions.end(), from);
    return at == positions.end() ? std::int32_t(text_.size()) : *at;
}

std::int32_t Recognizer::find(char c, std::int32_t from, std::int32_t to) const {
    if (from >= to)
        return to;
    if (occurrenceTables_) {
        const std::int8_t slot = slotOf_[static_cast<unsigned char>(c)];
        if (slot >= 0) {
            const std::int32_t p = nextOccurrence(std::size_t(slot), from);
            return p < to ? p : to;
        }
    }
    const void* hit = std::memchr(text_.data() + from, c, std::size_t(to - from));
    return hit ? std::int32_t(static_cast<const char*>(hit) - text_.data()) : to;
}

std::int32_t Recognizer::findToken(const SplitterRule& rule, std::int32_t from,
                                   std::int32_t to) const {
    const std::int32_t len = std::int32_t(rule.token.size());
    if (occurrenceTables_ && from < to) {
        const std::int32_t p = nextOccurrence(std::size_t(rule.slot), from);
        return p + len <= to ? p : to;
    }
    return rule.word ? findWord(rule.token, from, to) : find(rule.token[0], from, to);
}

std::int32_t Recognizer::lastOccurrence(const SplitterRule& rule, Range r) const {
    const std::int32_t length = std::int32_t(rule.token.size());
    for (std::int32_t p = std::min(r.end - 2, r.end - length); p >= r.begin; --p)
        if (text_.substr(std::size_t(p), std::size_t(length)) == rule.token)
            return p;
    return -1;
}

std::int32_t Recognizer::findWord(std::string_view word, std::int32_t from, std::int32_t to) const {
    const std::int32_t len = std::int32_t(word.size());
    for (std::int32_t p = find(word[0], from, to); p + len <= to; p = find(word[0], p + 1, to))
        if (std::string_view(text_).substr(p, len) == word)
            return p;
    return to;
}

bool Recognizer::IsNumber(Range r) const {
    if (r.empty())
        return false;
    const char first = text_[r.begin];
    if (!(isDigit(first) || first == '.' || first == '+' || first == '-' || first == 'E' ||
          first == 'P' || first == separator_[0]))
        return false;
    return numberliteral::IsNumberText(view(r), pascal_, separator_);
}

ValueCell Recognizer::NumberValueOf(Range r) const {
    return numberliteral::NumberValue(view(r), pascal_, separator_);
}

bool Recognizer::IsVariable(Range r) const {
    return !r.empty() && std::size_t(r.size()) <= maxVariableName_ && variables_.contains(view(r));
}

ValueCell* Recognizer::VariableCell(Range r) const {
    return *variables_.find(view(r));
}

bool Recognizer::StripBrackets(Range r, Range* inside) {
    if (r.size() < 2 || text_[r.begin] != '(' || text_[r.end - 1] != ')')
        return false;
    return IsValidTerm({r.begin + 1, r.end - 1}, inside);
}

bool Recognizer::IsValidTerm(Range r, Range* out) {
    if (r.empty() || illNested(r) || cannotBeTerm(r))
        return false;
    if (IsNumber(r) || IsVariable(r)) {
        *out = r;
        return true;
    }
    {
        const RangeMemo::Entry& known = memo_.at(r.begin, r.end);
        const int state = RangeMemo::state(known, kRecValidTerm);
        if (state != 0) {
            *out = {r.begin + known.stripped, r.end - known.stripped};
            return state == 2;
        }
    }
    if (Range inside, first; enclosingLayer(r, &inside, nullptr, &first))
        return layersValid(r, out);
    checkStack();
    bool valid = false;
    Range result = r;
    RecognizerSet forms = 0;
    bool plain = false;
    if (readByReader(r, &forms, &plain)) {
        // No recogniser accepts a term in brackets that enclose it whole: its
        // inside is the valid term.
        valid = true;
        while (text_[std::size_t(result.begin)] == '(' && nextLower(result.begin + 1) == result.end)
            result = {result.begin + 1, result.end - 1};
    } else {
        for (RecognizerId id : kRecognizerOrder)
            if (Recognize(id, r)) {
                valid = true;
                break;
            }
        if (!valid)
            valid = StripBrackets(r, &result);
    }
    RangeMemo::Entry& entry = memo_.at(r.begin, r.end); // the table may have grown
    RangeMemo::setState(entry, kRecValidTerm, valid);
    entry.stripped = result.begin - r.begin; // as many brackets at either end
    *out = result;
    return valid;
}

bool Recognizer::enclosingLayer(Range r, Range* inside, bool* call, Range* first) const {
    if (r.size() < 2 || text_[std::size_t(r.end) - 1] != ')')
        return false;
    std::int32_t open = r.begin;
    bool twoArguments = false;
    if (text_[std::size_t(r.begin)] == '-') {
        // A negation of a term in brackets (a minus is no function's name).
        open = r.begin + 1;
        if (text_[std::size_t(open)] != '(' || functionsOne_.find("-") || functionsTwo_.find("-") ||
            IsVariable({open, r.end}))
            return false;
    } else if (text_[std::size_t(r.begin)] != '(') {
        open = find('(', r.begin + 1, r.end);
        if (open == r.end)
            return false;
        const std::string_view name = view({r.begin, open});
        if (std::any_of(name.begin(), name.end(), separatesRuns) ||
            name.find("DIV") != std::string_view::npos ||
            name.find("MOD") != std::string_view::npos)
            return false;
        const bool one = functionsOne_.find(name) != nullptr;
        twoArguments =
            !one && functionsTwo_.find(name) && first && occurrenceTables_ && commaIsOperator_;
        if (one == (functionsTwo_.find(name) != nullptr) || (!one && !twoArguments))
            return false;
    }
    if (nextLower(open + 1) != r.end)
        return false;
    *inside = {open + 1, r.end - 1};
    if (call)
        *call = open != r.begin;
    if (first)
        *first = {-1, -1};
    if (twoArguments) {
        // Its arguments are split at the first comma at their depth, the only
        // one whose left part can be a term (splitArguments).
        const Range arguments = *inside;
        const std::int32_t comma = find(',', arguments.begin, arguments.end);
        if (comma == arguments.end || comma == arguments.begin)
            return false;
        const DepthIndex& commas = depthIndex_[kTrackedChars.find(',')];
        const std::int32_t depth = depth_[std::size_t(arguments.begin)];
        const std::size_t at = commas.lowerBound(depth, comma);
        if (at == commas.keys.size() || DepthIndex::depthOf(commas.keys[at]) != depth)
            return false;
        const std::int32_t split = std::int32_t(std::uint32_t(commas.keys[at]));
        if (split >= arguments.end - 1)
            return false;
        *first = {arguments.begin, split};
        *inside = {split + 1, arguments.end};
    }
    return true;
}

// A range in brackets that enclose it whole, or a call of a function of one
// argument (and not of two) or a minus before a bracket that encloses all the
// rest, is accepted by no recogniser but the call's or the negation's (the
// minus, first, ends a difference's search): it is valid exactly when what it
// encloses is. A call of a function of two arguments (and not of one) whose
// bracket encloses the rest is valid exactly when both its arguments are; the
// walk checks the first at once and goes on into the second.
// Nests of them are walked down in a loop rather than by recursion, and each
// layer's outcome is kept. A layer that is a variable's name, or whose outcome
// is known, ends the walk like a range of another form.
bool Recognizer::layersValid(Range r, Range* out) {
    Range core = r;
    bool firstInvalid = false; // a call's first argument below r is no term
    for (Range inside, first; enclosingLayer(core, &inside, nullptr, &first);) {
        if (first.begin >= 0 && !IsValidTerm(first, &first)) {
            firstInvalid = true;
            break;
        }
        core = inside;
        if (core.empty() || IsVariable(core))
            break;
        if (const RangeMemo::Entry* known = memo_.find(core.begin, core.end);
            known && RangeMemo::state(*known, kRecValidTerm) != 0)
            break;
    }
    Range result = core;
    const bool valid = !firstInvalid && IsValidTerm(core, &result);
    // Each layer's term: a call is its own; brackets give the next call's
    // below them, or the innermost term. The outcomes of the outer layers are
    // kept, which the build visits (the table's levels end its visits), not
    // those of every layer of a deep nest.
    constexpr int kKeptLayers = 2 * kMaxLevel;
    int kept = 0;
    Range pending{-1, -1}; // the outermost bracket layer not yet given its term
    auto keep = [&](Range layer, Range term) {
        if (kept++ >= kKeptLayers)
            return;
        RangeMemo::Entry& entry = memo_.at(layer.begin, layer.end);
        RangeMemo::setState(entry, kRecValidTerm, valid);
        entry.stripped = valid ? term.begin - layer.begin : 0;
    };
    auto settle = [&](Range below, Range term) {
        if (pending.begin < 0)
            return;
        for (Range layer = pending; layer.begin < below.begin;
             layer = {layer.begin + 1, layer.end - 1})
            keep(layer, term);
        pending = {-1, -1};
    };
    Range layer = r;
    for (Range inside, first; layer.begin != core.begin; layer = inside) {
        bool call = false;
        enclosingLayer(layer, &inside, &call, &first);
        if (call) {
            settle(layer, layer);
            keep(layer, layer);
        } else if (pending.begin < 0) {
            pending = layer;
        }
    }
    settle(core, result);
    if (firstInvalid)
        keep(core, core); // the call whose first argument is no term
    const RangeMemo::Entry& entry = memo_.at(r.begin, r.end); // kept first
    *out = {r.begin + entry.stripped, r.end - entry.stripped};
    return valid;
}

bool Recognizer::readByReader(Range r, RecognizerSet* forms, bool* plain) {
    // The reader reads the common forms in one pass, where the recognisers
    // would check a long term's every part; what it declines they check. It
    // reads at most about twice the text in all, so that texts it declines
    // over and over cost it little; after it declines a range, a range from the
    // same place waits until it is twice as long (chains grow one term at a time).
    constexpr std::int32_t kWorthReading = 32;
    if (!pascal_ || r.size() < kWorthReading || std::size_t(r.size()) > readerBudget_ ||
        (r.begin == declined_.begin && r.size() < 2 * declined_.size()))
        return false;
    readerBudget_ -= std::size_t(r.size());
    if (ReadsAsTerm(view(r), variables_, functionsOne_, functionsTwo_, forms, plain))
        return true;
    declined_ = r;
    return false;
}

bool Recognizer::Recognize(RecognizerId id, Range r, TermDetail* detail, StoredTexts* stored) {
    if (detail || stored)
        return runRecognizer(id, r, detail, stored);
    // Cheap refusals stay out of the cache.
    if (r.empty() || illNested(r) || cannotBeTerm(r))
        return false;
    switch (id) {
    case kRecNegation:
        if (text_[r.begin] != '-')
            return false;
        break;
    case kRecFunctionOne:
    case kRecFunctionTwo:
        if (find('(', r.begin + 1, r.end) == r.end)
            return false;
        break;
    default: {
        const SplitterRule& rule = splitterRule(id);
        const std::int32_t p = findToken(rule, rule.word ? r.begin + 1 : r.begin, r.end);
        if (p >= r.end - 1 || (!rule.word && p == r.begin))
            return false;
    }
    }
    {
        const int state = RangeMemo::state(memo_.at(r.begin, r.end), id);
        if (state != 0)
            return state == 2;
    }
    checkStack();
    const bool result = runRecognizer(id, r, nullptr, nullptr);
    RangeMemo::setState(memo_.at(r.begin, r.end), id, result);
    return result;
}

bool Recognizer::runRecognizer(RecognizerId id, Range r, TermDetail* detail, StoredTexts* stored) {
    switch (id) {
    case kRecNegation:
        return isNegation(r, detail, stored);
    case kRecFunctionOne:
        return functionOne(r, detail, stored);
    case kRecFunctionTwo:
        return functionTwo(r, detail, stored);
    default:
        return split(splitterRule(id), r, detail, stored);
    }
}

bool Recognizer::operandCheck(RecognizerSet allowed, Range r, Range* out) {
    if (cannotBeTerm(r))
        return false;
    if (IsVariable(r) || IsNumber(r)) {
        *out = r;
        return true;
    }
    if (StripBrackets(r, out))
        return true;
    if (rejectedByShape(allowed, r))
        return false;
    // The reader's reading of a long operand; what it declines or reads as
    // another form, the recognisers check.
    RecognizerSet forms = 0;
    bool plain = false;
    if (!priming_ && readByReader(r, &forms, &plain)) {
        RangeMemo::Entry& entry = memo_.at(r.begin, r.end);
        for (RecognizerId id : kRecognizerOrder)
            if (forms & bit(id))
                RangeMemo::setState(entry, id, true);
        if (forms & allowed) {
            *out = r;
            return true;
        }
    }
    for (RecognizerId id : kRecognizerOrder)
        if ((allowed & bit(id)) && Recognize(id, r)) {
            *out = r;
            return true;
        }
    return false;
}

bool Recognizer::isNegation(Range r, TermDetail* detail, StoredTexts* stored) {
    if (r.empty() || text_[r.begin] != '-')
        return false;
    Range operand{r.begin + 1, r.end};
    if (stored)
        stored->setLeft(operand);
    Range inside;
    bool ok = false;
    if (StripBrackets(operand, &inside)) {
        operand = inside;
        if (stored)
            stored->setLeft(operand);
        ok = true;
    } else {
        ok = IsVariable(operand) ||
             (!rejectedByShape(bit(kRecPower) | kCalls, operand) &&
              (Recognize(kRecPower, operand) || Recognize(kRecFunctionOne, operand) ||
               Recognize(kRecFunctionTwo, operand)));
    }
    if (ok && detail) {
        detail->kind = kNegate;
        detail->left = operand;
    }
    return ok;
}

bool Recognizer::split(const SplitterRule& rule, Range r, TermDetail* detail, StoredTexts* stored) {
    auto next = [&](std::int32_t from) { return findToken(rule, from, r.end); };
    std::int32_t p = next(r.begin);
    if (p == r.end || (!rule.word && p == r.begin))
        return false;
    if (stored) {
        // Stored texts are asked for only of a recogniser that refuses r, so no
        // occurrence is accepted: each one cut stores its parts over the last
        // one's, and an occurrence on the last character ends the search. The
        // last occurrence before that character decides.
        const std::int32_t last = lastOccurrence(rule, r);
        if (last > r.begin)
            tryOccurrence(rule, r, last, detail, stored);
        return false;
    }
    if (!occurrenceTables_) {
        // Every occurrence in turn.
        for (; p < r.end; p = next(p + 1))
            switch (tryOccurrence(rule, r, p, detail, stored)) {
            case Occurrence::Accepted:
                return true;
            case Occurrence::EndsSearch:
                return false;
            case Occurrence::Refused:
                break;
            }
        return false;
    }
    // Only occurrences at the range's own depth give balanced parts. Those before
    // `useful` have a right part of the wrong shape, those past `leftLimit` a left
    // part of the wrong shape, and those without good neighbours are not indexed.
    if (rule.id != kRecPower) {
        const std::int32_t useful =
            shape_.firstUsefulSplit(rule.right, r.begin, r.end, std::int32_t(rule.token.size()));
        p = std::max(p, useful);
    }
    const std::int32_t leftLimit = shape_.firstForbidden(rule.left, r.begin);
    const DepthIndex& index = depthIndex_[std::size_t(rule.slot)];
    const std::int32_t depth = depth_[std::size_t(r.begin)];
    if (rule.id == kRecAdd)
        primeRightOperands(rule, r, index, depth);
    for (std::size_t i = index.lowerBound(depth, p); i < index.keys.size(); ++i) {
        const std::uint64_t key = index.keys[i];
        const std::int32_t q = std::int32_t(std::uint32_t(key));
        if (DepthIndex::depthOf(key) != depth || q >= r.end || q > leftLimit)
            return false;
        switch (tryOccurrence(rule, r, q, detail, nullptr)) {
        case Occurrence::Accepted:
            return true;
        case Occurrence::EndsSearch:
            return false;
        case Occurrence::Refused:
            break;
        }
    }
    return false;
}

// A long sum recurses once per term through its right operands, the parts of
// the range after each '+' at its depth. Checking those first, the shortest
// first, fills the cache so that the recursion that follows goes one level
// deep, and a long chain needs no large stack. Every outcome depends only on
// its range, so the order changes nothing else.
void Recognizer::primeRightOperands(const SplitterRule& rule, Range r, const DepthIndex& index,
                                    std::int32_t depth) {
    constexpr std::size_t kChainWorthPriming = 64;
    const std::size_t first = index.lowerBound(depth, r.begin + 1);
    const std::size_t last = index.lowerBound(depth, r.end);
    if (last - first < kChainWorthPriming || !primedEnds_.insert(r.end).second)
        return;
    // The recognisers check them, each in one step from the shorter one's
    // outcome; the reader would read each whole.
    struct Priming {
        bool& flag;
        const bool before = flag;
        explicit Priming(bool& f) : flag(f) { flag = true; }
        ~Priming() { flag = before; }
    } priming(priming_);
    Range operand;
    for (std::size_t i = last; i-- > first;)
        operandCheck(rule.right, {std::int32_t(std::uint32_t(index.keys[i])) + 1, r.end}, &operand);
}

Recognizer::Occurrence Recognizer::tryOccurrence(const SplitterRule& rule, Range r, std::int32_t p,
                                                 TermDetail* detail, StoredTexts* stored) {
    const std::int32_t tokenLength = std::int32_t(rule.token.size());
    if (p == r.begin)
        return Occurrence::Refused; // a word at the first character is skipped
    if (p == r.end - 1)
        return Occurrence::EndsSearch;
    Range left{r.begin, p};
    Range right{p + tokenLength, r.end};
    if (stored) {
        stored->setLeft(left);
        stored->setRight(right);
    } else if (badNeighbours(p, tokenLength)) {
        return Occurrence::Refused;
    }
    if (!BracketsBalanced(left) || !BracketsBalanced(right))
        return Occurrence::Refused;
    if (!operandCheck(rule.left, left, &left))
        return Occurrence::Refused;
    if (stored)
        stored->setLeft(left);
    std::uint8_t kind = rule.kind;
    const bool rightOk = rule.id == kRecPower
                             ? powerRightOperand(right, &right, &kind, detail != nullptr)
                             : operandCheck(rule.right, right, &right);
    if (!rightOk)
        return Occurrence::Refused;
    if (stored)
        stored->setRight(right);
    if (detail) {
        detail->kind = kind;
        detail->left = left;
        detail->right = right;
    }
    return Occurrence::Accepted;
}

bool Recognizer::powerRightOperand(Range r, Range* out, std::uint8_t* kind, bool building) {
    *out = r;
    *kind = kRealPower;
    if (IsNumber(r)) {
        ValueCell v = 0;
        const bool inRange = numberliteral::NumberValueInRange(view(r), pascal_, separator_, &v);
        // Truncating the exponent to a 64-bit integer is an invalid operation past
        // its range. It fails the compilation when the power is built; recognition
        // itself never raises, so checking a range has no effect but its answer.
        if ((!inRange || !PowerKindForExponent(v, kind)) && building)
            throw EInvalidOp();
        return true;
    }
    if (IsVariable(r) || StripBrackets(r, out))
        return true;
    if (rejectedByShape(kCalls, r))
        return false;
    return Recognize(kRecFunctionOne, r) || Recognize(kRecFunctionTwo, r);
}

bool Recognizer::functionOne(Range r, TermDetail* detail, StoredTexts* stored) {
    const std::int32_t p = firstOpenBracket(r);
    if (p == r.end || p < r.begin + 1)
        return false;
    const OperationRoutine* routine = functionsOne_.find(view({r.begin, p}));
    if (!routine)
        return false;
    const Range bracketPart{p, r.end};
    if (bracketPart.size() >= 2 && text_[r.end - 1] == ')' && stored)
        stored->setLeft({p + 1, r.end - 1});
    Range argument;
    if (!StripBrackets(bracketPart, &argument))
        return false;
    if (stored)
        stored->setLeft(argument);
    if (detail) {
        detail->kind = kFunctionOne;
        detail->left = argument;
        detail->routine = *routine;
    }
    return true;
}

bool Recognizer::functionTwo(Range r, TermDetail* detail, StoredTexts* stored) {
    const std::int32_t p = firstOpenBracket(r);
    if (p == r.end || p < r.begin + 1 || text_[r.end - 1] != ')')
        return false;
    const OperationRoutine* routine = functionsTwo_.find(view({r.begin, p}));
    if (!routine)
        return false;
    if (!splitArguments({p + 1, r.end - 1}, detail, stored))
        return false;
    if (detail) {
        detail->kind = kFunctionTwo;
        detail->routine = *routine;
    }
    return true;
}

bool Recognizer::splitArguments(Range r, TermDetail* detail, StoredTexts* stored) {
    std::int32_t p = find(',', r.begin, r.end);
    if (p == r.end || p == r.begin)
        return false;
    const DepthIndex& commas = depthIndex_[kTrackedChars.find(',')];
    if (stored && occurrenceTables_ && commaIsOperator_) {
        // Stored texts are asked for only of a recogniser that refuses r. A left
        // part is no term when it ends at another depth than it begins or holds a
        // comma at its own depth (cannotBeTerm): only the first comma at r's
        // depth can have a valid left part; every other comma cut stores its
        // left part alone, and a comma on the last character ends the search.
        const std::int32_t depth = depth_[std::size_t(r.begin)];
        bool ownDepthSeen = false;
        for (; p < r.end; p = find(',', p + 1, r.end)) {
            if (p == r.end - 1)
                return false;
            if (!ownDepthSeen && depth_[std::size_t(p)] == depth) {
                ownDepthSeen = true;
                if (argumentsAt(r, p, detail, stored))
                    return true;
            } else {
                stored->setLeft({r.begin, p});
            }
        }
        return false;
    }
    if (!stored && occurrenceTables_) {
        // Two valid arguments and a comma between them nest properly, and only a
        // comma at the range's own depth leaves a balanced left part.
        if (illNested(r))
            return false;
        const std::int32_t depth = depth_[std::size_t(r.begin)];
        for (std::size_t i = commas.lowerBound(depth, p); i < commas.keys.size(); ++i) {
            const std::int32_t q = std::int32_t(std::uint32_t(commas.keys[i]));
            if (DepthIndex::depthOf(commas.keys[i]) != depth || q >= r.end - 1)
                return false;
            if (argumentsAt(r, q, detail, nullptr))
                return true;
            // A later comma's left part holds this one at its own depth.
            if (commaIsOperator_)
                return false;
        }
        return false;
    }
    for (; p < r.end; p = find(',', p + 1, r.end)) {
        if (p == r.end - 1)
            return false;
        if (argumentsAt(r, p, detail, stored))
            return true;
    }
    return false;
}

bool Recognizer::argumentsAt(Range r, std::int32_t p, TermDetail* detail, StoredTexts* stored) {
    Range left{r.begin, p};
    if (stored)
        stored->setLeft(left);
    if (!IsValidTerm(left, &left))
        return false;
    if (stored)
        stored->setLeft(left);
    Range right{p + 1, r.end};
    if (stored)
        stored->setRight(right);
    if (!IsValidTerm(right, &right))
        return false;
    if (stored)
        stored->setRight(right);
    if (detail) {
        detail->left = left;
        detail->right = right;
    }
    return true;
}

} // namespace qhengine
