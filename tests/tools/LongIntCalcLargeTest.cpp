// The routines on operands of thousands of digits, checked through identities
// whose other side is already trusted at small sizes.
#include "qhLongIntCalc.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace qhLongIntCalc;

// Replacing a leading '0' with '7' keeps every generated operand at exactly `length` significant
// digits, so the text already equals its own tidied form and the EXPECT_EQ checks against `a` can
// compare texts directly; a length of 0 gives "".
std::string randomDigits(std::size_t length, std::mt19937_64& rng) {
    std::string digits(length, '0');
    for (char& c : digits)
        c = static_cast<char>('0' + rng() % 10);
    if (length > 0 && digits[0] == '0')
        digits[0] = '7';
    return digits;
}

struct SizeCase {
    const char* name;
    std::size_t digitsA;
    std::size_t digitsB;
    std::size_t fractionA; // digits of A after the point
};

// Each row builds operand a (with digitsA digits and, optionally, a point) and operand b (with
// digitsB digits) once per test, from a seed made of the two sizes, so every run of a row sees the
// same operands.
class LargeOperandsTest : public testing::TestWithParam<SizeCase> {
  protected:
    void SetUp() override {
        std::mt19937_64 rng(GetParam().digitsA * 31 + GetParam().digitsB);
        a = randomDigits(GetParam().digitsA, rng);
        b = randomDigits(GetParam().digitsB, rng);
        if (GetParam().fractionA > 0) {
            // The point goes fractionA digits from the end, and a trailing '0' becomes '3' so the
            // fraction has no trailing zero that the routines would strip, which would make
            // results differ from `a` as text.
            a.insert(a.size() - GetParam().fractionA, 1, '.');
            a.back() = a.back() == '0' ? '3' : a.back();
        }
    }
    std::string a;
    std::string b;
};

// The product divided by b is exactly a, and a budget of one more than a's length (a length that
// also counts the point) leaves room for all of a's digits before the remainder reaches zero.
TEST_P(LargeOperandsTest, DivisionUndoesMultiplication) {
    const std::string product = LongMul(a, b);
    const auto budget = static_cast<std::int64_t>(a.size() + 1);
    EXPECT_EQ(LongDiv(product, b, budget), a);
}

TEST_P(LargeOperandsTest, SubtractionUndoesAddition) {
    // The second check, b minus (a + b), must give a with a leading '-', which exercises the
    // negative branch of LongSub on the same large operands.
    EXPECT_EQ(LongSub(LongAdd(a, b), b), a);
    EXPECT_EQ(LongSub(b, LongAdd(a, b)), "-" + a);
}

// TextBefore returns "" when the separator is missing, so "." is appended before splitting; an
// integer `a` then comes back whole and a quotient without a point is kept as it is.
TEST_P(LargeOperandsTest, TruncatedQuotientBracketsDividend) {
    // q = a / b truncated to an integer: q * b <= a < (q + 1) * b.
    const std::string whole = TextBefore(a + ".", ".");
    const std::string quotient = TextBefore(LongDiv(whole, b, whole.size() + 1) + ".", ".");
    const std::string below = LongMul(quotient, b);
    // q * b <= whole holds when the difference has no sign, and whole < q * b + b holds when that
    // difference starts with '-'.
    EXPECT_NE(LongSub(whole, below).front(), '-');
    EXPECT_EQ(LongSub(whole, LongAdd(below, b)).front(), '-');
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeOperandsTest,
                         testing::Values(SizeCase{"WordBoundaries", 16, 8, 0},
                                         SizeCase{"HundredsOfDigits", 700, 330, 0},
                                         SizeCase{"ThousandsOfDigits", 9000, 4100, 0},
                                         SizeCase{"LongFraction", 5000, 3000, 1200},
                                         SizeCase{"LongBySingleDigit", 20000, 1, 0},
                                         SizeCase{"BlockSizedOperands", 25000, 24000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
