#pragma once
#include <QString>

// A value as the result field shows it (qhsheet::FormatFixed of
// sheet/DecimalDigits.h): written with 18 significant digits, then rounded half
// away from zero at `decimals` decimals (clamped to 0..18); no grouping, no
// exponent, no minus sign on a zero result. A value whose integer part needs
// more than 18 digits is written "d.ddddddddddddddddd E+N" (without the blank)
// with all its 18 significant digits, as the fixed form shows them:
// 1.23456789012345000E+19. Infinities "INF"/"-INF", NaN "NAN". Takes the 80-bit
// value, so that a value read from a decimal text keeps that text's digits (a
// 64-bit value converts to it exactly). Independent of the process locale.
QString FormatFixed(long double value, int decimals);
