/*
 * Multiplies decimal texts into falling products; a permutation count is one such product, and a
 * combination divides it by fallingProduct(m, m), which is m!.
 */
#include "qhCombinatorics.h"

#include "qhLongIntCalc.h"

namespace qhLongIntCalc {

namespace {

// first * (first-1) * ... for `count` factors.
std::string fallingProduct(int first, int count) {
    std::string product = "1";
    for (int i = 0; i < count; ++i)
        product = LongMul(product, std::to_string(first - i));
    return product;
}

} // namespace

std::string PermutationProduct(int n, int m) {
    return fallingProduct(n, m);
}

std::string CombinationQuotient(int n, int m) {
    // C(5, 2): 20 / 2 gives 10.
    return LongDiv(fallingProduct(n, m), fallingProduct(m, m), kCombinationDigits);
}

} // namespace qhLongIntCalc
