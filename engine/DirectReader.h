#pragma once
// A one-pass reader for the forms most expressions keep to: tokens read once,
// operators placed by precedence on two stacks, no recursion and no repeated
// look at any part of the text. It gives exactly the operation list the
// recognisers give, and so it declines whatever it cannot vouch for: a plus
// sign, "E" before a sign and a digit (which may open a literal such as E+2), a
// minus sign after an operator that is not a literal's, a difference that begins
// with a minus, chained powers, names it does not know, the locale's number
// syntax, a level of the table with more operations than places, and every text
// that is not an expression. Those texts go to the recognisers, which also word the
// errors. A whole expression deeper than the table's levels raises the error
// the recognisers would raise for it, without them.
#include "OperationList.h"
#include "ShapeFilter.h"
#include "SymbolTables.h"

#include <string_view>

namespace qhengine {

// Reads a prepared text (upper case, trimmed, no blanks, as many "(" as ")").
// True with `list` filled when the text is one of the forms above; otherwise
// false, with `list` untouched. Raises ETooManyNestings as said, and
// std::bad_alloc.
bool ReadDirect(std::string_view text, const VariableTable& variables,
                const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                OperationList& list);

// Whether the text (prepared, as above) reads as one term. True only when the
// recognisers accept it as a term (a valid term, however deep or long), with
// `forms` the recognisers among those of the operand table (RecognizerRules.h)
// that accept it and `plain` true for a variable, a literal or a term in
// brackets; false when the reader declines, which says nothing either way.
bool ReadsAsTerm(std::string_view text, const VariableTable& variables,
                 const FunctionTable& functionsOne, const FunctionTable& functionsTwo,
                 RecognizerSet* forms, bool* plain);

} // namespace qhengine
