// The packed-digit core on operands far longer than the reference can handle:
// the Karatsuba product against the row-by-row product, the transform product
// against Karatsuba, and the division against
// numerators built from a known quotient and remainder.
#include "PackedDecimal.h"
#include "qhLongIntCalc.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace {

using namespace qhLongIntCalc::packed;

// Random fills words from the generator. AllNines sets every word to the largest value, kBase − 1.
// TopWordOne makes the last word 1, giving the smallest possible top.
enum class Fill { Random, AllNines, TopWordOne };

// The last word is made nonzero (7 when the draw gives 0), so the number has exactly the requested
// word count. AllNines draws nothing from rng, because the ternary evaluates rng() only in its
// other branch.
Words makeNumber(std::size_t words, Fill fill, std::mt19937_64& rng) {
    Words value(words);
    for (Word& w : value)
        w = fill == Fill::AllNines ? kBase - 1 : static_cast<Word>(rng() % kBase);
    if (fill == Fill::TopWordOne)
        value.back() = 1;
    if (value.back() == 0)
        value.back() = 7;
    return value;
}

struct ProductCase {
    const char* name;
    std::size_t wordsA;
    std::size_t wordsB;
    Fill fill;
};

class PackedProductTest : public testing::TestWithParam<ProductCase> {};

// The seed depends only on the two sizes, so each case is reproducible. For example, 40 and 40
// give 40 × 7919 + 40 = 316800.
TEST_P(PackedProductTest, KaratsubaMatchesRowByRow) {
    std::mt19937_64 rng(GetParam().wordsA * 7919 + GetParam().wordsB);
    const Words a = makeNumber(GetParam().wordsA, GetParam().fill, rng);
    const Words b = makeNumber(GetParam().wordsB, GetParam().fill, rng);
    EXPECT_TRUE(multiply(a, b) == multiplySchoolbook(a, b));
}

// Sizes sit on both sides of the thresholds and blocks named in the cases. The lopsided and
// short-high pairs exercise the unequal split, and all-nines operands give the longest carries.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PackedProductTest,
    testing::Values(ProductCase{"AtThreshold", 40, 40, Fill::Random},
                    ProductCase{"JustBelowThresholdTimesLong", 39, 5000, Fill::Random},
                    ProductCase{"OddSizes", 101, 57, Fill::Random},
                    ProductCase{"Lopsided", 45, 3001, Fill::Random},
                    ProductCase{"SplitLeavesShortHigh", 81, 41, Fill::Random},
                    ProductCase{"Unequal", 777, 1000, Fill::Random},
                    ProductCase{"OneFullBlock", 1536, 1536, Fill::AllNines},
                    ProductCase{"JustOverOneBlock", 1537, 1537, Fill::AllNines},
                    ProductCase{"SeveralBlocksOfNines", 3500, 3300, Fill::AllNines},
                    ProductCase{"SeveralBlocks", 5000, 1600, Fill::Random}),
    [](const auto& info) { return std::string(info.param.name); });

// The transform product against Karatsuba: lengths on both sides of the powers of
// two where the transform doubles, lopsided pairs, one-word operands, and all
// nines (the largest coefficients and the longest carries).
TEST(PackedTransformProduct, MatchesKaratsuba) {
    std::mt19937_64 rng(23);
    const std::size_t lengths[] = {1, 2, 3, 7, 64, 511, 512, 513, 1000, 1024, 1025, 1600, 4097};
    for (const Fill fill : {Fill::Random, Fill::AllNines})
        for (const std::size_t wordsA : lengths)
            for (const std::size_t wordsB : {std::size_t(1), std::size_t(5), std::size_t(333),
                                             std::size_t(1024), std::size_t(2049)}) {
                const Words a = makeNumber(wordsA, fill, rng);
                const Words b = makeNumber(wordsB, fill, rng);
                EXPECT_TRUE(multiplyByTransform(a, b) == multiplyKaratsuba(a, b))
                    << wordsA << " x " << wordsB << " words";
            }
    // An empty operand stands for zero, and the transform product of zero is the empty vector.
    EXPECT_TRUE(multiplyByTransform({}, Words{5}).empty());
}

// Long enough for the transform: the product the division and the console use.
TEST(PackedTransformProduct, LongOperandsThroughMultiply) {
    // multiply itself is expected to choose the transform for these lengths; the result must still
    // equal the Karatsuba product.
    std::mt19937_64 rng(29);
    for (const auto& [wordsA, wordsB] :
         {std::pair<std::size_t, std::size_t>{12500, 12500}, {20000, 1700}, {8192, 8192}}) {
        const Words a = makeNumber(wordsA, Fill::Random, rng);
        const Words b = makeNumber(wordsB, Fill::AllNines, rng);
        EXPECT_TRUE(multiply(a, b) == multiplyKaratsuba(a, b))
            << wordsA << " x " << wordsB << " words";
    }
}

// Zero and an all-zero text round-trip to the empty string, so zero has no words.
// "000000001000000000" comes back as "1000000000" across the word boundary.
TEST(PackedDigits, RoundTripDropsLeadingZerosOnly) {
    const char* const texts[] = {
        "",         "0",         "00000000",           "7",
        "12345678", "123456789", "000000001000000000", "99999999999999999"};
    // The text is copied into a std::string so that find_first_not_of and substr work on it.
    for (const std::string text : texts) {
        const auto first = text.find_first_not_of('0');
        const std::string expected = first == std::string::npos ? "" : text.substr(first);
        EXPECT_EQ(toDigits(fromDigits(text)), expected) << text;
    }
}

struct QuotientCase {
    const char* name;
    std::size_t divisorWords;
    std::size_t quotientWords;
    Fill fill;
    // True sets the remainder to divisor − 1, the largest one that leaves the quotient unchanged;
    // false makes the division exact.
    bool largestRemainder; // divisor - 1, else none
};

class PackedDivisionTest : public testing::TestWithParam<QuotientCase> {};

// numerator = divisor * quotient + remainder, remainder below the divisor.
TEST_P(PackedDivisionTest, RecoversQuotient) {
    const QuotientCase& c = GetParam();
    // The seed is derived from both sizes, and the quotient is drawn after the divisor from the
    // same generator.
    std::mt19937_64 rng(c.divisorWords * 104729 + c.quotientWords);
    const Words divisor = makeNumber(c.divisorWords, c.fill, rng);
    const Words quotient = makeNumber(c.quotientWords, Fill::Random, rng);
    const std::string divisorText = toDigits(divisor);
    // The remainder and numerator are built with the string routines LongSub and LongAdd, so the
    // expected numerator does not depend on packed division.
    const std::string remainder =
        c.largestRemainder ? qhLongIntCalc::LongSub(divisorText, "1") : "0";
    const std::string numerator =
        qhLongIntCalc::LongAdd(toDigits(multiply(divisor, quotient)), remainder);
    // divide returns only the quotient, so the remainder is dropped and the digits must equal the
    // quotient that was drawn.
    EXPECT_EQ(toDigits(divide(fromDigits(numerator), divisor)), toDigits(quotient));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackedDivisionTest,
                         testing::Values(QuotientCase{"OneWordDivisor", 1, 60, Fill::Random, true},
                                         QuotientCase{"TwoWordDivisor", 2, 30, Fill::Random, true},
                                         QuotientCase{"SmallTopWord", 5, 40, Fill::TopWordOne,
                                                      true},
                                         QuotientCase{"NinesDivisor", 7, 40, Fill::AllNines, true},
                                         QuotientCase{"Exact", 50, 80, Fill::Random, false},
                                         QuotientCase{"NinesExact", 30, 30, Fill::AllNines, false},
                                         QuotientCase{"Long", 1250, 2500, Fill::Random, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The division by halves of the quotient against long division word by word,
// across the sizes where it takes over, with divisors whose top words are
// small, large and all nines (the corrections of the estimated halves).
TEST(PackedDivision, ByHalvesAgreesWithLongDivision) {
    // Numerator lengths straddle divisorWords + 60 and twice the divisor. Divisors with a top word
    // of 1 or all nines make the estimated halves need correcting.
    std::mt19937_64 rng(11);
    for (const Fill fill : {Fill::Random, Fill::TopWordOne, Fill::AllNines})
        for (const std::size_t divisorWords : {59, 60, 61, 97, 128, 250, 400})
            for (const std::size_t numeratorWords :
                 {divisorWords + 59, divisorWords + 60, divisorWords + 61, 2 * divisorWords - 1,
                  2 * divisorWords, 2 * divisorWords + 1, 3 * divisorWords + 17}) {
                const Words divisor = makeNumber(divisorWords, fill, rng);
                const Words numerator = makeNumber(numeratorWords, Fill::Random, rng);
                EXPECT_EQ(toDigits(divide(numerator, divisor)),
                          toDigits(divideByLongDivision(numerator, divisor)))
                    << divisorWords << " / " << numeratorWords << " words";
            }
}

// One less than the divisor divides to the empty vector, which is zero, while the divisor divided
// by itself gives "1".
TEST(PackedDivision, SmallerNumeratorGivesZero) {
    std::mt19937_64 rng(3);
    const Words divisor = makeNumber(20, Fill::Random, rng);
    const Words numerator = fromDigits(qhLongIntCalc::LongSub(toDigits(divisor), "1"));
    EXPECT_TRUE(divide(numerator, divisor).empty());
    EXPECT_EQ(toDigits(divide(divisor, divisor)), "1");
}

} // namespace
