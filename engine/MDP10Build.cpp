#include "MDP10Build.h"
#include "DeepStack.h"
#include "DirectReader.h"
#include "OperationLayout.h"
#include "Recognizer.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace qhengine {

namespace {

// Stack the calling thread may lend to recognition before it moves to a thread
// of its own (recursion goes about as deep as the text is long).
constexpr std::size_t kCallerStackBudget = 256 * 1024;
constexpr std::size_t kDeepStackBase = 64u << 20;
#if defined(__SANITIZE_ADDRESS__) // GCC
#define QH_ADDRESS_SANITIZER 1
#elif defined(__has_feature) // clang
#if __has_feature(address_sanitizer)
#define QH_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(QH_ADDRESS_SANITIZER)
constexpr std::size_t kDeepStackPerChar = 16 * 1024; // sanitizer frames are larger
#else
constexpr std::size_t kDeepStackPerChar = 4 * 1024;
#endif

constexpr std::size_t kDeepStackLimit = std::size_t(6) << 30;
// The smallest stack worth a thread, and what is kept back from the budget.
constexpr std::size_t kDeepStackMin = 16u << 20;
constexpr std::size_t kDeepStackReserve = 8u << 20;

// The text without its outer blanks, in capitals: the text itself when it
// holds no small letter, else its copy in `upper`; blanks inside and
// unbalanced brackets are errors. Simple loops over the bytes, which the
// compiler runs many characters at a time.
std::string_view prepareText(std::string_view text, Range* root, std::string& upper) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::string_view trimmed =
        first == std::string_view::npos
            ? std::string_view()
            : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (trimmed.find(' ') != std::string_view::npos)
        throw EExpressionHasBlanks(engine_messages::kHasBlanks);
    if (std::count(trimmed.begin(), trimmed.end(), '(') !=
        std::count(trimmed.begin(), trimmed.end(), ')'))
        throw EMissMatchingBracket(engine_messages::kMissingBrackets);
    *root = {0, std::int32_t(trimmed.size())};
    bool small = false;
    for (const char c : trimmed)
        small |= c >= 'a' && c <= 'z';
    if (!small)
        return trimmed;
    upper.resize(trimmed.size());
    std::transform(trimmed.begin(), trimmed.end(), upper.begin(),
                   [](char c) { return char(c - (c >= 'a' && c <= 'z' ? 'a' - 'A' : 0)); });
    return upper;
}

// A term of the tree during the build, in the order it is reached.
struct PendingTerm {
    Range text;
    int level;
    int position;
    int side;
    bool secondOperandOf = false; // placeholder: create the second operand now
};

class ListBuilder {
  public:
    explicit ListBuilder(Recognizer& recognizer) : rec_(recognizer) {}

    OperationList build(Range root) {
        levels_.resize(1);
        levels_[0].push_back(OperationRecord{}); // the placeholder, slot (0, 1)
        counters_.assign(1, 1);
        std::vector<PendingTerm> stack{{root, 0, 1, 1}};
        while (!stack.empty()) {
            PendingTerm term = stack.back();
            stack.pop_back();
            if (term.secondOperandOf) {
                term.position = counters_[term.level] + 1;
                ++counters_[term.level];
                term.secondOperandOf = false;
            }
            visit(term, stack);
        }
        return link();
    }

  private:
    // Classification: the first recogniser that accepts the term decides.
    TermDetail classify(Range r, ValueCell** cell) {
        TermDetail d;
        if (rec_.IsVariable(r)) {
            d.kind = kVariable;
            *cell = rec_.VariableCell(r);
            return d;
        }
        if (rec_.IsNumber(r)) {
            d.kind = kNumber;
            *cell = list_.newCell(rec_.NumberValueOf(r));
            return d;
        }
        for (RecognizerId id : kRecognizerOrder)
            if (rec_.Recognize(id, r)) {
                rec_.Recognize(id, r, &d);
                return d;
            }
        StoredTexts stored;
        for (RecognizerId id : kRecognizerOrder)
            rec_.Recognize(id, r, nullptr, &stored);
        throw ESyntaxError(syntaxMessage(r, stored));
    }

    // The message in one piece of exactly its size: it may quote the whole text.
    std::string syntaxMessage(Range r, const StoredTexts& stored) const {
        const std::string_view prefix = engine_messages::kSyntaxPrefix;
        std::string message;
        if (stored.leftSet || stored.rightSet) {
            const std::string_view left = stored.leftSet ? rec_.view(stored.left) : " ";
            const std::string_view right = stored.rightSet ? rec_.view(stored.right) : " ";
            message.reserve(prefix.size() + left.size() + 1 + right.size());
            message.append(prefix).append(left).append(1, '\r').append(right);
        } else {
            const std::string_view whole = rec_.view(r);
            message.reserve(prefix.size() + whole.size());
            message.append(prefix).append(whole);
        }
        return message;
    }

    OperationRecord& slot(int level, int position) { return levels_[level][position - 1]; }

    static void giveOperand(OperationRecord& op, int side, ValueCell* cell) {
        (side == 1 ? op.Operand1 : op.Operand2) = cell;
    }

    void visit(const PendingTerm& t, std::vector<PendingTerm>& stack) {
        ValueCell* cell = nullptr;
        const TermDetail d = classify(t.text, &cell);
        if (d.kind == kVariable || d.kind == kNumber) {
            giveOperand(slot(t.level, t.position), t.side, cell);
            return;
        }
        const int L = t.level + 1;
        if (L > kMaxLevel)
            throw ETooManyNestings(engine_messages::kTooManyNestings);
        if (L >= int(levels_.size())) {
            levels_.resize(std::size_t(L) + 1);
            counters_.resize(std::size_t(L) + 1, 0);
        }
        const int P = counters_[L] + 1;
        if (P > kMaxPositions)
            throw EExpressionTooComplex(engine_messages::kTooComplex);
        OperationRecord op;
        op.Kind = d.kind;
        op.Routine = d.routine;
        op.ResultCell = list_.newCell(0);
        giveOperand(slot(t.level, t.position), t.side, op.ResultCell);
        levels_[L].push_back(op);
        if (isUnaryKind(d.kind)) {
            ++counters_[L];
            stack.push_back({d.left, L, P, 1});
        } else {
            stack.push_back({d.right, L, 0, 2, true});
            stack.push_back({d.left, L, P, 1});
        }
    }

    // The list in the order both builders share (OperationLayout.h).
    OperationList link() {
        const int highest = int(levels_.size()) - 1;
        if (highest == 0) {
            LinkPlaceholder(list_, levels_[0][0].Operand1);
            return std::move(list_);
        }
        LevelLayout layout;
        for (int level = 1; level <= highest; ++level)
            layout.count(level, levels_[std::size_t(level)].size());
        auto& ops = list_.mutableOperations();
        ops.resize(layout.finishCounting());
        for (int level = 1; level <= highest; ++level)
            for (const OperationRecord& op : levels_[std::size_t(level)])
                ops[layout.place(level)] = op;
        LinkInOrder(ops);
        return std::move(list_);
    }

    Recognizer& rec_;
    OperationList list_;
    std::vector<std::vector<OperationRecord>> levels_;
    std::vector<int> counters_;
};

// Recognition and build of a prepared text, from `root` on.
OperationList compile(Recognizer& recognizer, Range root) {
    Range inside;
    while (recognizer.StripBrackets(root, &inside))
        root = inside;
    return ListBuilder(recognizer).build(root);
}

} // namespace

namespace {

OperationList buildWithinResources(std::string_view text, const VariableTable& variables,
                                   const FunctionTable& functionsOne,
                                   const FunctionTable& functionsTwo, bool pascalNumberformat,
                                   bool readDirect) {
    Range root;
    // A prepared copy of the text, when one is needed, in storage each thread
    // keeps (a huge one is not kept).
    thread_local std::string upper;
    struct Trim {
        ~Trim() {
            if (upper.capacity() > (std::size_t(1) << 14))
                std::string().swap(upper);
        }
    } trim;
    const std::string_view prepared = prepareText(text, &root, upper);
    if (readDirect && pascalNumberformat) {
        OperationList list;
        if (ReadDirect(prepared, variables, functionsOne, functionsTwo, list))
            return list;
    }
    const std::size_t length = prepared.size();
    Recognizer recognizer(prepared, variables, functionsOne, functionsTwo, pascalNumberformat);
    recognizer.setStackBudget(kCallerStackBudget);
    try {
        return compile(recognizer, root);
    } catch (const NeedsDeeperStack&) {
        // Continue where it stopped: the cache holds everything decided so far.
    }
    // A smaller stack, when the large one cannot be had, may still suffice; when
    // none can be had, or recognition needs more, the text is too complex.
    std::size_t stackBytes =
        std::min<std::size_t>(kDeepStackBase + length * kDeepStackPerChar, kDeepStackLimit);
    for (; stackBytes >= kDeepStackMin; stackBytes /= 2) {
        std::optional<OperationList> result;
        const bool ran = RunWithStack(stackBytes, [&] {
            recognizer.setStackBudget(stackBytes - kDeepStackReserve);
            try {
                result.emplace(compile(recognizer, root));
            } catch (const NeedsDeeperStack&) {
                throw EExpressionTooComplex(engine_messages::kTooComplex);
            }
        });
        if (ran)
            return std::move(*result);
    }
    throw EExpressionTooComplex(engine_messages::kTooComplex);
}

OperationList build(std::string_view text, const VariableTable& variables,
                    const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                    bool pascalNumberformat, bool readDirect) {
    // Memory that cannot be had for a huge text makes it too complex, like a
    // stack that cannot be had; the caller sees one of the engine's errors.
    try {
        return buildWithinResources(text, variables, functionsOne, functionsTwo, pascalNumberformat,
                                    readDirect);
    } catch (const std::bad_alloc&) {
        throw EExpressionTooComplex(engine_messages::kTooComplex);
    }
}

} // namespace

OperationList BuildOperationList(std::string_view text, const VariableTable& variables,
                                 const FunctionTable& functionsOne,
                                 const FunctionTable& functionsTwo, bool pascalNumberformat) {
    return build(text, variables, functionsOne, functionsTwo, pascalNumberformat, true);
}

OperationList BuildOperationListByRecognizers(std::string_view text, const VariableTable& variables,
                                              const FunctionTable& functionsOne,
                                              const FunctionTable& functionsTwo,
                                              bool pascalNumberformat) {
    return build(text, variables, functionsOne, functionsTwo, pascalNumberformat, false);
}

} // namespace qhengine
