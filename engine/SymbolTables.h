#pragma once
// The names an expression may use: variables, each with the cell it reads, and
// functions of one and of two arguments, each with its routine.
#include "NameTable.h"
#include "OperationRecord.h"

namespace qhengine {

using VariableTable = NameTable<ValueCell*>;
using FunctionTable = NameTable<OperationRoutine>;

} // namespace qhengine
