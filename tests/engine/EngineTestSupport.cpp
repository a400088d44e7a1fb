#include "EngineTestSupport.h"

Outcome Evaluate(TMDParser& parser, const std::string& expression) {
    Outcome out;
    try {
        parser.SetExpression(expression);
    } catch (const EngineError& e) {
        out.kind = dynamic_cast<const EMathError*>(&e) ? Outcome::Fault : Outcome::CompileError;
        out.errorClass = e.className();
        out.message = e.what();
        return out;
    }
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
    for (auto k : kinds)
        s += (s.empty() ? "" : ",") + std::to_string(k);
    return s;
}
