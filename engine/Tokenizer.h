#pragma once
// The tokens of a prepared expression text (upper case, trimmed, no blanks),
// read once from left to right as the one-pass reader asks for them: the
// characters + - * / ^ ( ) , each make a token; every other character belongs
// to a run between them, which holds names, literals and the words DIV and MOD.
// A run it cannot vouch for the recognisers reading alike (a word overlapping
// a name, an unknown name, "E" before a sign and a digit, which may open a
// literal such as E+2) gives an Unread token, and the reader declines the text.
// The characters that make tokens are the recognisers' tracked tokens too
// (RecognizerRules.h).
#include "SymbolTables.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qhengine {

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
    Unread, // a run the reader does not read; nothing follows it
};

// A token is its type and its place in the text; a literal's value and a
// variable's cell are read from its text when they are needed.
struct Token {
    Tok type;
    std::int32_t begin;
    std::int32_t end;
};

class Tokenizer {
  public:
    // `queue` is working storage the caller may keep between texts.
    Tokenizer(std::string_view text, const VariableTable& variables,
              const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
              std::vector<Token>& queue);

    // The token `ahead` places after the next one (0: the next one), or null
    // past the last. The pointer holds until the next call.
    const Token* peek(std::size_t ahead = 0) {
        while (queue_.size() - head_ <= ahead)
            if (!fill())
                return nullptr;
        return &queue_[head_ + ahead];
    }
    // Moves past the next `count` tokens (read first, when they are not yet).
    void advance(std::size_t count = 1) {
        if (count == 0)
            return;
        if (!peek(count - 1)) {
            queue_.clear();
            head_ = 0;
            return;
        }
        head_ += count;
        if (head_ >= queue_.size()) {
            queue_.clear();
            head_ = 0;
        }
    }

    // The cell of a variable token's variable.
    ValueCell* variableCell(const Token& token) const;

  private:
    bool fill();
    bool addRun(std::int32_t begin, std::int32_t end);
    bool addPiece(std::int32_t begin, std::int32_t end, bool lastOfRun);
    ValueCell* const* findVariable(std::string_view name) const;

    std::string_view text_;
    const VariableTable& variables_;
    const FunctionTable& one_;
    const FunctionTable& two_;
    bool literalNames_ = false;            // a variable is named like a literal
    std::array<ValueCell*, 26> letters_{}; // the variables named by one letter
    std::vector<Token>& queue_;
    std::size_t head_ = 0;
    std::int32_t at_ = 0; // where the text not yet read begins
};

} // namespace qhengine
