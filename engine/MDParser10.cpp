#include "MDParser10.h"
#include "Operations.h"

TMDCustomParser::TMDCustomParser() = default;

TMDCustomParser::~TMDCustomParser() {
    FreeOperationList();
    ClearVariables();
}

void TMDCustomParser::ParseExpression(std::string_view text) {
    FreeOperationList();
    expression_ = std::string(text);
    if (expression_.empty())
        return;
    try {
        operations_ = BuildOperationList(expression_, Variables, FunctionsOne, FunctionsTwo,
                                         pascalNumberformat_);
    } catch (const EngineError& error) {
        if (!onParserError_)
            throw;
        onParserError_(*this, error);
        return;
    }
    for (OperationRecord& op : operations_.mutableOperations())
        if (op.Kind <= kFourthPower)
            op.Routine = operations::RoutineForKind(op.Kind);
}

ValueCell TMDCustomParser::GetValue() {
    OperationRecord* first = operations_.First();
    if (!first)
        return 0;
    calcError_ = false;
    bool error = false;
    const ValueCell value = RunOperationList(first, error);
    calcError_ = error;
    return value;
}

void TMDCustomParser::FreeOperationList() { operations_ = OperationList(); }

void TMDCustomParser::ClearVariables() {
    // Only the eight built-in variables exist; their cells are part of the object.
    Variables.clear();
    expression_.clear();
}

std::vector<std::uint8_t> TMDCustomParser::OperationKinds() const {
    std::vector<std::uint8_t> kinds;
    for (const OperationRecord& op : operations_.operations())
        kinds.push_back(op.Kind);
    return kinds;
}

TMDParser::TMDParser() {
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

ValueCell RunOperationList(OperationRecord* first, bool& error) {
    error = false;
    OperationRecord* op = first;
    while (op->Next && !error) {
        op->ErrorFlag = false;
        op->Routine(*op);
        error = op->ErrorFlag;
        op = op->Next;
    }
    if (!error) {
        op->ErrorFlag = false;
        op->Routine(*op);
        error = op->ErrorFlag;
    }
    return *op->ResultCell;
}
