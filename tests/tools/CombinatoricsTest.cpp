// Arrangements and selections as the permutation and combination windows compute them.
#include "qhCombinatorics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 99! in full: 156 digits.
const std::string kFactorial99 =
    "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941"
    "4639761565182862536979208272237582511852109168640000000000000000000000";

// One table row: take m of n items. permutation is n!/(n-m)! written exactly; for example, 10 and
// 3 give 10·9·8 = 720, and the combination 720/3! = 120.
struct CountCase {
    const char* name;
    int n;
    int m;
    std::string permutation;
    std::string combination;
};

class CombinatoricsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CombinatoricsTest, PermutationIsExactProduct) {
    EXPECT_EQ(qhLongIntCalc::PermutationProduct(GetParam().n, GetParam().m),
              GetParam().permutation);
}

// The table expects up to 20 significant digits exactly and zeros after the twentieth. C(66,33),
// at 19 digits, is exact. C(99,49) keeps 50445672272782096667 and then reads nine zeros. C(70,35)
// has 21 digits, so its last one reads 0.
TEST_P(CombinatoricsTest, CombinationKeepsTwentyDigits) {
    EXPECT_EQ(qhLongIntCalc::CombinationQuotient(GetParam().n, GetParam().m),
              GetParam().combination);
}

// Taking none gives "1" even from nothing; taking more than there are gives "0" for both counts.
INSTANTIATE_TEST_SUITE_P(
    Table, CombinatoricsTest,
    testing::Values(
        CountCase{"InitialValues", 33, 6, "797448960", "1107568"},
        CountCase{"NoneTaken", 10, 0, "1", "1"}, CountCase{"NothingFromNothing", 0, 0, "1", "1"},
        CountCase{"ThreeOfTen", 10, 3, "720", "120"}, CountCase{"AllOfFive", 5, 5, "120", "1"},
        CountCase{"OneOfNinetyNine", 99, 1, "99", "99"},
        CountCase{"FullPermutationOf99", 99, 99, kFactorial99, "1"},
        CountCase{"HalfOf66IsExact", 66, 33,
                  "62688590118844947249649679479586048110920676147200000000",
                  "7219428434016265740"},
        CountCase{"HalfOf70IsTruncated", 70, 35,
                  "1159237408477680764540521872936505201667145143314022400000000",
                  "112186277816662845430"},
        CountCase{"LargestCombination", 99, 49,
                  "3068518756254966037202730459529469739228459721684688959447786986982158958772"
                  "3550720000000000",
                  "50445672272782096667000000000"},
        CountCase{"MoreTakenThanAvailable", 3, 5, "0", "0"},
        CountCase{"OneFromNone", 0, 1, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The length check guards the literal itself, so a mistyped constant cannot agree with the
// function by accident; 99! has 156 digits.
TEST(Combinatorics, FactorialOf99HasAllItsDigits) {
    EXPECT_EQ(kFactorial99.size(), 156u);
    EXPECT_EQ(qhLongIntCalc::PermutationProduct(99, 99), kFactorial99);
}

} // namespace
