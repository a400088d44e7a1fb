#include "Tokenizer.h"
#include "NumberLiteral.h"
#include "RecognizerRules.h"

#include <optional>
#include <utility>

namespace qhengine {

namespace {

// The characters that are tokens of their own.
constexpr std::pair<char, Tok> kCharacterTokens[] = {
    {'+', Tok::Plus},  {'-', Tok::Minus}, {'*', Tok::Star},  {'/', Tok::Slash},
    {'^', Tok::Caret}, {'(', Tok::Open},  {')', Tok::Close}, {',', Tok::Comma},
};

// The recognisers search for the same operators and words (RecognizerRules.h).
constexpr bool tracksTheTokens() {
    for (char c : kTrackedChars) {
        bool found = false;
        for (const auto& [t, token] : kCharacterTokens)
            found = found || t == c;
        if (!found)
            return false;
    }
    return kTrackedWords[0] == "DIV" && kTrackedWords[1] == "MOD";
}
static_assert(tracksTheTokens(), "the recognisers' tokens are the tokenizer's");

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

constexpr auto kTokenOfCharacter = [] {
    std::array<std::optional<Tok>, 256> table{};
    for (const auto& [c, token] : kCharacterTokens)
        table[static_cast<unsigned char>(c)] = token;
    return table;
}();

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point (a literal of the fixed syntax without
// exponent), and where a run of name and literal characters from `from` ends.
struct Run {
    std::size_t end;
    bool mayHoldWord; // it holds a D or an M
    bool plainLiteral;
};

Run scanRun(std::string_view text, std::size_t from) {
    unsigned seen = 0; // a bit for each class met
    int points = 0;
    std::size_t i = from;
    for (; i < text.size(); ++i) {
        const RunClass k = kRunClassOfCharacter[static_cast<unsigned char>(text[i])];
        if (k == RunClass::Token)
            break;
        seen |= 1u << unsigned(k);
        points += k == RunClass::Point;
    }
    const auto met = [seen](RunClass k) { return (seen & (1u << unsigned(k))) != 0; };
    return {i, met(RunClass::WordLetter),
            !met(RunClass::WordLetter) && !met(RunClass::Other) && points <= 1};
}

// Whether a whole piece is digits with at most one point.
bool isPlainLiteral(std::string_view s) {
    const Run run = scanRun(s, 0);
    return run.plainLiteral && run.end == s.size();
}

bool isWordAt(std::string_view s, std::size_t i) {
    const char c = s[i];
    return (c == 'D' || c == 'M') && (s.compare(i, 3, "DIV") == 0 || s.compare(i, 3, "MOD") == 0);
}

} // namespace

Tokenizer::Tokenizer(std::string_view text, const VariableTable& variables,
                     const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                     std::vector<Token>& queue)
    : text_(text), variables_(variables), one_(functionsOne), two_(functionsTwo), queue_(queue) {
    queue_.clear();
    for (const auto& [name, cell] : variables_.entries()) {
        literalNames_ = literalNames_ || isPlainLiteral(name) || name == "PI";
        if (const int letter = detail::asciiUpper(name.empty() ? ' ' : name[0]) - 'A';
            name.size() == 1 && letter >= 0 && letter < 26)
            letters_[std::size_t(letter)] = cell;
    }
}

ValueCell* const* Tokenizer::findVariable(std::string_view s) const {
    if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z')
        return letters_[std::size_t(s[0] - 'A')] ? &letters_[std::size_t(s[0] - 'A')] : nullptr;
    return variables_.find(s);
}

ValueCell* Tokenizer::variableCell(const Token& token) const {
    return *findVariable(
        text_.substr(std::size_t(token.begin), std::size_t(token.end - token.begin)));
}

// Reads the next token character or run; false when the text is read or a run
// was unread.
bool Tokenizer::fill() {
    const std::int32_t n = std::int32_t(text_.size());
    if (at_ >= n)
        return false;
    const std::int32_t begin = at_;
    if (const std::optional<Tok>& token =
            kTokenOfCharacter[static_cast<unsigned char>(text_[std::size_t(begin)])]) {
        queue_.push_back({*token, begin, begin + 1});
        ++at_;
        return true;
    }
    const Run run = scanRun(text_, std::size_t(begin));
    at_ = std::int32_t(run.end);
    if (run.plainLiteral && !literalNames_) { // the common literal, at once
        queue_.push_back({Tok::Number, begin, at_});
        return true;
    }
    if (!(run.mayHoldWord ? addRun(begin, at_) : addPiece(begin, at_, true))) {
        queue_.push_back({Tok::Unread, begin, at_});
        at_ = n; // nothing after it is read
    }
    return true;
}

// A run of characters between operators and brackets: names and literals
// joined by DIV and MOD. The recognisers find these words anywhere, so a run
// whose words overlap a name or each other is unread.
bool Tokenizer::addRun(std::int32_t begin, std::int32_t end) {
    const std::string_view run = text_.substr(std::size_t(begin), std::size_t(end - begin));
    int occurrences = 0;
    for (std::size_t i = 0; i + 3 <= run.size(); ++i)
        occurrences += isWordAt(run, i);
    if (occurrences == 0)
        return addPiece(begin, end, true);
    int words = 0;
    std::int32_t piece = begin;
    for (std::int32_t i = begin; i + 3 <= end;) {
        if (!isWordAt(text_, std::size_t(i))) {
            ++i;
            continue;
        }
        if (i == piece || !addPiece(piece, i, false))
            return false;
        queue_.push_back({text_[std::size_t(i)] == 'D' ? Tok::Div : Tok::Mod, i, i + 3});
        ++words;
        i += 3;
        piece = i;
    }
    if (words != occurrences)
        return false;
    // A word may end the run: its right operand begins with a sign or a bracket.
    return piece == end || addPiece(piece, end, true);
}

// One name or literal.
bool Tokenizer::addPiece(std::int32_t begin, std::int32_t end, bool lastOfRun) {
    const std::string_view s = text_.substr(std::size_t(begin), std::size_t(end - begin));
    const bool literal = isPlainLiteral(s) || s == "PI";
    if (literal && !literalNames_) {
        queue_.push_back({Tok::Number, begin, end});
        return true;
    }
    if (findVariable(s)) {
        // "E" before a sign and a digit may begin a literal such as E+2 (an
        // exponent is digits: E+E or E-X can be no literal).
        const std::size_t next = std::size_t(end);
        if (s == "E" && lastOfRun && next + 1 < text_.size() &&
            (text_[next] == '+' || text_[next] == '-') && isDigit(text_[next + 1]))
            return false;
        queue_.push_back({Tok::Variable, begin, end});
        return true;
    }
    if (literal || numberliteral::IsNumberText(s, true, ".")) {
        queue_.push_back({Tok::Number, begin, end});
        return true;
    }
    // A literal's mantissa and "E" before a sign and digits that end the run:
    // the literal goes on to the digits (1E+5), since no term ends in such an E.
    if (lastOfRun && s.back() == 'E') {
        std::size_t digits = std::size_t(end) + 1;
        while (digits < text_.size() && isDigit(text_[digits]))
            ++digits;
        const std::string_view literalText =
            text_.substr(std::size_t(begin), digits - std::size_t(begin));
        if (digits > std::size_t(end) + 1 &&
            (text_[std::size_t(end)] == '+' || text_[std::size_t(end)] == '-') &&
            (digits == text_.size() ||
             kTokenOfCharacter[static_cast<unsigned char>(text_[digits])]) &&
            numberliteral::IsNumberText(literalText, true, ".")) {
            queue_.push_back({Tok::Number, begin, std::int32_t(digits)});
            at_ = std::int32_t(digits);
            return true;
        }
    }
    if (!lastOfRun || std::size_t(end) >= text_.size() || text_[std::size_t(end)] != '(')
        return false;
    if (!one_.find(s) && !two_.find(s))
        return false;
    queue_.push_back({Tok::Name, begin, end});
    return true;
}

} // namespace qhengine
