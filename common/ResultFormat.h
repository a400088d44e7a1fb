#pragma once
#include <QString>

// A value as the result field shows it: written with 18 significant digits,
// then rounded half away from zero at `decimals` decimals (clamped to 0..18);
// no grouping, no exponent, no minus sign on a zero result. A value whose
// integer part needs more than 18 digits is written "d.ddd…E+N" with its 18
// significant digits (trailing zeros dropped); infinities "INF"/"-INF", NaN "NAN".
// Independent of the process locale.
QString FormatFixed(double value, int decimals);
