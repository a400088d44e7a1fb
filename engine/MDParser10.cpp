#include "MDParser10.h"
#include "KindOperations.h"
#include "MDP10Build.h"
#include "Operations.h"

using namespace qhengine;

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

void TMDCustomParser::FreeOperationList() {
    operations_ = OperationList();
}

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

namespace {

// Runs one operation. The arithmetic kinds run inline and take an operand that
// the previous operation just produced from `last` rather than from its cell
// (a store of an extended value is slow to read back); every result still
// goes to its cell. Other kinds call their routine.
inline void runOperation(OperationRecord& op, const ValueCell*& lastCell, ValueCell& last) {
    auto read = [&](const ValueCell* cell) { return cell == lastCell ? last : *cell; };
    bool outside = false;
    ValueCell r;
    switch (op.Kind) {
    case kNegate:
        r = kinds::negate(read(op.Operand1), 0, outside);
        break;
    case kAdd:
        r = kinds::add(read(op.Operand1), read(op.Operand2), outside);
        break;
    case kSubtract:
        r = kinds::subtract(read(op.Operand1), read(op.Operand2), outside);
        break;
    case kMultiply:
        r = kinds::multiply(read(op.Operand1), read(op.Operand2), outside);
        break;
    case kDivide:
        r = kinds::divide(read(op.Operand1), read(op.Operand2), outside);
        break;
    case kSquare:
        r = kinds::square(read(op.Operand1), 0, outside);
        break;
    default:
        op.Routine(op);
        lastCell = nullptr;
        return;
    }
    if (outside) {
        op.ErrorFlag = true;
        return;
    }
    *op.ResultCell = r;
    last = r;
    lastCell = op.ResultCell;
}

} // namespace

ValueCell qhengine::RunOperationList(OperationRecord* first, bool& error) {
    // Runs operations until the last one or until one sets its ErrorFlag. After
    // a failure before the last, the value is read from the next operation's
    // (unrun) result cell; after the last one, from its own.
    const ValueCell* lastCell = nullptr;
    ValueCell last = 0;
    OperationRecord* op = first;
    for (;;) {
        op->ErrorFlag = false;
        runOperation(*op, lastCell, last);
        error = op->ErrorFlag;
        if (!op->Next)
            break;
        op = op->Next;
        if (error)
            break;
    }
    return op->ResultCell == lastCell ? last : *op->ResultCell;
}
