#pragma once
// The routines behind the operation kinds and the built-in functions, and the
// process-wide random generator.
#include "OperationRecord.h"

#include <cstdint>
#include <string_view>

namespace qhengine::operations {

// Routine of an operation kind 0 to 13 (kinds 0 and 1 do nothing).
OperationRoutine RoutineForKind(std::uint8_t kind);

struct FunctionEntry {
    std::string_view name;
    OperationRoutine routine;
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
