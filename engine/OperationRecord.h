#pragma once
#include "ValueCell.h"

#include <cstdint>

namespace qhengine {

struct OperationRecord;
// Performs one operation: reads Operand1 (and Operand2), writes ResultCell, or
// sets ErrorFlag when the operands lie outside its domain.
using OperationRoutine = void (*)(OperationRecord&);

// Kind codes shared by terms and operations.
enum OperationKind : std::uint8_t {
    kVariable = 0,
    kNumber = 1,
    kNegate = 2,
    kAdd = 3,
    kSubtract = 4,
    kMultiply = 5,
    kDivide = 6,
    kMod = 7,
    kIntDiv = 8,
    kIntPower = 9,
    kRealPower = 10,
    kSquare = 11,
    kCube = 12,
    kFourthPower = 13,
    kFunctionOne = 14,
    kFunctionTwo = 15,
};

inline bool isUnaryKind(std::uint8_t kind) {
    return kind == kNegate || kind == kSquare || kind == kCube || kind == kFourthPower ||
           kind == kFunctionOne;
}

struct OperationRecord {
    ValueCell* Operand1 = nullptr;
    ValueCell* Operand2 = nullptr; // null for unary operations
    ValueCell* ResultCell = nullptr;
    OperationRecord* Next = nullptr; // null for the last operation
    OperationRoutine Routine = nullptr;
    std::uint8_t Kind = 0;
    bool ErrorFlag = false;
};

} // namespace qhengine
