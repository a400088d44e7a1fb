// The digit routines of qhDigitally and the twelve conversions built on them.
#include "BaseConversion.h"
#include "qhDigitally.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace qhDigitally;

// Names each parameterized case after its row's name field. gtest accepts only letters, digits and
// underscores there and needs the names unique within a suite, which every row below keeps.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct IntPowCase {
    const char* name;
    std::int32_t base;
    std::uint32_t exponent;
    std::int32_t expected;
};

class IntPowTest : public testing::TestWithParam<IntPowCase> {};

TEST_P(IntPowTest, MultipliesWithWrapping) {
    EXPECT_EQ(IntPow(GetParam().base, GetParam().exponent), GetParam().expected);
}

// Worked rows: 3^20 is 3486784401, and minus 2^32 that gives -808182895. 10^10 minus 2 × 2^32
// gives 1410065408. 16^8 is 2^32, so no bit survives in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, IntPowTest,
    testing::Values(IntPowCase{"ZeroExponentIsOne", 16, 0, 1},
                    IntPowCase{"ZeroToTheZeroIsOne", 0, 0, 1}, IntPowCase{"Square", 12, 2, 144},
                    IntPowCase{"TwoToThe30", 2, 30, 1073741824},
                    IntPowCase{"TwoToThe31WrapsToMinimum", 2, 31, INT32_MIN},
                    IntPowCase{"TwoToThe32WrapsToZero", 2, 32, 0},
                    IntPowCase{"SixteenToThe8WrapsToZero", 16, 8, 0},
                    IntPowCase{"ThreeToThe20HasBit31Set", 3, 20, -808182895},
                    IntPowCase{"TenToThe10", 10, 10, 1410065408},
                    IntPowCase{"NegativeBase", -3, 3, -27},
                    IntPowCase{"HugeExponentOfOddBase", 3, 4000000000u, 1818370049}),
    caseName<IntPowCase>);

// The definition itself: `exponent` products, each wrapped.
std::int32_t slowIntPow(std::int32_t base, std::uint32_t exponent) {
    // The product is kept unsigned because unsigned overflow wraps modulo 2^32 by rule, while
    // signed overflow would be undefined.
    std::uint32_t product = 1;
    for (std::uint32_t k = 0; k < exponent; ++k)
        product *= static_cast<std::uint32_t>(base);
    // The cast maps results with bit 31 set to negatives, e.g. 2^31 becomes INT32_MIN.
    return static_cast<std::int32_t>(product);
}

TEST(IntPowTest, AgreesWithRepeatedMultiplication) {
    // Exponents up to 69 push every base past 32 bits. Even bases reach 0 (2^32, 8^11 = 2^33,
    // INT32_MIN squared = 2^62) and odd ones keep cycling. The reference loops once per factor, so
    // the huge exponent is checked only by the table row.
    for (std::int32_t base : {2, 7, 8, 10, 16, 35, 36, -5, 65537, INT32_MAX, INT32_MIN})
        for (std::uint32_t exponent = 0; exponent < 70; ++exponent)
            EXPECT_EQ(IntPow(base, exponent), slowIntPow(base, exponent))
                << base << "^" << exponent;
}

struct ToDecimalCase {
    const char* name;
    std::string text;
    int base;
    std::int32_t expected;
};

class BaseToDecimalTest : public testing::TestWithParam<ToDecimalCase> {};

TEST_P(BaseToDecimalTest, ReadsWithWrapping) {
    EXPECT_EQ(BaseToDecimal(GetParam().text, GetParam().base), GetParam().expected);
}

// Worked rows: "aBc" is 10·256 + 11·16 + 12 = 2748. "12" in base 2 is 1·2 + 2 = 4, since digits
// are not checked against the base. "1-1" reads 4 + 0 + 1 = 5. "4294967297" is 2^32 + 1 and wraps
// to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BaseToDecimalTest,
    testing::Values(
        ToDecimalCase{"Binary", "1010", 2, 10}, ToDecimalCase{"Octal", "777", 8, 511},
        ToDecimalCase{"Hex", "FF", 16, 255}, ToDecimalCase{"LowerCaseHex", "ff", 16, 255},
        ToDecimalCase{"MixedCase", "aBc", 16, 2748}, ToDecimalCase{"Base36", "ZZ", 36, 1295},
        ToDecimalCase{"DigitsNotTestedAgainstBase", "12", 2, 4},
        ToDecimalCase{"LetterInOctal", "F", 8, 15}, ToDecimalCase{"Empty", "", 16, 0},
        ToDecimalCase{"LeadingZeros", "0000001", 2, 1},
        ToDecimalCase{"LargestPositive", "7FFFFFFF", 16, INT32_MAX},
        ToDecimalCase{"Bit31SetIsNegative", "80000000", 16, INT32_MIN},
        ToDecimalCase{"ThirtyTwoOnesAreMinusOne", std::string(32, '1'), 2, -1},
        ToDecimalCase{"NinthHexDigitWrapsAway", "100000000", 16, 0},
        ToDecimalCase{"FortyBinaryDigitsKeepTheLow32", "1" + std::string(36, '0') + "101", 2, 5},
        ToDecimalCase{"WrapsInBase10", "4294967297", 10, 1},
        ToDecimalCase{"OutsideAlphabetCountsZero", "1-1", 2, 5}),
    caseName<ToDecimalCase>);

// The definition: sum of digit value times IntPow(base, position), wrapped.
std::int32_t slowBaseToDecimal(const std::string& text, int base) {
    std::uint32_t sum = 0;
    // Position k counts from the right, so text[size-1-k] is the digit weighted by base^k.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const int digit = DigitValue(text[text.size() - 1 - k]);
        // A character whose DigitValue is negative adds nothing rather than failing.
        sum += static_cast<std::uint32_t>(digit < 0 ? 0 : digit) *
               static_cast<std::uint32_t>(slowIntPow(base, static_cast<std::uint32_t>(k)));
    }
    return static_cast<std::int32_t>(sum);
}

TEST(BaseToDecimalTest, AgreesWithTheDefinitionOnRandomTexts) {
    // A fixed seed keeps the 2000 texts the same on every run, so a failure reproduces.
    std::mt19937 random(11);
    // Digits range over 0..35 whatever the base, so digits at or above the base are exercised.
    std::uniform_int_distribution<int> digit(0, 35);
    // Lengths up to 60 pass 32 binary digits, so the wrap is exercised as well.
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int k = length(random); k > 0; --k)
            text.push_back(kDigitAlphabet[static_cast<std::size_t>(digit(random))]);
        for (int base : {2, 3, 8, 10, 16, 36})
            ASSERT_EQ(BaseToDecimal(text, base), slowBaseToDecimal(text, base))
                << text << " in base " << base;
    }
}

TEST(BaseToDecimalTest, MillionDigitTextReadsAtOnce) {
    // Horner's rule modulo 2^32 gives the same sum as the weighted digits.
    const std::string text(1000000, '7');
    // slowBaseToDecimal loops k times for the k-th digit, which is too slow for a million digits,
    // so this reference uses Horner's form, which is linear in the length.
    std::uint32_t horner = 0;
    for (char c : text)
        horner = horner * 10u + static_cast<std::uint32_t>(c - '0');
    EXPECT_EQ(BaseToDecimal(text, 10), static_cast<std::int32_t>(horner));
    // 8^11 is 2^33: only the last eleven digits count.
    EXPECT_EQ(BaseToDecimal(text, 8), BaseToDecimal(std::string(11, '7'), 8));
}

struct ToBaseCase {
    const char* name;
    std::int32_t value;
    int base;
    std::string expected;
};

class DecimalToBaseTest : public testing::TestWithParam<ToBaseCase> {};

TEST_P(DecimalToBaseTest, WritesDigits) {
    EXPECT_EQ(DecimalToBase(GetParam().value, GetParam().base), GetParam().expected);
}

// Worked rows: -1 in octal takes eleven digits, ten groups of three bits plus a top group of two
// bits that reads 3. -5 is 2^32 - 5, which is FFFFFFFB. Base 10 writes the unsigned value too.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalToBaseTest,
    testing::Values(ToBaseCase{"ZeroIsOneDigit", 0, 2, "0"}, ToBaseCase{"SingleDigit", 9, 10, "9"},
                    ToBaseCase{"ExactlyBase", 16, 16, "10"},
                    ToBaseCase{"UpperCaseLetters", 255, 16, "FF"},
                    ToBaseCase{"Binary", 10, 2, "1010"}, ToBaseCase{"Octal", 64, 8, "100"},
                    ToBaseCase{"Base36", 1295, 36, "ZZ"},
                    ToBaseCase{"LargestPositive", INT32_MAX, 16, "7FFFFFFF"},
                    ToBaseCase{"MinusOneIsAllOnesInHex", -1, 16, "FFFFFFFF"},
                    ToBaseCase{"MinusOneIsAllOnesInBinary", -1, 2, std::string(32, '1')},
                    ToBaseCase{"MinusOneInOctal", -1, 8, "37777777777"},
                    ToBaseCase{"MinusOneInDecimalIsUnsigned", -1, 10, "4294967295"},
                    ToBaseCase{"SmallestInHex", INT32_MIN, 16, "80000000"},
                    ToBaseCase{"MinusFiveInHex", -5, 16, "FFFFFFFB"}),
    caseName<ToBaseCase>);

// The round trip holds for negatives because BaseToDecimal's wrap undoes the unsigned digits
// DecimalToBase writes: -1 → "FFFFFFFF" → -1.
TEST(DecimalToBaseTest, ReadsBackToTheSameValue) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> value(INT32_MIN, INT32_MAX);
    for (int round = 0; round < 2000; ++round) {
        const std::int32_t v = value(random);
        for (int base : {2, 5, 8, 10, 16, 36})
            ASSERT_EQ(BaseToDecimal(DecimalToBase(v, base), base), v) << v << " base " << base;
    }
}

// Every entry must keep its position, its code, and a title built from its two bases.
TEST(ConversionTableTest, TwelveEntriesInListOrder) {
    const char* codes[] = {"2->8",  "2->10", "2->16",  "8->2",  "8->10", "8->16",
                           "10->2", "10->8", "10->16", "16->2", "16->8", "16->10"};
    ASSERT_EQ(kConversions.size(), std::size(codes));
    for (std::size_t k = 0; k < kConversions.size(); ++k) {
        EXPECT_EQ(kConversions[k].Code, codes[k]);
        // FindConversion must return the address of the table entry itself, since the pointers are
        // compared.
        EXPECT_EQ(FindConversion(codes[k]), &kConversions[k]);
        const std::string title = std::to_string(kConversions[k].SourceBase) + "进制 --> " +
                                  std::to_string(kConversions[k].TargetBase) + "进制";
        EXPECT_EQ(kConversions[k].Title, title);
        EXPECT_EQ(std::to_string(kConversions[k].SourceBase) + "->" +
                      std::to_string(kConversions[k].TargetBase),
                  codes[k]);
    }
    // Unknown codes give nullptr, and so does the empty code.
    EXPECT_EQ(FindConversion("16->36"), nullptr);
    EXPECT_EQ(FindConversion(""), nullptr);
}

struct ConvertCase {
    const char* name;
    const char* code;
    std::string text;
    std::string expected;
};

class ConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTest, GivesTheResultText) {
    // Each row's code must be one of the twelve, because the pointer FindConversion returns is
    // dereferenced.
    const ConversionResult result = Convert(*FindConversion(GetParam().code), GetParam().text);
    EXPECT_EQ(result.refusal, Refusal::None);
    EXPECT_EQ(result.text, GetParam().expected);
}

// The 2->10 and 8->10 rows read bit 31 as negative, while 16->10 of FFFFFFFF gives the unsigned
// 4294967295. A decimal source out of int32 range, or with a fraction, an inner blank, a doubled
// sign or a lone sign, gives "0" rather than a refusal. A leading plus sign is accepted.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertTest,
    testing::Values(ConvertCase{"BinaryToDecimal", "2->10", "1010", "10"},
                    ConvertCase{"BinaryToOctal", "2->8", "101010", "52"},
                    ConvertCase{"BinaryTwelveToHex", "2->16", "12", "4"},
                    ConvertCase{"OctalToBinary", "8->2", "17", "1111"},
                    ConvertCase{"OctalToHex", "8->16", "777", "1FF"},
                    ConvertCase{"OctalToDecimal", "8->10", "777", "511"},
                    ConvertCase{"DecimalZeroToBinary", "10->2", "0", "0"},
                    ConvertCase{"DecimalToOctal", "10->8", "64", "100"},
                    ConvertCase{"DecimalToHex", "10->16", "255", "FF"},
                    ConvertCase{"LettersAsDecimalAreZero", "10->2", "abc", "0"},
                    ConvertCase{"HexToBinary", "16->2", "FF", "11111111"},
                    ConvertCase{"HexToOctal", "16->8", "1F", "37"},
                    ConvertCase{"LowerCaseHexToDecimal", "16->10", "ff", "255"},
                    ConvertCase{"LargestHexToDecimal", "16->10", "7FFFFFFF", "2147483647"},
                    ConvertCase{"ThirtyTwoOnesAreMinusOne", "2->10", std::string(32, '1'), "-1"},
                    ConvertCase{"OctalWithBit31IsNegative", "8->10", "20000000000", "-2147483648"},
                    ConvertCase{"SurroundingBlanksIgnored", "16->10", " \t ff  ", "255"},
                    ConvertCase{"DecimalSurroundedByBlanks", "10->16", "  255 ", "FF"},
                    // Wrapping and out-of-range decimals.
                    ConvertCase{"DecimalAboveRangeIsZero", "10->16", "2147483648", "0"},
                    ConvertCase{"DecimalBelowRangeIsZero", "10->16", "-2147483649", "0"},
                    ConvertCase{"FortyDecimalDigitsAreZero", "10->2", std::string(40, '9'), "0"},
                    ConvertCase{"HexNeedingMoreThan32BitsWraps", "16->8", "100000000", "0"},
                    ConvertCase{"FortyBinaryDigitsWrap", "2->10", std::string(40, '1'), "-1"},
                    ConvertCase{"DecimalFractionIsZero", "10->2", "1.5", "0"},
                    ConvertCase{"DecimalInnerBlankIsZero", "10->2", "1 0", "0"},
                    ConvertCase{"DecimalPlusSign", "10->2", "+5", "101"},
                    ConvertCase{"DecimalTwoSignsAreZero", "10->2", "+-5", "0"},
                    ConvertCase{"DecimalLoneSignIsZero", "10->8", "-", "0"},
                    // Negative values written by DecimalToBase: two's complement digits.
                    ConvertCase{"MinusOneToHex", "10->16", "-1", "FFFFFFFF"},
                    ConvertCase{"MinusOneToBinary", "10->2", "-1", std::string(32, '1')},
                    ConvertCase{"SmallestToOctal", "10->8", "-2147483648", "20000000000"},
                    ConvertCase{"HexBit31ToDecimalIsUnsigned", "16->10", "FFFFFFFF", "4294967295"},
                    ConvertCase{"BinaryBit31ToHex", "2->16", "1" + std::string(31, '0'),
                                "80000000"}),
    caseName<ConvertCase>);

struct RefusalCase {
    const char* name;
    const char* code;
    std::string text;
    Refusal refusal;
};

class ConvertRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Every refusal leaves the result text empty and has a non-empty message.
TEST_P(ConvertRefusalTest, RefusesWithTheMessage) {
    const ConversionResult result = Convert(*FindConversion(GetParam().code), GetParam().text);
    EXPECT_EQ(result.refusal, GetParam().refusal);
    EXPECT_TRUE(result.text.empty());
    EXPECT_FALSE(RefusalMessage(result.refusal).empty());
}

// Blanks are trimmed first, so blanks only counts as empty, for a decimal source as well. The
// other sources refuse any character outside their alphabet, including the minus sign, the point,
// an inner blank and characters beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertRefusalTest,
    testing::Values(RefusalCase{"Empty", "16->10", "", Refusal::EmptyInput},
                    RefusalCase{"BlanksOnly", "2->8", "   ", Refusal::EmptyInput},
                    RefusalCase{"TabAndNewline", "10->2", "\t\n", Refusal::EmptyInput},
                    RefusalCase{"EmptyDecimal", "10->16", "", Refusal::EmptyInput},
                    RefusalCase{"InnerBlank", "2->10", "10 1", Refusal::OutsideAlphabet},
                    RefusalCase{"MinusSign", "16->10", "-1", Refusal::OutsideAlphabet},
                    RefusalCase{"Point", "8->2", "7.5", Refusal::OutsideAlphabet},
                    RefusalCase{"HexPrefix", "16->10", "$FF", Refusal::OutsideAlphabet},
                    RefusalCase{"ChineseCharacter", "16->2", "F中", Refusal::OutsideAlphabet},
                    RefusalCase{"FullWidthDigit", "2->8", "1\xEF\xBC\x91",
                                Refusal::OutsideAlphabet}),
    caseName<RefusalCase>);

TEST(ConvertRefusalTest, MessagesAreTheWindowTexts) {
    EXPECT_EQ(RefusalMessage(Refusal::EmptyInput), "请输入即将转换的数字。");
    // No refusal maps to the empty message.
    EXPECT_EQ(RefusalMessage(Refusal::None), "");
}

} // namespace
