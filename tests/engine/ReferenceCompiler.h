#pragma once
// A literal, uncached implementation of the expression compiler's recognisers,
// classification, tree build and linking, used as an oracle for the real compiler
// (MDP10Build), which caches recogniser outcomes and filters texts by shape.
//
// Every text here is a substring of the prepared expression, so the recognisers
// work on string_views; otherwise each recogniser does exactly what it is
// defined to do, every time it is asked, with no memory of earlier answers.
// That makes it slow (exponential on chains of -, /, DIV and MOD), so it counts
// its recogniser calls and gives up with Status::TooExpensive past a budget.
#include "MDParser10.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

using qhengine::FunctionTable;
using qhengine::VariableTable;

struct Result {
    enum Status {
        NoList,       // the text was empty: nothing compiled, nothing raised
        Compiled,     // `kinds` holds the operation kinds in evaluation order
        Error,        // `errorClass` and `message` describe the raised error
        TooExpensive, // the work budget ran out; no outcome
    };
    Status status = NoList;
    std::vector<std::uint8_t> kinds;
    std::string errorClass;
    std::string message;
    long work = 0; // recogniser calls made
};

// The outcome in one line, for failure messages: "kinds 5,12,6", "ESyntaxError
// 'Error parsing expression:\\r2^3\\r2'" (carriage returns shown as \r), ...
std::string Describe(const Result& result);

class ReferenceCompiler {
  public:
    ReferenceCompiler(const VariableTable& variables, const FunctionTable& functionsOne,
                      const FunctionTable& functionsTwo, bool pascalNumberformat, long workBudget);

    // Compiles `text` the way writing the parser component's Expression does.
    Result Compile(std::string_view text);

  private:
    using Text = std::string_view;
    enum class Op {
        Negation,
        Add,
        Subtract,
        Multiply,
        IntDiv,
        Mod,
        Divide,
        Power,
        FunctionOne,
        FunctionTwo
    };
    struct Term;

    void Tick();

    // Recognisers. Output parameters receive operand texts the way the term's
    // LeftText/RightText fields do: as soon as they are cut, not only on success.
    bool IsNumber(Text s);
    bool IsVariable(Text s) const;
    bool StripBrackets(Text& s);
    bool IsValidTerm(Text& s);
    bool IsNegation(Text s, Text& left);
    bool SplitCharacter(Text s, char op, Text& left, Text& right);
    bool SplitWord(Text s, Text word, Text& left, Text& right);
    bool SplitAdd(Text s, Text& left, Text& right) { return SplitCharacter(s, '+', left, right); }
    bool SplitSubtract(Text s, Text& left, Text& right) {
        return SplitCharacter(s, '-', left, right);
    }
    bool SplitMultiply(Text s, Text& left, Text& right) {
        return SplitCharacter(s, '*', left, right);
    }
    bool SplitDivide(Text s, Text& left, Text& right) {
        return SplitCharacter(s, '/', left, right);
    }
    bool SplitIntDiv(Text s, Text& left, Text& right) { return SplitWord(s, "DIV", left, right); }
    bool SplitMod(Text s, Text& left, Text& right) { return SplitWord(s, "MOD", left, right); }
    bool SplitPower(Text s, Text& left, Text& right, std::uint8_t& kind);
    bool IsFunctionOne(Text s, Text& argument);
    bool IsFunctionTwo(Text s, Text& left, Text& right);
    bool SplitArguments(Text s, Text& left, Text& right);

    // Operand checks of the splitters. `op` is the operator character, or 'D'
    // for DIV and 'M' for MOD; an operand the check strips loses its brackets.
    bool AcceptsOperand(char op, bool leftSide, Text& operand);
    bool Recognises(Op recogniser, Text s);
    bool PowerExponent(Text& operand, std::uint8_t& kind);

    static bool BracketsBalanced(Text s);

    std::uint8_t Classify(Term& term);
    std::vector<std::uint8_t> Build(Text root);

    const VariableTable& variables_;
    const FunctionTable& functionsOne_;
    const FunctionTable& functionsTwo_;
    bool pascalNumberformat_;
    std::string separator_;
    long budget_;
    long work_ = 0;
};

// The parser component with its name tables opened up, so that the reference
// compiler works with exactly the names and routines the component registers.
class ParserWithTables : public TMDParser {
  public:
    const VariableTable& variables() const { return Variables; }
    const FunctionTable& functionsOne() const { return FunctionsOne; }
    const FunctionTable& functionsTwo() const { return FunctionsTwo; }
};

} // namespace reference
