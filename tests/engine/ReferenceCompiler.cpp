/*
 * A separate compiler that tests compare the engine's component against. It reproduces the
 * component's compilation of an expression text to a list of operation kinds, or to the class and
 * message of the engine error it raises. Compile uppercases, trims and checks the text, then Build
 * walks the term tree with an explicit stack. Classify picks each term's kind with the recognisers
 * (IsNegation, the Split functions, IsFunctionOne, IsFunctionTwo), which call each other
 * recursively through IsValidTerm, AcceptsOperand and Recognises. Every recogniser call goes
 * through Tick, so a text that exceeds the work budget ends as TooExpensive instead of running on.
 */
#include "ReferenceCompiler.h"

#include "MDP10Build.h"
#include "NumberLiteral.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace reference {

using namespace qhengine;

namespace {

// Thrown when the work budget runs out; never leaves Compile.
struct BudgetExhausted {};

// Thrown when the table build breaks one of its own invariants: a fault of this
// compiler, not an outcome of the text, so it leaves Compile and fails the test.
class BrokenInvariant : public std::logic_error {
  public:
    // Prefixes the message so that a test failure points at this compiler rather than the engine.
    explicit BrokenInvariant(const char* what)
        : std::logic_error(std::string("reference compiler: ") + what) {}
};

// The single blank that LeftText and RightText hold until a recogniser stores
// an operand text there.
constexpr std::string_view kUnset = " ";

} // namespace

// One node of the walk: its text, the operand texts a recogniser stored, its kind, and its level,
// position and side in the operation table.
struct ReferenceCompiler::Term {
    Text text;
    // Both operands start as the single blank and keep it unless a recogniser overwrites them;
    // Classify's syntax message tells the two cases apart by this.
    Text left = kUnset;
    Text right = kUnset;
    std::uint8_t kind = kVariable;
    int level = 0;
    int position = 1;
    int side = 1;
};

// Renders a Result as one comparable string, so a test can compare two outcomes with a single
// EXPECT_EQ.
std::string Describe(const Result& result) {
    switch (result.status) {
    case Result::NoList:
        return "no list";
    case Result::TooExpensive:
        return "too expensive";
    case Result::Compiled: {
        std::string s = "kinds ";
        for (size_t i = 0; i < result.kinds.size(); ++i) {
            if (i)
                s += ',';
            s += std::to_string(result.kinds[i]);
        }
        return s;
    }
    case Result::Error: {
        std::string s = result.errorClass + " '";
        for (char c : result.message)
            s += c == '\r' ? std::string("\\r") : std::string(1, c);
        return s + "'";
    }
    }
    return "?";
}

// The decimal separator is fixed here: a point in the Pascal format, otherwise the locale's
// separator at construction time.
ReferenceCompiler::ReferenceCompiler(const VariableTable& variables,
                                     const FunctionTable& functionsOne,
                                     const FunctionTable& functionsTwo, bool pascalNumberformat,
                                     long workBudget)
    : variables_(variables), functionsOne_(functionsOne), functionsTwo_(functionsTwo),
      pascalNumberformat_(pascalNumberformat),
      separator_(pascalNumberformat ? std::string(".")
                                    : std::string(numberliteral::localeDecimalSeparator())),
      budget_(workBudget) {}

// Counts one unit of work per recogniser call; the count is reset by Compile and compared with the
// budget given at construction.
void ReferenceCompiler::Tick() {
    if (++work_ > budget_)
        throw BudgetExhausted{};
}

// --- Recognisers -------------------------------------------------------------

bool ReferenceCompiler::IsNumber(Text s) {
    Tick();
    // Checking a literal never faults: one beyond the extended range fails the
    // compilation only when its term is built.
    return numberliteral::IsNumberText(s, pascalNumberformat_, separator_);
}

bool ReferenceCompiler::IsVariable(Text s) const {
    return variables_.contains(s);
}

namespace {
// "(" counts +1, ")" counts -1.
int BracketSum(std::string_view s) {
    int sum = 0;
    for (char c : s) {
        if (c == '(')
            ++sum;
        else if (c == ')')
            --sum;
    }
    return sum;
}

// The bracket sums of the parts left and right of each occurrence, kept as
// the occurrences are taken from left to right (the text is scanned once, not
// once per occurrence). An operator or word never contains a bracket.
class PartSums {
  public:
    explicit PartSums(std::string_view s) : s_(s) {}
    // BracketsBalanced of the text before the occurrence at `at` and of the
    // text after it; occurrences come in increasing order.
    bool Balanced(size_t at) {
        left_ += BracketSum(s_.substr(scanned_, at - scanned_));
        scanned_ = at;
        if (left_ != 0)
            return false;
        if (total_ == kUnknown)
            total_ = BracketSum(s_);
        return total_ - left_ == 0;
    }

  private:
    static constexpr int kUnknown = -1 << 30;
    std::string_view s_;
    int total_ = kUnknown;
    int left_ = 0;
    size_t scanned_ = 0;
};
} // namespace

// Compares only the total count, so ")(" counts as balanced; the recognisers reject such texts
// later.
bool ReferenceCompiler::BracketsBalanced(Text s) {
    return BracketSum(s) == 0;
}

// Removes one outer bracket pair only if the inside is a valid term: for "(1)+(2)" the inside
// "1)+(2" is not, so the text is left alone. For "((1))" the inner call has already reduced the
// inside to "1", and s becomes "1".
bool ReferenceCompiler::StripBrackets(Text& s) {
    Tick();
    if (s.empty() || s.front() != '(' || s.back() != ')')
        return false;
    Text inside = s.substr(1, s.size() - 2);
    if (!IsValidTerm(inside))
        return false;
    s = inside; // the inside as IsValidTerm left it
    return true;
}

// Numbers and variables first, then the recognisers in a fixed order, and brackets last; the first
// success wins.
bool ReferenceCompiler::IsValidTerm(Text& s) {
    Tick();
    if (s.empty())
        return false;
    if (IsNumber(s) || IsVariable(s))
        return true;
    for (Op r : {Op::Negation, Op::Add, Op::Subtract, Op::Multiply, Op::IntDiv, Op::Mod, Op::Divide,
                 Op::Power, Op::FunctionTwo, Op::FunctionOne})
        if (Recognises(r, s))
            return true;
    return StripBrackets(s);
}

// A minus followed by bracketed text, a variable, a power or a function call; any other text after
// the minus is not a negation here.
bool ReferenceCompiler::IsNegation(Text s, Text& left) {
    Tick();
    if (s.empty() || s.front() != '-')
        return false;
    // left is stored before the operand is checked, so it keeps "the text after the minus" even
    // when this returns false; Classify's syntax message uses it.
    left = s.substr(1); // stored as soon as the minus is seen
    if (StripBrackets(left))
        return true;
    if (IsVariable(left))
        return true;
    return Recognises(Op::Power, left) || Recognises(Op::FunctionOne, left) ||
           Recognises(Op::FunctionTwo, left);
}

// Tries every occurrence of op from left to right and splits at the first one whose two parts are
// bracket-balanced and acceptable operands. For "1-2-3" the first minus is rejected because "2-3"
// may not stand right of '-', and the second is taken: left "1-2", right "3".
bool ReferenceCompiler::SplitCharacter(Text s, char op, Text& left, Text& right) {
    Tick();
    size_t p = s.find(op);
    if (p == Text::npos || p == 0)
        return false;
    PartSums sums(s); // BracketsBalanced of both parts, for each occurrence
    for (; p != Text::npos; p = s.find(op, p + 1)) {
        // An operator in the last character leaves no right operand, and no later occurrence can
        // exist, so the search ends.
        if (p == s.size() - 1)
            return false;
        left = s.substr(0, p);
        right = s.substr(p + 1);
        if (!sums.Balanced(p))
            continue;
        if (!AcceptsOperand(op, true, left))
            continue;
        if (!AcceptsOperand(op, false, right))
            continue;
        return true;
    }
    return false;
}

bool ReferenceCompiler::SplitWord(Text s, Text word, Text& left, Text& right) {
    Tick();
    // The word is turned into the one-character key that AcceptsOperand uses for DIV and MOD.
    const char key = word == "DIV" ? 'D' : 'M';
    size_t p = s.find(word);
    if (p == Text::npos)
        return false;
    PartSums sums(s); // BracketsBalanced of both parts, for each occurrence
    for (; p != Text::npos; p = s.find(word, p + 1)) {
        // Only occurrences that start after the first character and before the last.
        if (p == 0 || p >= s.size() - 1)
            continue;
        left = s.substr(0, p);
        right = s.substr(p + word.size());
        if (!sums.Balanced(p))
            continue;
        if (!AcceptsOperand(key, true, left))
            continue;
        if (!AcceptsOperand(key, false, right))
            continue;
        return true;
    }
    return false;
}

// Like SplitCharacter, but the right side goes to PowerExponent, which also decides the power's
// kind.
bool ReferenceCompiler::SplitPower(Text s, Text& left, Text& right, std::uint8_t& kind) {
    Tick();
    size_t p = s.find('^');
    if (p == Text::npos || p == 0)
        return false;
    PartSums sums(s); // BracketsBalanced of both parts, for each occurrence
    for (; p != Text::npos; p = s.find('^', p + 1)) {
        if (p == s.size() - 1)
            return false;
        left = s.substr(0, p);
        right = s.substr(p + 1);
        if (!sums.Balanced(p))
            continue;
        if (!AcceptsOperand('^', true, left))
            continue;
        if (!PowerExponent(right, kind))
            continue;
        return true;
    }
    return false;
}

// Chooses the power's kind from its exponent: a literal 2, 3 or 4 gives kSquare, kCube or
// kFourthPower; another integral literal within 32 bits, such as 5, gives kIntPower; 0.5, 1E10 or
// any non-literal exponent gives kRealPower.
bool ReferenceCompiler::PowerExponent(Text& operand, std::uint8_t& kind) {
    if (IsNumber(operand)) {
        ValueCell v = 0;
        // An exponent beyond the integer range gives a real power here; building
        // such a power faults (see Classify).
        if (!numberliteral::NumberValueInRange(operand, pascalNumberformat_, separator_, &v) ||
            !(std::fabs(v) < 0x1p63L)) {
            kind = kRealPower;
            return true;
        }
        // The check above keeps |v| below 2^63, so v fits a long long; the round trip below then
        // tells an integral exponent from a fractional one.
        const long long truncated = static_cast<long long>(v);
        if (truncated >= INT32_MIN && truncated <= INT32_MAX &&
            static_cast<ValueCell>(truncated) == v) {
            kind = truncated == 2   ? kSquare
                   : truncated == 3 ? kCube
                   : truncated == 4 ? kFourthPower
                                    : kIntPower;
        } else {
            kind = kRealPower;
        }
        return true;
    }
    kind = kRealPower;
    if (IsVariable(operand) || StripBrackets(operand))
        return true;
    return Recognises(Op::FunctionOne, operand) || Recognises(Op::FunctionTwo, operand);
}

// The name before the first bracket must be in the one-argument table, and the rest must be one
// bracketed valid term.
bool ReferenceCompiler::IsFunctionOne(Text s, Text& argument) {
    Tick();
    const size_t p = s.find('(');
    if (p == Text::npos || p < 1)
        return false;
    if (!functionsOne_.contains(s.substr(0, p)))
        return false;
    Text part = s.substr(p); // starts with "("
    // The argument is stored before the bracket check, so a failed match still leaves it for the
    // syntax message.
    if (part.size() >= 2 && part.back() == ')')
        argument = part.substr(1, part.size() - 2);
    if (!StripBrackets(part))
        return false;
    argument = part;
    return true;
}

// The name before the first bracket must be in the two-argument table, and the text must end in
// ')'.
bool ReferenceCompiler::IsFunctionTwo(Text s, Text& left, Text& right) {
    Tick();
    const size_t p = s.find('(');
    if (p == Text::npos || p < 1 || s.back() != ')')
        return false;
    if (!functionsTwo_.contains(s.substr(0, p)))
        return false;
    // The inside of the brackets: from just after '(' up to, but not including, the final ')'.
    return SplitArguments(s.substr(p + 1, s.size() - p - 2), left, right);
}

// Splits at the first comma with a valid term on both sides, so commas of nested calls are passed
// over. For "MAX(1,2),3" the comma after "MAX(1" fails and the one after "MAX(1,2)" succeeds.
bool ReferenceCompiler::SplitArguments(Text s, Text& left, Text& right) {
    Tick();
    size_t p = s.find(',');
    if (p == Text::npos || p == 0)
        return false;
    for (; p != Text::npos; p = s.find(',', p + 1)) {
        if (p == s.size() - 1)
            return false;
        left = s.substr(0, p);
        if (!IsValidTerm(left))
            continue;
        right = s.substr(p + 1);
        if (!IsValidTerm(right))
            continue;
        return true;
    }
    return false;
}

// --- Operand checks ----------------------------------------------------------

bool ReferenceCompiler::AcceptsOperand(char op, bool leftSide, Text& operand) {
    static const std::initializer_list<Op> kAddLeft = {
        Op::Negation, Op::Subtract, Op::Multiply,    Op::IntDiv,     Op::Mod,
        Op::Divide,   Op::Power,    Op::FunctionOne, Op::FunctionTwo};
    static const std::initializer_list<Op> kAddRight = {
        Op::Add,    Op::Subtract, Op::Multiply,    Op::IntDiv,     Op::Mod,
        Op::Divide, Op::Power,    Op::FunctionOne, Op::FunctionTwo};
    static const std::initializer_list<Op> kSubtractRight = {
        Op::Multiply, Op::IntDiv, Op::Mod, Op::Divide, Op::Power, Op::FunctionOne, Op::FunctionTwo};
    static const std::initializer_list<Op> kQuotientLeft = {
        Op::Negation, Op::IntDiv, Op::Mod, Op::Divide, Op::Power, Op::FunctionOne, Op::FunctionTwo};
    static const std::initializer_list<Op> kQuotientRight = {Op::Power, Op::FunctionOne,
                                                             Op::FunctionTwo};
    static const std::initializer_list<Op> kCalls = {Op::FunctionOne, Op::FunctionTwo};

    if (IsVariable(operand) || IsNumber(operand))
        return true;
    if (StripBrackets(operand))
        return true;
    std::initializer_list<Op> list;
    switch (op) {
    case '+':
        list = leftSide ? kAddLeft : kAddRight;
        break;
    case '-':
        list = leftSide ? kAddLeft : kSubtractRight;
        break;
    case '*':
        list = leftSide ? kQuotientLeft : kSubtractRight;
        break;
    case '^':
        list = kCalls; // the right side of ^ is checked by PowerExponent
        break;
    default: // DIV ('D'), MOD ('M'), '/'
        list = leftSide ? kQuotientLeft : kQuotientRight;
        break;
    }
    for (Op r : list)
        if (Recognises(r, operand))
            return true;
    return false;
}

// Runs one recogniser on local operand slots and returns only whether it matched, so the caller's
// term is not touched.
bool ReferenceCompiler::Recognises(Op recogniser, Text s) {
    Text left = kUnset, right = kUnset;
    std::uint8_t kind = 0;
    switch (recogniser) {
    case Op::Negation:
        return IsNegation(s, left);
    case Op::Add:
        return SplitAdd(s, left, right);
    case Op::Subtract:
        return SplitSubtract(s, left, right);
    case Op::Multiply:
        return SplitMultiply(s, left, right);
    case Op::IntDiv:
        return SplitIntDiv(s, left, right);
    case Op::Mod:
        return SplitMod(s, left, right);
    case Op::Divide:
        return SplitDivide(s, left, right);
    case Op::Power:
        return SplitPower(s, left, right, kind);
    case Op::FunctionOne:
        return IsFunctionOne(s, left);
    case Op::FunctionTwo:
        return IsFunctionTwo(s, left, right);
    }
    return false;
}

// --- Classification, tree, table and list ------------------------------------

std::uint8_t ReferenceCompiler::Classify(Term& term) {
    const Text s = term.text;
    if (IsVariable(s))
        return kVariable;
    if (IsNumber(s))
        return kNumber;
    if (IsNegation(s, term.left))
        return kNegate;
    if (SplitAdd(s, term.left, term.right))
        return kAdd;
    if (SplitSubtract(s, term.left, term.right))
        return kSubtract;
    if (SplitMultiply(s, term.left, term.right))
        return kMultiply;
    if (SplitIntDiv(s, term.left, term.right))
        return kIntDiv;
    if (SplitMod(s, term.left, term.right))
        return kMod;
    if (SplitDivide(s, term.left, term.right))
        return kDivide;
    std::uint8_t kind = 0;
    if (SplitPower(s, term.left, term.right, kind)) {
        // Truncating a constant exponent to an integer faults from 2^63 on.
        ValueCell v = 0;
        if (numberliteral::IsNumberText(term.right, pascalNumberformat_, separator_) &&
            (!numberliteral::NumberValueInRange(term.right, pascalNumberformat_, separator_, &v) ||
             !(std::fabs(v) < 0x1p63L)))
            throw EInvalidOp();
        return kind;
    }
    if (IsFunctionOne(s, term.left))
        return kFunctionOne;
    if (IsFunctionTwo(s, term.left, term.right))
        return kFunctionTwo;
    // With stored operands the message holds the last left and right texts that any recogniser
    // left in this term, separated by a carriage return; otherwise the whole term text.
    std::string message = engine_messages::kSyntaxPrefix;
    if (term.left != kUnset || term.right != kUnset) {
        message.append(term.left);
        message += '\r';
        message.append(term.right);
    } else {
        message.append(term.text);
    }
    throw ESyntaxError(message);
}

// Walks the term tree depth first, giving each operation a slot at its level (one below its
// parent) and the next free position there. The list is the slots from the deepest level up. For
// "1+2*3" the addition gets (1,1) and the multiplication (2,1), so the kinds are the
// multiplication's, then the addition's.
std::vector<std::uint8_t> ReferenceCompiler::Build(Text rootText) {
    // The operation table, stored by level: slots[L][P - 1] is slot (L, P).
    std::vector<std::vector<std::uint8_t>> slots(kMaxLevel + 1);
    // counter[L] is the number of positions at level L already handed out; a binary operation's
    // own position counts only once its second operand starts.
    std::vector<int> counter(kMaxLevel + 1, 0);
    counter[0] = 1;
    // Slot (0, 1) holds a placeholder, so a text with no operation still compiles to a list of one
    // entry.
    slots[0].push_back(kVariable); // the placeholder in slot (0, 1)
    int highest = 0;

    // Pre-order walk. stage 0: not yet classified; 1: first operand's subtree
    // done, second operand due; 2: finished.
    struct Frame {
        Term term;
        int stage = 0;
        int childLevel = 0;
        int childPosition = 0;
    };
    std::vector<Frame> stack;
    Term root;
    root.text = rootText;
    stack.push_back({root});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.stage == 0) {
            const std::uint8_t kind = Classify(frame.term);
            frame.term.kind = kind;
            // The value of a literal is computed only for its effect: a literal beyond the
            // extended range fails here, at its place in the walk, and the value itself is
            // discarded.
            if (kind == kNumber) {
                // The literal's cell.
                (void)numberliteral::NumberValue(frame.term.text, pascalNumberformat_, separator_);
            }
            if (kind == kVariable || kind == kNumber) {
                stack.pop_back();
                continue;
            }
            // Operations start at level 1; the nesting limit is checked before anything is stored.
            const int level = frame.term.level + 1;
            if (level > kMaxLevel)
                throw ETooManyNestings(engine_messages::kTooManyNestings);
            if (level > highest)
                highest = level;
            const int position = counter[level] + 1;
            if (position > kMaxPositions)
                throw EExpressionTooComplex(engine_messages::kTooComplex);
            slots[level].push_back(kind);
            if (int(slots[level].size()) != position)
                throw BrokenInvariant("slot position out of step with its level's counter");
            Term first;
            first.text = frame.term.left;
            first.level = level;
            first.position = position;
            first.side = 1;
            // A unary operation has no second operand, so its position is used up at once; a
            // binary one keeps it open until stage 1.
            if (isUnaryKind(kind)) {
                ++counter[level];
                frame.stage = 2;
            } else {
                frame.stage = 1;
            }
            frame.childLevel = level;
            frame.childPosition = position;
            stack.push_back({first}); // `frame` is not used after this
            continue;
        }
        if (frame.stage == 1) {
            if (isUnaryKind(frame.term.kind))
                throw BrokenInvariant("second operand due for a unary operation");
            const int level = frame.childLevel;
            Term second;
            second.text = frame.term.right;
            second.level = level;
            second.position = counter[level] + 1;
            second.side = 2;
            // The first operand's subtree used deeper levels only.
            if (second.position != frame.childPosition)
                throw BrokenInvariant("second operand not in its operation's slot");
            ++counter[level];
            frame.stage = 2;
            stack.push_back({second});
            continue;
        }
        stack.pop_back();
    }

    // The root was a number or a variable, so no level above 0 was used.
    if (highest == 0)
        return {kVariable}; // the placeholder alone
    std::vector<std::uint8_t> kinds;
    // Deepest level first and, within a level, in order of position, so every operand's operation
    // comes before the one that uses it.
    for (int level = highest; level >= 1; --level)
        kinds.insert(kinds.end(), slots[level].begin(), slots[level].end());
    return kinds;
}

Result ReferenceCompiler::Compile(std::string_view text) {
    Result result;
    // An empty text raises nothing and leaves the default result, with no work counted.
    if (text.empty())
        return result; // no list, nothing raised
    // The budget applies to each compilation on its own.
    work_ = 0;
    try {
        std::string prepared(text);
        // Only ASCII letters are uppercased, so recognition matches names such as "x" or "sin" in
        // any case.
        for (char& c : prepared)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        // Blanks at either end are trimmed; a blank left inside the text is an error.
        const size_t first = prepared.find_first_not_of(' ');
        if (first == std::string::npos) {
            prepared.clear();
        } else {
            prepared.erase(prepared.find_last_not_of(' ') + 1);
            prepared.erase(0, first);
        }
        if (prepared.find(' ') != std::string::npos)
            throw EExpressionHasBlanks(engine_messages::kHasBlanks);
        if (!BracketsBalanced(prepared))
            throw EMissMatchingBracket(engine_messages::kMissingBrackets);
        Text root = prepared;
        // Removes every enclosing bracket pair whose inside is a valid term, so "((1+2))" becomes
        // "1+2" before the walk.
        while (StripBrackets(root)) {
        }
        result.kinds = Build(root);
        result.status = Result::Compiled;
    } catch (const EngineError& error) {
        result.status = Result::Error;
        result.errorClass = error.className();
        result.message = error.what();
    } catch (const BudgetExhausted&) {
        result.status = Result::TooExpensive;
    }
    // The work done is reported for every outcome, including TooExpensive.
    result.work = work_;
    return result;
}

} // namespace reference
