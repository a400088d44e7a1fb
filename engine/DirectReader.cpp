#include "DirectReader.h"
#include "MDP10Build.h"
#include "NumberLiteral.h"
#include "OperationLayout.h"
#include "RecognizerRules.h"
#include "Tokenizer.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Why the readings agree. The recognisers split a term at the first occurrence
// of an operator whose two parts are acceptable operands; only occurrences at
// the term's own bracket depth leave balanced parts, and no acceptable operand
// ends with an operator, so a minus sign is never a split point. Within the forms
// read here the operand tables then leave one choice per operator: + splits at
// its first occurrence (its left operand holds none), - at its last, * at its
// first, /, DIV and MOD at the last of them, and ^ never chains. That is
// precedence with + and * grouping to the right, - and the quotients to the
// left, the quotients binding more tightly than *. A term is classified before
// it is split: a text that reads as a literal is one, which is why a minus sign
// before a number makes a literal unless a power follows (then the negation
// comes first) and why "E" before a sign and a digit is declined. Every reduction below also
// checks its operands against the operand table.

namespace qhengine {

namespace {

// The recogniser behind each binary operator token.
constexpr RecognizerId recognizerOf(Tok t) {
    switch (t) {
    case Tok::Plus:
        return kRecAdd;
    case Tok::Minus:
        return kRecSubtract;
    case Tok::Star:
        return kRecMultiply;
    case Tok::Div:
        return kRecIntDiv;
    case Tok::Mod:
        return kRecMod;
    case Tok::Slash:
        return kRecDivide;
    default:
        return kRecPower;
    }
}

// Binding strength, loosest first; ties group to the left for - and the quotients.
constexpr int precedence(RecognizerId id) {
    switch (id) {
    case kRecAdd:
        return 1;
    case kRecSubtract:
        return 2;
    case kRecMultiply:
        return 3;
    case kRecIntDiv:
    case kRecMod:
    case kRecDivide:
        return 4;
    case kRecNegation:
        return 5;
    default:
        return 6;
    }
}

constexpr bool groupsLeft(RecognizerId id) {
    return id == kRecSubtract || id == kRecIntDiv || id == kRecMod || id == kRecDivide;
}

// A term of the tree, made in place: its kind, one byte kept apart
// (Scratch::kinds), and these 8 bytes; a text of 1 MiB may make a million of
// them. Leaves keep their text's place, and their value or cell is read from
// the text when the list is made. Where a call's function name begins is kept
// apart too (Scratch::callNames), since few nodes are calls.
struct Node {
    // Operators: the operand nodes (right -1 for one operand). Leaves: the
    // text [left, right) of the variable or the literal, a literal's sign included.
    std::int32_t left;
    std::int32_t right;
};
static_assert(sizeof(Node) == 8);

// The kind of a literal's node when the literal lies beyond the extended range
// (no operation has this kind).
constexpr std::uint8_t kNumberBeyondRange = 0xFF;

bool isNumber(std::uint8_t kind) {
    return kind == kNumber || kind == kNumberBeyondRange;
}

bool isLeaf(std::uint8_t kind) {
    return kind == kVariable || isNumber(kind);
}

// A finished operand on the stack. Operands are made in place and read field
// by field: copying one whole would read in one piece what was just written in
// several, which the processor cannot forward from its store buffer.
struct Operand {
    Operand(std::int32_t node, RecognizerSet forms, bool leaf, bool startsWithMinus,
            bool numberBase = false) {
        set(node, forms, leaf, startsWithMinus, numberBase);
    }
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;
    Operand(Operand&&) = default; // for the stack's growth

    void set(std::int32_t node_, RecognizerSet forms_, bool leaf_, bool startsWithMinus_,
             bool numberBase_) {
        node = node_;
        forms = forms_;
        leaf = leaf_;
        bracketed = false;
        startsWithMinus = startsWithMinus_;
        numberBase = numberBase_;
    }

    std::int32_t node;
    RecognizerSet forms;      // the recognisers that accept its text
    bool leaf : 1;            // a variable or a literal
    bool bracketed : 1;       // written in brackets
    bool startsWithMinus : 1; // its text begins with "-"
    bool numberBase : 1;      // a power of a literal written without sign or brackets
    // Every operand check accepts variables, literals and bracketed terms first.
    bool plain() const { return leaf || bracketed; }
};
// A long chain of + keeps all its operands on the stack while it is read.
static_assert(sizeof(Operand) == 8);

// An operator or bracket waiting on the stack.
struct Pending {
    enum Type : std::uint8_t { Operator, Bracket, Call } type;
    RecognizerId id = kRecPower; // operators
    std::uint8_t arguments = 1;  // calls
    std::int32_t name = -1;      // calls: where the name begins
    // Operators: how many of it wait here, one on another. A chain of + or of
    // * groups to the right, so all its operators wait until it ends: they
    // take one entry, not one each.
    std::int32_t count = 1;
};

constexpr RecognizerSet kCallForms = bit(kRecFunctionOne) | bit(kRecFunctionTwo);

// The most elements of the reader's working storage that a thread keeps
// between compilations (a text of about this many characters).
constexpr std::size_t kKeptElements = std::size_t(1) << 10;
// The most it keeps between the readings of ranges that the recognisers ask
// for: they read range after range of one text, and storage given back and
// grown again for each would leave the heap in pieces.
constexpr std::size_t kKeptForRanges = std::size_t(1) << 14;

// The reader's working storage, kept by each thread between compilations so
// that reading a short text allocates nothing but the list itself.
struct Scratch {
    std::vector<Token> tokens; // the tokenizer's queue
    std::vector<Node> nodes;
    std::vector<std::uint8_t> kinds;     // by node
    std::vector<std::int32_t> callNames; // where each call's name begins, in node order
    std::vector<Operand> operands;
    std::vector<Pending> pending;
    // By node, while the list is made; a level past the table's last is kept
    // as the first one past it (all that is asked of it is that it is too deep).
    std::vector<std::uint16_t> levels;
    static_assert(kMaxLevel + 1 <= 0xFFFF);
    std::vector<ValueCell*> cells; // by node, while the list is made
    LevelLayout layout;

    void clear() {
        tokens.clear();
        nodes.clear();
        kinds.clear();
        callNames.clear();
        operands.clear();
        pending.clear();
        levels.clear();
        cells.clear();
        layout.clear();
    }
    // Storage grown by a long text is given back rather than kept: what the
    // next compile touches then follows what it uses, and the recognisers,
    // which take over a text the reader declines, find the memory free.
    void trim(std::size_t kept) {
        if (nodes.capacity() > kept || tokens.capacity() > kept || operands.capacity() > kept)
            *this = Scratch();
    }
};

template <class T> void release(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

class Reader {
  public:
    Reader(std::string_view text, const VariableTable& variables, const FunctionTable& one,
           const FunctionTable& two, Scratch& scratch)
        : text_(text), one_(one), two_(two), tokenizer_(text, variables, one, two, scratch.tokens),
          nodes_(scratch.nodes), kinds_(scratch.kinds), callNames_(scratch.callNames),
          operands_(scratch.operands), pending_(scratch.pending), scratch_(scratch) {
        scratch.clear();
    }

    bool read() { return parse(); }
    // Reads without making the operations' nodes, for a text not built; the
    // forms that accept the whole text, and whether it is a variable, a
    // literal or a bracketed term.
    bool readOnly(RecognizerSet* forms, bool* plain) {
        keepOperations_ = false;
        if (!parse())
            return false;
        *forms = operands_.back().forms;
        *plain = operands_.back().plain();
        return true;
    }

    bool build(OperationList& list);

  private:
    bool parse();
    bool reduce();
    bool continuesChain(RecognizerId id) const;
    bool foldIntoChain(RecognizerId id);
    bool closeBracket();
    bool pushLiteral(std::int32_t begin, const Token& number);
    bool firstTooDeepBeforeOverflow() const;
    ValueCell literalValue(std::int32_t node) const;
    std::string_view nameAt(std::int32_t begin) const {
        const std::size_t end = text_.find('(', std::size_t(begin));
        return text_.substr(std::size_t(begin), end - std::size_t(begin));
    }

    std::int32_t newNode(std::uint8_t kind, std::int32_t left = -1, std::int32_t right = -1) {
        nodes_.push_back({left, right});
        kinds_.push_back(kind);
        return std::int32_t(nodes_.size() - 1);
    }
    // Drops the nodes from `node` on.
    void dropNodes(std::int32_t node) {
        nodes_.resize(std::size_t(node));
        kinds_.resize(std::size_t(node));
    }
    std::uint8_t kindOf(std::int32_t node) const { return kinds_[std::size_t(node)]; }
    // An operation's node. A reading that makes no list makes none, and its
    // nodes are the leaves of the operands on the stack, in the stack's order:
    // the leaves of the operands an operation takes (`left`, `right` and a
    // square's exponent `dropped`) are the last nodes, and go.
    std::int32_t newOperation(std::uint8_t kind, std::int32_t left, std::int32_t right = -1,
                              std::int32_t dropped = -1) {
        if (keepOperations_)
            return newNode(kind, left, right);
        for (const std::int32_t node : {left, right, dropped})
            if (node >= 0 && std::size_t(node) < nodes_.size())
                dropNodes(node);
        return -1;
    }
    void pushOperator(RecognizerId id) {
        if (!pending_.empty() && pending_.back().type == Pending::Operator &&
            pending_.back().id == id) {
            ++pending_.back().count;
            return;
        }
        pending_.push_back({Pending::Operator, id});
    }
    RecognizerId popOperator() {
        Pending& top = pending_.back();
        const RecognizerId id = top.id;
        if (--top.count == 0)
            pending_.pop_back();
        return id;
    }
    Pending popPending() {
        const Pending top = pending_.back();
        pending_.pop_back();
        return top;
    }
    std::int32_t popNode() {
        const std::int32_t node = operands_.back().node;
        operands_.pop_back();
        return node;
    }

    std::string_view text_;
    const FunctionTable& one_;
    const FunctionTable& two_;
    Tokenizer tokenizer_;
    bool overflows_ = false; // a literal lies beyond the extended range
    bool keepOperations_ = true;
    std::vector<Node>& nodes_;
    std::vector<std::uint8_t>& kinds_;
    std::vector<std::int32_t>& callNames_;
    std::vector<Operand>& operands_;
    std::vector<Pending>& pending_;
    Scratch& scratch_;
};

// A literal's value, read from its text by the literal reader (NumberLiteral.h).
ValueCell Reader::literalValue(std::int32_t at) const {
    if (kindOf(at) == kNumberBeyondRange)
        return 0;
    const Node& node = nodes_[std::size_t(at)];
    const std::string_view s =
        text_.substr(std::size_t(node.left), std::size_t(node.right - node.left));
    ValueCell value = 0;
    if (!numberliteral::ShortLiteralValue(s, &value))
        numberliteral::NumberValueInRange(s, true, ".", &value);
    return value;
}

// The literal `number`, with the minus sign at `begin` when it starts there.
bool Reader::pushLiteral(std::int32_t begin, const Token& number) {
    const bool negative = begin < number.begin;
    const std::int32_t node = newNode(kNumber, begin, number.end);
    const std::string_view s = text_.substr(std::size_t(begin), std::size_t(number.end - begin));
    // Without an exponent, a literal shorter than the extended range's 4,932
    // digits lies within it; its value is read when the list is made.
    constexpr std::size_t kDigitsSurelyInRange = 4900;
    if (s.size() < kDigitsSurelyInRange && s.find('E') == std::string_view::npos) {
        operands_.emplace_back(node, 0, true, negative);
        return true;
    }
    ValueCell value;
    if (!numberliteral::ShortLiteralValue(s, &value) &&
        !numberliteral::NumberValueInRange(s, true, ".", &value)) {
        // Beyond the extended range: the recognisers raise that when they reach
        // the literal, unless a level too deep comes first (see build).
        overflows_ = true;
        kinds_[std::size_t(node)] = kNumberBeyondRange;
    }
    operands_.emplace_back(node, 0, true, negative);
    return true;
}

bool Reader::parse() {
    // At most a node for each character, and room for an operand and a pending
    // operator for every other one (the stacks grow past that only for deep
    // brackets): the storage is only reserved here, its pages touched as it is
    // used, so the nodes never move and the stacks leave no outgrown copies.
    // A reading that makes no list (readOnly) grows its storage as it goes:
    // it often stops early, and its ranges are read one after another.
    if (keepOperations_) {
        nodes_.reserve(text_.size());
        kinds_.reserve(text_.size());
        operands_.reserve(text_.size() / 2 + 1);
        pending_.reserve(text_.size() / 2 + 1);
    }
    bool expectOperand = true;
    bool afterOperator = false; // a binary operator came last
    bool afterNegation = false;
    for (const Token* next; (next = tokenizer_.peek());) {
        const Token t = *next;
        tokenizer_.advance();
        if (expectOperand) {
            switch (t.type) {
            case Tok::Number:
                if (!pushLiteral(t.begin, t))
                    return false;
                break;
            case Tok::Variable:
                operands_.emplace_back(newNode(kVariable, t.begin, t.end), 0, true, false);
                break;
            case Tok::Name:
                pending_.push_back({Pending::Call, kRecPower, 1, t.begin});
                tokenizer_.advance(); // its opening bracket
                afterOperator = afterNegation = false;
                continue;
            case Tok::Open:
                pending_.push_back({Pending::Bracket});
                afterOperator = afterNegation = false;
                continue;
            case Tok::Minus: {
                if (afterNegation)
                    return false;
                const Token* first = tokenizer_.peek();
                const bool literal = first && first->type == Tok::Number;
                const Token number = literal ? *first : t;
                const Token* second = literal ? tokenizer_.peek(1) : nullptr;
                const bool powerFollows = second && second->type == Tok::Caret;
                if (literal && !powerFollows) {
                    if (!pushLiteral(t.begin, number))
                        return false;
                    tokenizer_.advance();
                    break;
                }
                // A negation; after an operator only before a literal's power,
                // which the operand check accepts as a power of the signed literal
                // (never as an exponent: powers do not chain).
                if (afterOperator && (!literal || pending_.back().id == kRecPower))
                    return false;
                pushOperator(kRecNegation);
                afterNegation = true;
                afterOperator = false;
                continue;
            }
            default:
                return false;
            }
            expectOperand = false;
            afterOperator = afterNegation = false;
            continue;
        }
        switch (t.type) {
        case Tok::Plus:
        case Tok::Minus:
        case Tok::Star:
        case Tok::Slash:
        case Tok::Caret:
        case Tok::Div:
        case Tok::Mod: {
            const RecognizerId id = recognizerOf(t.type);
            while (!pending_.empty() && pending_.back().type == Pending::Operator) {
                const RecognizerId top = pending_.back().id;
                if (top == kRecPower && id == kRecPower)
                    return false; // powers do not chain
                if (precedence(top) < precedence(id) ||
                    (precedence(top) == precedence(id) && !groupsLeft(id)))
                    break;
                if (!reduce())
                    return false;
            }
            if (continuesChain(id)) {
                if (!foldIntoChain(id))
                    return false;
            } else {
                pushOperator(id);
            }
            expectOperand = true;
            afterOperator = true;
            break;
        }
        case Tok::Close:
            if (!closeBracket())
                return false;
            break;
        case Tok::Comma:
            while (!pending_.empty() && pending_.back().type == Pending::Operator)
                if (!reduce())
                    return false;
            if (pending_.empty() || pending_.back().type != Pending::Call ||
                pending_.back().arguments != 1)
                return false;
            pending_.back().arguments = 2;
            expectOperand = true;
            afterOperator = false;
            break;
        default:
            return false;
        }
    }
    if (expectOperand)
        return false;
    while (!pending_.empty())
        if (pending_.back().type != Pending::Operator || !reduce())
            return false;
    return operands_.size() == 1;
}

// Applies the operator on top of the pending stack. Its operands are read where
// they lie on the operand stack (see Operand) and its result takes their place.
bool Reader::reduce() {
    const RecognizerId id = popOperator();
    if (id == kRecNegation) {
        Operand& a = operands_.back();
        const bool nodeForm = !a.plain() && (a.forms & (bit(kRecPower) | kCallForms));
        if (!(a.bracketed || nodeForm || (a.leaf && kindOf(a.node) == kVariable)))
            return false;
        RecognizerSet forms = bit(kRecNegation);
        // "-2^X" is also the power of the signed literal -2.
        if (!a.bracketed && a.numberBase)
            forms |= bit(kRecPower);
        a.set(newOperation(kNegate, a.node), forms, false, true, false);
        return true;
    }
    const Operand& b = operands_.back();
    Operand& a = operands_[operands_.size() - 2];
    const SplitterRule& rule = splitterRule(id);
    const RecognizerSet rightForms = id == kRecPower ? kCallForms : rule.right;
    if (!(a.plain() || (a.forms & rule.left)) || !(b.plain() || (b.forms & rightForms)))
        return false;
    // A difference whose text begins with a minus is never split at one.
    if (id == kRecSubtract && a.startsWithMinus)
        return false;
    std::uint8_t kind = rule.kind;
    // A literal exponent decides the power's kind.
    if (id == kRecPower && b.leaf && !b.bracketed && isNumber(kindOf(b.node)) &&
        !PowerKindForExponent(literalValue(b.node), &kind))
        return false;
    const bool numberBase =
        id == kRecPower && a.leaf && !a.bracketed && !a.startsWithMinus && isNumber(kindOf(a.node));
    // A square, cube or fourth power: the exponent makes no cell.
    const std::int32_t made = newOperation(kind, a.node, isUnaryKind(kind) ? -1 : b.node, b.node);
    operands_.pop_back();
    a.set(made, bit(id), false, a.startsWithMinus, numberBase);
    return true;
}

// A chain of + or of * groups to the right, so every operand of a long chain
// would wait on the stack until the chain ends. A reading that makes no list
// folds it instead: when the operator just read continues a chain (the same
// operator waits on top, the operand between them reduced), that operand is
// the left operand of the chain's rest, and the rest is of the chain's form,
// which the operator's rule accepts on the right. So the operand is checked
// now and leaves the stack, and the operator waiting stands for the rest: the
// chain's last operand is checked on the right when it is reduced, as it
// would be anyway, and the result is the same form with the same first
// operand. What is kept no longer grows with the chain.
bool Reader::continuesChain(RecognizerId id) const {
    return !keepOperations_ && !pending_.empty() && pending_.back().type == Pending::Operator &&
           pending_.back().id == id && (splitterRule(id).right & bit(id)) != 0;
}

bool Reader::foldIntoChain(RecognizerId id) {
    const Operand& a = operands_.back();
    if (!(a.plain() || (a.forms & splitterRule(id).left)))
        return false;
    if (a.node >= 0) // a leaf's node, the last one
        dropNodes(a.node);
    operands_.pop_back();
    return true;
}

bool Reader::closeBracket() {
    while (!pending_.empty() && pending_.back().type == Pending::Operator)
        if (!reduce())
            return false;
    if (pending_.empty())
        return false;
    const Pending opened = popPending();
    if (opened.type == Pending::Bracket) {
        Operand& inside = operands_.back();
        inside.bracketed = true;
        inside.startsWithMinus = false;
        return true;
    }
    const std::string_view name = nameAt(opened.name);
    std::int32_t node = -1;
    if (opened.arguments == 1 && one_.find(name)) {
        node = newOperation(kFunctionOne, popNode());
    } else if (opened.arguments == 2 && two_.find(name)) {
        const std::int32_t right = popNode();
        node = newOperation(kFunctionTwo, popNode(), right);
    } else {
        return false;
    }
    if (node >= 0)
        callNames_.push_back(opened.name);
    operands_.emplace_back(node, bit(opened.arguments == 1 ? kRecFunctionOne : kRecFunctionTwo),
                           false, false);
    return true;
}

// Whether the recognisers, which visit the tree from the root down, left
// operands first, meet an operation past the last level before a literal
// beyond the extended range.
bool Reader::firstTooDeepBeforeOverflow() const {
    const std::vector<std::uint16_t>& levels = scratch_.levels;
    std::vector<std::int32_t> stack{std::int32_t(nodes_.size() - 1)};
    while (!stack.empty()) {
        const std::int32_t at = stack.back();
        const Node& node = nodes_[std::size_t(at)];
        const std::uint8_t kind = kindOf(at);
        stack.pop_back();
        if (kind == kNumberBeyondRange)
            return false;
        if (isLeaf(kind))
            continue;
        if (levels[std::size_t(at)] > kMaxLevel)
            return true;
        if (node.right >= 0)
            stack.push_back(node.right);
        stack.push_back(node.left);
    }
    return false;
}

// The operation list, as the table of levels gives it: deepest level first, each
// level from left to right, a term's operands one level below it. Nodes were
// made children first, so walking them backwards reaches each parent before its
// operands, and walking them forwards meets the operations of one level from
// left to right.
bool Reader::build(OperationList& list) {
    // The stacks are done with (one operand is left); a long text's go first,
    // so that the tables below can take their place.
    if (operands_.capacity() > kKeptElements) {
        release(operands_);
        release(pending_);
    }
    const Node& root = nodes_.back();
    const std::uint8_t rootKind = kinds_.back();
    if (rootKind == kNumberBeyondRange)
        return false; // the recognisers word a literal's overflow
    if (isLeaf(rootKind)) {
        LinkPlaceholder(list, rootKind == kVariable
                                  ? tokenizer_.variableCell({Tok::Variable, root.left, root.right})
                                  : list.newCell(literalValue(std::int32_t(nodes_.size() - 1))));
        return true;
    }
    std::vector<std::uint16_t>& levels = scratch_.levels;
    levels.assign(nodes_.size(), 0);
    levels.back() = 1;
    LevelLayout& layout = scratch_.layout;
    // A tree is at most as deep as it has nodes; past the last level nothing is counted.
    layout.reserve(std::min(nodes_.size(), std::size_t(kMaxLevel)));
    bool tooDeep = false;
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& node = nodes_[i];
        if (isLeaf(kinds_[i]))
            continue;
        const std::int32_t level = levels[i];
        const auto below = std::uint16_t(std::min(level + 1, kMaxLevel + 1));
        levels[std::size_t(node.left)] = below;
        if (node.right >= 0)
            levels[std::size_t(node.right)] = below;
        if (level > kMaxLevel) {
            tooDeep = true;
            continue;
        }
        if (layout.count(level) > std::size_t(kMaxPositions))
            return false;
    }
    // The recognisers build the same tree from the root down, left operands
    // first, and stop at the first operation past the last level, or at the
    // first past a level's last place. With every level in its places, the
    // first they meet is a level too deep.
    if (tooDeep && (!overflows_ || firstTooDeepBeforeOverflow()))
        throw ETooManyNestings(engine_messages::kTooManyNestings);
    // The recognisers word a literal's overflow.
    if (overflows_)
        return false;
    auto& ops = list.mutableOperations();
    ops.resize(layout.finishCounting());
    list.reserveCells(nodes_.size());
    std::vector<ValueCell*>& cells = scratch_.cells;
    cells.resize(nodes_.size());
    auto callName = callNames_.begin(); // calls come in node order
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        const std::uint8_t kind = kinds_[i];
        if (kind == kVariable) {
            cells[i] = tokenizer_.variableCell({Tok::Variable, node.left, node.right});
            continue;
        }
        if (kind == kNumber) {
            cells[i] = list.newCell(literalValue(std::int32_t(i)));
            continue;
        }
        OperationRecord& op = ops[layout.place(levels[i])];
        op.Kind = kind;
        // The kinds' routines come with PrepareToRun; a call's is its function's.
        if (kind == kFunctionOne)
            op.Routine = *one_.find(nameAt(*callName++));
        else if (kind == kFunctionTwo)
            op.Routine = *two_.find(nameAt(*callName++));
        op.Operand1 = cells[std::size_t(node.left)];
        if (node.right >= 0)
            op.Operand2 = cells[std::size_t(node.right)];
        op.ResultCell = cells[i] = list.newCell(0);
    }
    LinkInOrder(ops);
    return true;
}

} // namespace

namespace {

thread_local Scratch scratch;

struct Trim {
    std::size_t kept;
    ~Trim() { scratch.trim(kept); } // also when the build raises
};

} // namespace

bool ReadDirect(std::string_view text, const VariableTable& variables,
                const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                OperationList& list) {
    const Trim trim{kKeptElements};
    Reader reader(text, variables, functionsOne, functionsTwo, scratch);
    OperationList built;
    const bool read = reader.read() && reader.build(built);
    if (read)
        list = std::move(built);
    return read;
}

bool ReadsAsTerm(std::string_view text, const VariableTable& variables,
                 const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                 RecognizerSet* forms, bool* plain) {
    const Trim trim{kKeptForRanges};
    return Reader(text, variables, functionsOne, functionsTwo, scratch).readOnly(forms, plain);
}

} // namespace qhengine
