#pragma once
// Arrangements and selections of m items out of n, computed on decimal texts
// with LongMul and LongDiv, so the results have any number of digits.
#include <string>

namespace qhLongIntCalc {

// Digit budget of the combination's division: results longer than this show
// their leading digits followed by zeros (truncated, not rounded).
inline constexpr int kCombinationDigits = 20;

// n * (n-1) * ... * (n-m+1): m factors multiplied in that order, "1" for m <= 0.
// When m > n a factor reaches 0 and so does the product.
std::string PermutationProduct(int n, int m);

// PermutationProduct(n, m) divided by m * (m-1) * ... * 1 with kCombinationDigits
// quotient digits.
std::string CombinationQuotient(int n, int m);

} // namespace qhLongIntCalc
