#pragma once
// The expression compiler. BuildOperationList upper-cases the text, trims it,
// checks blanks and bracket counts, then recognises it top-down: each
// recogniser reads the whole text as one form (number, variable, negation,
// sum, difference, product, DIV, MOD, quotient, power, call) whose operands
// must be acceptable forms for their side. Accepted terms form a tree; one
// operation per operator term goes into a table of levels, which is read out
// deepest level first into the operation list.
#include "EngineErrors.h"
#include "OperationList.h"
#include "SymbolTables.h"

#include <string_view>

namespace qhengine {

// Limits of the operation table.
inline constexpr int kMaxLevel = 2048;
inline constexpr int kMaxPositions = 5120;

// Compiles `text`; raises an EMathParserError or a floating-point fault
// (a literal out of range). Routines of kinds 0 to 13 are left empty.
OperationList BuildOperationList(std::string_view text, const VariableTable& variables,
                                 const FunctionTable& functionsOne,
                                 const FunctionTable& functionsTwo, bool pascalNumberformat);

// The same compilation with every text read by the recognisers, none by the
// one-pass reader of common forms (DirectReader.h); the two must agree.
OperationList BuildOperationListByRecognizers(std::string_view text, const VariableTable& variables,
                                              const FunctionTable& functionsOne,
                                              const FunctionTable& functionsTwo,
                                              bool pascalNumberformat);

} // namespace qhengine
