/*
 * Compiles and runs an expression on a TMDParser and packs the result, or the error class and
 * message of what it threw, into an Outcome. KindsText and CaseName turn results and expressions
 * into text for messages and test names.
 */
#include "EngineTestSupport.h"

Outcome Evaluate(TMDParser& parser, const std::string& expression) {
    Outcome out;
    try {
        parser.SetExpression(expression);
    } catch (const EngineError& e) {
        // An EMathError thrown while compiling counts as a fault and any other EngineError as a
        // compile error; ops, value and calcError keep their defaults.
        out.kind = dynamic_cast<const EMathError*>(&e) ? Outcome::Fault : Outcome::CompileError;
        out.errorClass = e.className();
        out.message = e.what();
        return out;
    }
    // Kinds are taken before running, so a run that faults still reports its operations.
    out.ops = parser.OperationKinds();
    try {
        out.value = parser.Value();
        out.calcError = parser.CalcError();
    } catch (const EMathError& e) {
        out.kind = Outcome::Fault;
        out.errorClass = e.className();
        out.message = e.what();
    }
    return out;
}

Outcome Evaluate(const std::string& expression) {
    TMDParser parser;
    return Evaluate(parser, expression);
}

std::string KindsText(const std::vector<std::uint8_t>& kinds) {
    std::string s;
    for (auto k : kinds) {
        if (!s.empty())
            s += ',';
        s += std::to_string(k);
    }
    return s;
}

namespace {

// The word that stands for a character of an expression in a test name.
const char* SymbolWord(char c) {
    // Any character not listed, such as a letter outside A–Z, maps to "_".
    switch (c) {
    case '+':
        return "Plus";
    case '-':
        return "Minus";
    case '*':
        return "Times";
    case '/':
        return "Over";
    case '^':
        return "Pow";
    case '(':
        return "Open";
    case ')':
        return "Close";
    case ',':
        return "Comma";
    case '.':
        return "Dot";
    case '%':
        return "Percent";
    case ' ':
        return "Blank";
    case '\t':
        return "Tab";
    default:
        return "_";
    }
}

} // namespace

std::string CaseName(const std::string& expression, std::size_t row) {
    std::string name;
    for (char c : expression)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            name += c;
        else
            name += SymbolWord(c);
    if (name.empty())
        name = "Empty";
    // Truncating before the row suffix keeps that suffix, so rows whose first 60 characters match
    // still get distinct names.
    if (name.size() > 60)
        name.resize(60);
    return name + "_" + std::to_string(row);
}
