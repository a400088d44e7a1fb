#pragma once
// The routines behind the operation kinds and the built-in functions, the
// evaluator that runs a compiled list, and the process-wide random generator.
#include "KindOperations.h"
#include "OperationList.h"
#include "OperationRecord.h"

#include <cstdint>
#include <string_view>

namespace qhengine::operations {

// Routine of an operation kind 0 to 13 (kinds 0 and 1 do nothing).
OperationRoutine RoutineForKind(std::uint8_t kind);

// Gives the operations of kinds 0 to 13 their routines and decodes how each
// operation of the list runs.
void PrepareToRun(OperationList& list);

// Runs a list once (preparing it first if it has not been). The operations run in order until the
// last one or until one finds its operands outside its domain; then `error` is set and the value is
// the next operation's result cell (not run), or the failed one's own when it is the last.
// Floating-point faults propagate and stop the run; `error` is cleared before the first operation,
// so a fault leaves it false.
//
// The arithmetic kinds and the built-in functions run inline on operand values
// and hand their result to the next operation in a register (reading back an
// 80-bit value just stored is slow); every result still goes to its cell, as
// the operation's routine would leave it. Other routines run on the cells.
ValueCell RunOperationList(OperationList& list, bool& error);

struct FunctionEntry {
    std::string_view name;
    OperationRoutine routine;
    kinds::Compute compute; // the same operation on values
};
// The built-in functions in registration order.
const FunctionEntry* FunctionsOneBegin();
const FunctionEntry* FunctionsOneEnd();
const FunctionEntry* FunctionsTwoBegin();
const FunctionEntry* FunctionsTwoEnd();

// The random generator: seed := seed * 134775813 + 1 (mod 2^32), draw = seed / 2^32.
// The seed starts at 0 in every run of the program.
ValueCell NextRandom();
void SetRandomSeed(std::uint32_t seed); // for tests that need a fresh sequence

} // namespace qhengine::operations
