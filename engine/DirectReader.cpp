#include "DirectReader.h"
#include "MDP10Build.h"
#include "NumberLiteral.h"
#include "RecognizerRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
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

enum class Tok : std::uint8_t {
    Number,
    Variable,
    Name, // a function's name; an opening bracket follows
    Plus,
    Minus,
    Star,
    Slash,
    Caret,
    Div,
    Mod,
    Open,
    Close,
    Comma,
};

struct Token {
    Token(Tok type, std::int32_t begin, std::int32_t end) : type(type), begin(begin), end(end) {}
    Tok type;
    bool exact = false;     // a literal of at most 19 digits and at most one point:
    std::uint8_t scale = 0; // its value is `mantissa` / 10^scale
    std::int32_t begin;
    std::int32_t end;
    union {
        ValueCell* cell = nullptr;   // a variable's
        const OperationRoutine* one; // a name's routine with one argument, if any
        std::uint64_t mantissa;
    };
};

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

// The characters that are tokens of their own; every other one belongs to a run
// of names, literals and the words DIV and MOD.
constexpr std::pair<char, Tok> kCharacterTokens[] = {
    {'+', Tok::Plus},  {'-', Tok::Minus}, {'*', Tok::Star},  {'/', Tok::Slash},
    {'^', Tok::Caret}, {'(', Tok::Open},  {')', Tok::Close}, {',', Tok::Comma},
};

// The token of each character, or none (a run's character).
constexpr auto kTokenOfCharacter = [] {
    std::array<std::optional<Tok>, 256> table{};
    for (const auto& [c, token] : kCharacterTokens)
        table[static_cast<unsigned char>(c)] = token;
    return table;
}();

// How a character counts in a run: a token's ends the run; digits and points
// make literals; D and M may begin DIV and MOD.
enum class RunClass : std::uint8_t { Other, Digit, Point, WordLetter, Token };
constexpr auto kRunClassOfCharacter = [] {
    std::array<RunClass, 256> table{};
    for (char c = '0'; c <= '9'; ++c)
        table[static_cast<unsigned char>(c)] = RunClass::Digit;
    table['.'] = RunClass::Point;
    table['D'] = table['M'] = RunClass::WordLetter;
    for (const auto& [c, token] : kCharacterTokens)
        table[static_cast<unsigned char>(c)] = RunClass::Token;
    return table;
}();

const std::optional<Tok>& tokenOf(char c) {
    return kTokenOfCharacter[static_cast<unsigned char>(c)];
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point: a literal of the fixed syntax without exponent.
// Up to 19 digits also give their value: the digits make an integer below 2^64
// that the extended format holds exactly, scaled by a power of ten it holds
// exactly too.
struct PlainLiteral {
    int digits = 0;
    int points = 0;
    int fraction = 0;   // digits after the point
    bool other = false; // a character that is neither
    std::uint64_t value = 0;

    bool plain() const { return !other && points <= 1; }
    bool exact() const { return plain() && digits <= 19; }
};

// A run of name and literal characters from `from` on, read once: where it
// ends (at the next token's character), whether it may hold DIV or MOD, and
// what its characters make of it as a literal.
struct Run {
    std::size_t end;
    bool mayHoldWord;
    PlainLiteral literal;
};

Run scanRun(std::string_view text, std::size_t from) {
    unsigned seen = 0; // a bit for each class met
    int points = 0;
    std::size_t pointAt = 0;
    std::uint64_t value = 0;
    std::size_t i = from;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const RunClass k = kRunClassOfCharacter[static_cast<unsigned char>(c)];
        if (k == RunClass::Token)
            break;
        seen |= 1u << unsigned(k);
        if (k == RunClass::Digit)
            value = value * 10 + std::uint64_t(c - '0');
        if (k == RunClass::Point) {
            ++points;
            pointAt = i;
        }
    }
    const auto met = [seen](RunClass k) { return (seen & (1u << unsigned(k))) != 0; };
    PlainLiteral literal;
    literal.other = met(RunClass::WordLetter) || met(RunClass::Other);
    literal.points = points;
    literal.digits = int(i - from) - points;
    literal.fraction = points == 1 ? int(i - pointAt - 1) : 0;
    literal.value = value;
    return {i, met(RunClass::WordLetter), literal};
}

// What a whole piece's characters make of it as a literal.
PlainLiteral plainLiteral(std::string_view s) {
    const Run run = scanRun(s, 0);
    PlainLiteral literal = run.literal;
    literal.other = literal.other || run.end != s.size();
    return literal;
}

bool isWordAt(std::string_view s, std::size_t i) {
    const char c = s[i];
    return (c == 'D' || c == 'M') && (s.compare(i, 3, "DIV") == 0 || s.compare(i, 3, "MOD") == 0);
}

// Made in place, like tokens and operands (see Operand).
struct Node {
    Node(std::uint8_t kind, std::int32_t left, std::int32_t right)
        : kind(kind), left(left), right(right) {}
    std::uint8_t kind;
    bool overflows = false; // a literal beyond the extended range
    std::int32_t left = -1;
    std::int32_t right = -1;
    std::int32_t level = 0; // its operation's level in the table
    // By kind: a variable's cell, a literal's value's place in the scratch's
    // list, a call's routine; once built, the cell it leaves its value in.
    union {
        ValueCell* cell = nullptr;
        OperationRoutine routine;
        std::int32_t literal;
    };
};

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
    RecognizerSet forms;  // the recognisers that accept its text
    bool leaf;            // a variable or a literal
    bool bracketed;       // written in brackets
    bool startsWithMinus; // its text begins with "-"
    bool numberBase;      // a power of a literal written without sign or brackets
    // Every operand check accepts variables, literals and bracketed terms first.
    bool plain() const { return leaf || bracketed; }
};

// An operator or bracket waiting on the stack.
struct Pending {
    enum Type : std::uint8_t { Operator, Bracket, Call } type;
    RecognizerId id = kRecPower; // operators
    std::int32_t name = -1;      // calls: the token of the name
    int arguments = 1;
};

constexpr RecognizerSet kCallForms = bit(kRecFunctionOne) | bit(kRecFunctionTwo);

// The reader's working storage, kept by each thread between compilations so
// that reading a short text allocates nothing but the list itself.
struct Scratch {
    std::vector<Token> tokens;
    std::vector<Node> nodes;
    std::vector<Operand> operands;
    std::vector<Pending> pending;
    std::vector<std::int32_t> perLevel;
    std::vector<ValueCell> literals;

    void clear() {
        tokens.clear();
        nodes.clear();
        operands.clear();
        pending.clear();
        perLevel.clear();
        literals.clear();
    }
    // Storage grown by a huge text is given back rather than kept.
    void trim() {
        if (tokens.capacity() > (std::size_t(1) << 14))
            *this = Scratch();
    }
};

class Reader {
  public:
    Reader(std::string_view text, const VariableTable& variables, const FunctionTable& one,
           const FunctionTable& two, Scratch& scratch)
        : text_(text), variables_(variables), one_(one), two_(two), tokens_(scratch.tokens),
          nodes_(scratch.nodes), operands_(scratch.operands), pending_(scratch.pending),
          scratch_(scratch) {
        scratch.clear();
        for (const auto& [name, cell] : variables_.entries()) {
            literalNames_ = literalNames_ || plainLiteral(name).plain() || name == "PI";
            if (const int letter = detail::asciiUpper(name.empty() ? ' ' : name[0]) - 'A';
                name.size() == 1 && letter >= 0 && letter < 26)
                letters_[std::size_t(letter)] = cell;
        }
    }

    bool read() { return tokenize() && parse(); }

    bool build(OperationList& list);

  private:
    bool tokenize();
    bool addRun(std::int32_t begin, std::int32_t end);
    bool addPiece(std::int32_t begin, std::int32_t end, bool lastOfRun,
                  const PlainLiteral& literal);
    bool parse();
    bool reduce();
    bool closeBracket();
    bool pushLiteral(std::int32_t begin, const Token& number);
    bool firstTooDeepBeforeOverflow() const;

    std::int32_t newNode(std::uint8_t kind, std::int32_t left = -1, std::int32_t right = -1) {
        nodes_.emplace_back(kind, left, right);
        return std::int32_t(nodes_.size() - 1);
    }
    void pushNumber(std::int32_t begin, std::int32_t end, const PlainLiteral& literal) {
        Token& number = tokens_.emplace_back(Tok::Number, begin, end);
        number.exact = literal.exact();
        number.scale = std::uint8_t(literal.fraction);
        number.mantissa = literal.value;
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
    const VariableTable& variables_;
    const FunctionTable& one_;
    const FunctionTable& two_;
    bool literalNames_ = false;            // a variable is named like a literal
    bool overflows_ = false;               // a literal lies beyond the extended range
    std::array<ValueCell*, 26> letters_{}; // the variables named by one letter
    std::vector<Token>& tokens_;
    std::vector<Node>& nodes_;
    std::vector<Operand>& operands_;
    std::vector<Pending>& pending_;
    Scratch& scratch_;
};

bool Reader::tokenize() {
    const std::int32_t n = std::int32_t(text_.size());
    tokens_.reserve(std::size_t(n));
    for (std::int32_t i = 0; i < n;) {
        if (const std::optional<Tok>& token = tokenOf(text_[std::size_t(i)])) {
            tokens_.emplace_back(*token, i, i + 1);
            ++i;
            continue;
        }
        const std::int32_t begin = i;
        const Run run = scanRun(text_, std::size_t(i));
        i = std::int32_t(run.end);
        if (run.literal.plain() && !literalNames_) // the common literal, at once
            pushNumber(begin, i, run.literal);
        else if (!(run.mayHoldWord ? addRun(begin, i) : addPiece(begin, i, true, run.literal)))
            return false;
    }
    return true;
}

// A run of characters between operators and brackets: names and literals
// joined by DIV and MOD. The recognisers find these words anywhere, so a run
// whose words overlap a name or each other is declined.
bool Reader::addRun(std::int32_t begin, std::int32_t end) {
    const std::string_view run = text_.substr(std::size_t(begin), std::size_t(end - begin));
    int occurrences = 0;
    for (std::size_t i = 0; i + 3 <= run.size(); ++i)
        occurrences += isWordAt(run, i);
    if (occurrences == 0)
        return addPiece(begin, end, true, plainLiteral(run));
    int words = 0;
    std::int32_t piece = begin;
    for (std::int32_t i = begin; i + 3 <= end;) {
        if (!isWordAt(text_, std::size_t(i))) {
            ++i;
            continue;
        }
        if (i == piece ||
            !addPiece(piece, i, false,
                      plainLiteral(text_.substr(std::size_t(piece), std::size_t(i - piece)))))
            return false;
        tokens_.emplace_back(text_[std::size_t(i)] == 'D' ? Tok::Div : Tok::Mod, i, i + 3);
        ++words;
        i += 3;
        piece = i;
    }
    if (words != occurrences)
        return false;
    // A word may end the run: its right operand begins with a sign or a bracket.
    return piece == end ||
           addPiece(piece, end, true,
                    plainLiteral(text_.substr(std::size_t(piece), std::size_t(end - piece))));
}

// One name or literal; `plain` is what its characters make of it.
bool Reader::addPiece(std::int32_t begin, std::int32_t end, bool lastOfRun,
                      const PlainLiteral& plain) {
    const std::string_view s = text_.substr(std::size_t(begin), std::size_t(end - begin));
    const bool literal = plain.plain() || s == "PI";
    if (literal && !literalNames_) {
        pushNumber(begin, end, plain);
        return true;
    }
    ValueCell* const* cell = nullptr;
    if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z')
        cell = letters_[std::size_t(s[0] - 'A')] ? &letters_[std::size_t(s[0] - 'A')] : nullptr;
    else
        cell = variables_.find(s);
    if (cell) {
        // "E" before a sign and a digit may begin a literal such as E+2 (an
        // exponent is digits: E+E or E-X can be no literal).
        const std::size_t next = std::size_t(end);
        if (s == "E" && lastOfRun && next + 1 < text_.size() &&
            (text_[next] == '+' || text_[next] == '-') && isDigit(text_[next + 1]))
            return false;
        tokens_.emplace_back(Tok::Variable, begin, end).cell = *cell;
        return true;
    }
    if (literal) {
        pushNumber(begin, end, plain);
        return true;
    }
    if (!lastOfRun || std::size_t(end) >= text_.size() || text_[std::size_t(end)] != '(')
        return false;
    const OperationRoutine* one = one_.find(s);
    if (!one && !two_.find(s))
        return false;
    tokens_.emplace_back(Tok::Name, begin, end).one = one;
    return true;
}

// The literal `number`, with the minus sign at `begin` when it starts there.
bool Reader::pushLiteral(std::int32_t begin, const Token& number) {
    const bool negative = begin < number.begin;
    ValueCell value = 0;
    bool literalOverflows = false;
    if (number.exact) {
        value = numberliteral::ShortDecimalValue(number.mantissa, number.scale);
        value = negative ? -value : value;
    } else if (!numberliteral::NumberValueInRange(
                   text_.substr(std::size_t(begin), std::size_t(number.end - begin)), true, ".",
                   &value)) {
        // Beyond the extended range: the recognisers raise that when they reach
        // the literal, unless a level too deep comes first (see build).
        overflows_ = true;
        value = 0;
        literalOverflows = true;
    }
    const std::int32_t node = newNode(kNumber);
    nodes_[std::size_t(node)].overflows = literalOverflows;
    nodes_[std::size_t(node)].literal = std::int32_t(scratch_.literals.size());
    scratch_.literals.push_back(value);
    operands_.emplace_back(node, 0, true, negative);
    return true;
}

bool Reader::parse() {
    const std::size_t count = tokens_.size();
    // At most a node and a literal for each token: no storage moves as it grows.
    nodes_.reserve(count);
    scratch_.literals.reserve(count);
    bool expectOperand = true;
    bool afterOperator = false; // a binary operator came last
    bool afterNegation = false;
    for (std::size_t k = 0; k < count; ++k) {
        const Token& t = tokens_[k];
        if (expectOperand) {
            switch (t.type) {
            case Tok::Number:
                if (!pushLiteral(t.begin, t))
                    return false;
                break;
            case Tok::Variable: {
                const std::int32_t node = newNode(kVariable);
                nodes_[std::size_t(node)].cell = t.cell;
                operands_.emplace_back(node, 0, true, false);
                break;
            }
            case Tok::Name:
                pending_.push_back({Pending::Call, kRecPower, std::int32_t(k)});
                ++k; // its opening bracket
                afterOperator = afterNegation = false;
                continue;
            case Tok::Open:
                pending_.push_back({Pending::Bracket});
                afterOperator = afterNegation = false;
                continue;
            case Tok::Minus: {
                if (afterNegation)
                    return false;
                const bool literal = k + 1 < count && tokens_[k + 1].type == Tok::Number;
                const bool powerFollows =
                    literal && k + 2 < count && tokens_[k + 2].type == Tok::Caret;
                if (literal && !powerFollows) {
                    if (!pushLiteral(t.begin, tokens_[k + 1]))
                        return false;
                    ++k;
                    break;
                }
                // A negation; after an operator only before a literal's power,
                // which the operand check accepts as a power of the signed literal.
                if (afterOperator && !literal)
                    return false;
                pending_.push_back({Pending::Operator, kRecNegation});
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
            pending_.push_back({Pending::Operator, id});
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
    const RecognizerId id = pending_.back().id;
    pending_.pop_back();
    if (id == kRecNegation) {
        Operand& a = operands_.back();
        const bool nodeForm = !a.plain() && (a.forms & (bit(kRecPower) | kCallForms));
        if (!(a.bracketed || nodeForm || (a.leaf && nodes_[std::size_t(a.node)].kind == kVariable)))
            return false;
        RecognizerSet forms = bit(kRecNegation);
        // "-2^X" is also the power of the signed literal -2.
        if (!a.bracketed && a.numberBase)
            forms |= bit(kRecPower);
        a.set(newNode(kNegate, a.node), forms, false, true, false);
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
    if (id == kRecPower && b.leaf && !b.bracketed && nodes_[std::size_t(b.node)].kind == kNumber &&
        !PowerKindForExponent(scratch_.literals[std::size_t(nodes_[std::size_t(b.node)].literal)],
                              &kind))
        return false;
    const bool numberBase = id == kRecPower && a.leaf && !a.bracketed && !a.startsWithMinus &&
                            nodes_[std::size_t(a.node)].kind == kNumber;
    // A square, cube or fourth power: the exponent makes no cell.
    const std::int32_t made = newNode(kind, a.node, isUnaryKind(kind) ? -1 : b.node);
    operands_.pop_back();
    a.set(made, bit(id), false, a.startsWithMinus, numberBase);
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
    const Token& name = tokens_[std::size_t(opened.name)];
    std::int32_t node = -1;
    if (opened.arguments == 1 && name.one) {
        node = newNode(kFunctionOne, popNode());
        nodes_[std::size_t(node)].routine = *name.one;
    } else if (const OperationRoutine* two = two_.find(
                   text_.substr(std::size_t(name.begin), std::size_t(name.end - name.begin)));
               opened.arguments == 2 && two) {
        const std::int32_t right = popNode();
        node = newNode(kFunctionTwo, popNode(), right);
        nodes_[std::size_t(node)].routine = *two;
    } else {
        return false;
    }
    operands_.emplace_back(node, bit(opened.arguments == 1 ? kRecFunctionOne : kRecFunctionTwo),
                           false, false);
    return true;
}

// Whether the recognisers, which visit the tree from the root down, left
// operands first, meet an operation past the last level before a literal
// beyond the extended range.
bool Reader::firstTooDeepBeforeOverflow() const {
    std::vector<std::int32_t> stack{std::int32_t(nodes_.size() - 1)};
    while (!stack.empty()) {
        const Node& node = nodes_[std::size_t(stack.back())];
        stack.pop_back();
        if (node.kind == kNumber) {
            if (node.overflows)
                return false;
            continue;
        }
        if (node.kind == kVariable)
            continue;
        if (node.level > kMaxLevel)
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
    auto& ops = list.mutableOperations();
    Node& root = nodes_.back();
    if (root.kind == kVariable || root.kind == kNumber) {
        OperationRecord placeholder;
        placeholder.Operand1 = root.kind == kVariable
                                   ? root.cell
                                   : list.newCell(scratch_.literals[std::size_t(root.literal)]);
        placeholder.ResultCell = placeholder.Operand1;
        ops.push_back(placeholder);
        return true;
    }
    auto& perLevel = scratch_.perLevel;
    perLevel.assign(2, 0);
    root.level = 1;
    bool tooDeep = false;
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        if (node.kind == kVariable || node.kind == kNumber)
            continue;
        nodes_[std::size_t(node.left)].level = node.level + 1;
        if (node.right >= 0)
            nodes_[std::size_t(node.right)].level = node.level + 1;
        if (node.level > kMaxLevel) {
            tooDeep = true;
            continue;
        }
        if (std::size_t(node.level) >= perLevel.size())
            perLevel.resize(std::size_t(node.level) + 1, 0);
        if (++perLevel[std::size_t(node.level)] > kMaxPositions)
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
    // Each level's first place in the list: the highest level first.
    std::int32_t total = 0;
    for (std::size_t level = perLevel.size() - 1; level >= 1; --level) {
        const std::int32_t count = perLevel[level];
        perLevel[level] = total;
        total += count;
    }
    ops.resize(std::size_t(total));
    list.reserveCells(nodes_.size());
    for (Node& node : nodes_) {
        if (node.kind == kVariable)
            continue; // its cell is the variable's
        if (node.kind == kNumber) {
            node.cell = list.newCell(scratch_.literals[std::size_t(node.literal)]);
            continue;
        }
        OperationRecord& op = ops[std::size_t(perLevel[std::size_t(node.level)]++)];
        op.Kind = node.kind;
        if (node.kind == kFunctionOne || node.kind == kFunctionTwo)
            op.Routine = node.routine; // the kinds' routines come with PrepareToRun
        op.Operand1 = nodes_[std::size_t(node.left)].cell;
        if (node.right >= 0)
            op.Operand2 = nodes_[std::size_t(node.right)].cell;
        op.ResultCell = node.cell = list.newCell(0);
    }
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        ops[i].Next = &ops[i + 1];
    return true;
}

} // namespace

bool ReadDirect(std::string_view text, const VariableTable& variables,
                const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                OperationList& list) {
    thread_local Scratch scratch;
    struct Trim {
        ~Trim() { scratch.trim(); } // also when the build raises
    } trim;
    Reader reader(text, variables, functionsOne, functionsTwo, scratch);
    OperationList built;
    const bool read = reader.read() && reader.build(built);
    if (read)
        list = std::move(built);
    return read;
}

} // namespace qhengine
