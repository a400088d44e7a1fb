/*
 * Compiles an expression text into an operation list and keeps it with the text. TMDParser fills
 * the lookup tables: eight variables bound to its own cells, and both function tables. The tables
 * must be filled before ParseExpression runs, because the build reads them. Build errors are
 * either raised to the caller or passed to onParserError_.
 */
#include "MDParser10.h"
#include "MDP10Build.h"
#include "Operations.h"

using namespace qhengine;

TMDCustomParser::TMDCustomParser() = default;

TMDCustomParser::~TMDCustomParser() {
    FreeOperationList();
    ClearVariables();
}

void TMDCustomParser::ParseExpression(std::string_view text) {
    // The old list is dropped first, so an empty text or a handled error leaves no operations.
    FreeOperationList();
    expression_.assign(text);
    if (expression_.empty())
        return;
    try {
        operations_ = BuildOperationList(expression_, Variables, FunctionsOne, FunctionsTwo,
                                         pascalNumberformat_);
    } catch (const EngineError& error) {
        // When a handler is set, it receives the error and the list stays empty and is never
        // prepared.
        if (!onParserError_)
            throw;
        onParserError_(*this, error);
        return;
    }
    operations::PrepareToRun(operations_);
}

void TMDCustomParser::FreeOperationList() {
    operations_ = OperationList();
}

void TMDCustomParser::ClearVariables() {
    // Only the eight built-in variables exist; their cells are part of the object.
    Variables.clear();
    expression_.clear();
}

// One kind per operation, in the list's order.
std::vector<std::uint8_t> TMDCustomParser::OperationKinds() const {
    std::vector<std::uint8_t> kinds;
    for (const OperationRecord& op : operations_.operations())
        kinds.push_back(op.Kind);
    return kinds;
}

TMDParser::TMDParser() {
    // The variable table points into this object's own cells.
    const std::pair<const char*, ValueCell*> variables[] = {
        {"A", &cellA_}, {"B", &cellB_}, {"C", &cellC_}, {"D", &cellD_},
        {"E", &cellE_}, {"X", &cellX_}, {"Y", &cellY_}, {"T", &cellT_}};
    for (const auto& [name, cell] : variables)
        Variables.add(name, cell);
    for (auto f = operations::FunctionsOneBegin(); f != operations::FunctionsOneEnd(); ++f)
        FunctionsOne.add(std::string(f->name), f->routine);
    for (auto f = operations::FunctionsTwoBegin(); f != operations::FunctionsTwoEnd(); ++f)
        FunctionsTwo.add(std::string(f->name), f->routine);
}
