// The measurement table and its conversions.
#include "qhMeasurement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace qhMeasurement;

// Turns each case's name into its gtest test name, so names must contain only letters, digits and
// underscores.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The table holds 42 rows with the named titles at fixed positions. Row 1 holds 25.4001, not 1 /
// 0.0394 ≈ 25.381, so the reverse factors are stored and not derived.
TEST(MeasurementTableTest, FortyTwoEntriesWithTitlesInTheirPlaces) {
    ASSERT_EQ(kConversions.size(), 42u);
    EXPECT_EQ(kConversions[0].Title, "毫米 ==> 英寸");
    EXPECT_EQ(kConversions[12].Title, "平方厘米 ==> 平方英寸");
    EXPECT_EQ(kConversions[13].Title, "平方英寸 ==> 平方厘米");
    EXPECT_EQ(kConversions[41].Title, "盎司 ==> 千克");
    EXPECT_EQ(kConversions[1].Factor, 25.4001) << "not the reciprocal of 0.0394";
    std::set<std::string_view> titles;
    for (const MeasConvType& entry : kConversions) {
        titles.insert(entry.Title);
        // Every title must contain the " ==> " separator that the pair test splits on, and every
        // factor must be positive.
        EXPECT_NE(entry.Title.find(" ==> "), std::string_view::npos) << entry.Title;
        EXPECT_GT(entry.Factor, 0) << entry.Title;
    }
    // A set drops duplicates, so an equal size means no title repeats.
    EXPECT_EQ(titles.size(), kConversions.size()) << "titles are unique";
}

// Each pair lists both directions: the second entry converts back.
TEST(MeasurementTableTest, EntriesComeInPairsOfBothDirections) {
    // k advances two rows at a time, and the k + 1 bound skips an unpaired last row.
    for (std::size_t k = 0; k + 1 < kConversions.size(); k += 2) {
        const std::string_view forward = kConversions[k].Title;
        const std::string_view back = kConversions[k + 1].Title;
        const std::size_t arrow = forward.find(" ==> ");
        // arrow + 5 skips the five characters of " ==> ". Swapping the two sides of the forward
        // title must give the title of the following row.
        const std::string reversed = std::string(forward.substr(arrow + 5)) + " ==> " +
                                     std::string(forward.substr(0, arrow));
        EXPECT_EQ(back, reversed) << k;
    }
}

struct ConvertCase {
    const char* name;
    std::size_t index;
    std::string number;
    std::string expected;
};

class ConvertMeasurementTest : public testing::TestWithParam<ConvertCase> {};

// A successful conversion leaves error empty and puts the formatted product in text.
TEST_P(ConvertMeasurementTest, GivesTheProductText) {
    const ConversionResult result = ConvertMeasurement(GetParam().index, GetParam().number);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.text, GetParam().expected);
}

// Traced examples: row 16 multiplies by 100, so "5." gives 500 and ".5" gives 50. A pasted sign
// works here: "-5" × 0.0394 = "-0.197". "1E4000" still fits and gives "3.94E3998". Row 11 turns
// 1852 into "1" and 1 into 1/1852, shown as "0.000539956803455724". Row 33 doubles 568.26125 to
// "1136.5225".
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertMeasurementTest,
    testing::Values(ConvertCase{"InitialState", 0, "1", "0.0394"},
                    ConvertCase{"InchesToMillimetres", 1, "100", "2540.01"},
                    ConvertCase{"NauticalMilesToMetres", 10, "2", "3704"},
                    ConvertCase{"MuToSquareMetres", 24, "1", "666.6667"},
                    ConvertCase{"PoundsToKilograms", 39, "3", "1.3605"},
                    ConvertCase{"HundredthMillimetre", 0, "0.01", "0.000394"},
                    ConvertCase{"ThousandthMillimetre", 0, "0.001", "3.94E-5"},
                    ConvertCase{"TinyMillimetre", 0, "0.00001", "3.94E-7"},
                    ConvertCase{"HugeMiles", 7, "1000000000000000", "1.6093E15"},
                    ConvertCase{"Zero", 3, "0", "0"}, ConvertCase{"TrailingPoint", 16, "5.", "500"},
                    ConvertCase{"LeadingPoint", 16, ".5", "50"},
                    ConvertCase{"PastedSign", 0, "-5", "-0.197"},
                    ConvertCase{"PastedExponent", 10, "1E3", "1852000"},
                    ConvertCase{"ExtendedRangeOperand", 0, "1E4000", "3.94E3998"},
                    ConvertCase{"NearlyZeroOperand", 0, "1E-4900", "3.94E-4902"},
                    ConvertCase{"OneNauticalMileOfMetres", 11, "1852", "1"},
                    ConvertCase{"MetreInNauticalMiles", 11, "1", "0.000539956803455724"},
                    ConvertCase{"OneImperialPintOfMillilitres", 32, "568.26125", "1"},
                    ConvertCase{"MillilitreInImperialPints", 32, "1", "0.0017597539863927"},
                    ConvertCase{"ImperialPintInMillilitres", 33, "1", "568.26125"},
                    ConvertCase{"TwoImperialPintsInMillilitres", 33, "2", "1136.5225"}),
    caseName<ConvertCase>);

// Rows that convert the same unit must agree with each other: `factor` of row
// `index` equals `scale` times the factor of row `other` (or its reciprocal),
// within the half percent that the rounded figures of the table keep.
struct AgreementCase {
    const char* name;
    std::size_t index;
    std::size_t other;
    bool reciprocal;
    double scale;
};

class MeasurementRowsAgreeTest : public testing::TestWithParam<AgreementCase> {};

// The ratio must be within 0.005 of 1. For example, row 11 against row 10 as a reciprocal expects
// 1 / 1852 ≈ 0.00053996. Row 8 expects 0.0006214 × 1852 ≈ 1.1508.
TEST_P(MeasurementRowsAgreeTest, WithinHalfAPercent) {
    const AgreementCase& c = GetParam();
    const double other = kConversions[c.other].Factor;
    const double expected = c.scale * (c.reciprocal ? 1 / other : other);
    EXPECT_NEAR(kConversions[c.index].Factor / expected, 1.0, 0.005)
        << kConversions[c.index].Title << " against " << kConversions[c.other].Title;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeasurementRowsAgreeTest,
    testing::Values(AgreementCase{"MetresToNauticalMilesAgainstItsPair", 11, 10, true, 1},
                    AgreementCase{"NauticalMilesToMilesAgainstMetres", 8, 10, false, 0.0006214},
                    AgreementCase{"MillilitresToPintsAgainstLitres", 32, 34, false, 0.001},
                    AgreementCase{"PintsToMillilitresAgainstLitres", 33, 35, false, 1000},
                    AgreementCase{"PintsToMillilitresAgainstItsPair", 33, 32, true, 1},
                    AgreementCase{"GallonIsEightPints", 37, 35, false, 8},
                    AgreementCase{"InchesToMillimetresAgainstItsPair", 1, 0, true, 1}),
    caseName<AgreementCase>);

struct ErrorCase {
    const char* name;
    std::size_t index;
    std::string number;
    std::string error;
};

class ConvertMeasurementErrorTest : public testing::TestWithParam<ErrorCase> {};

// On failure, text is empty and error holds the exact message that the window shows in its error
// box.
TEST_P(ConvertMeasurementErrorTest, GivesThePlatformMessage) {
    const ConversionResult result = ConvertMeasurement(GetParam().index, GetParam().number);
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertMeasurementErrorTest,
    testing::Values(
        ErrorCase{"Empty", 0, "", "'' is not a valid floating point value"},
        ErrorCase{"LonePoint", 0, ".", "'.' is not a valid floating point value"},
        ErrorCase{"TwoPoints", 0, "1.2.3", "'1.2.3' is not a valid floating point value"},
        ErrorCase{"Letters", 5, "abc", "'abc' is not a valid floating point value"},
        ErrorCase{"Chinese", 5, "一", "'一' is not a valid floating point value"},
        ErrorCase{"BeyondTheRange", 0, "1E5000", "'1E5000' is not a valid floating point value"},
        ErrorCase{"ProductOverflows", 10, "1E4931", "Floating point overflow"}),
    caseName<ErrorCase>);

// 601 pasted characters are quoted as their first 30 and last 30 with "..." between, while 64
// characters are quoted whole. For 70 Chinese characters, the kept 60 are counted as characters:
// each is three bytes in UTF-8, so the message grows by 60 × 3 bytes.
TEST(ConvertMeasurementErrorTest, LongTextIsShortenedInTheMessage) {
    const std::string pasted = std::string(300, '1') + "x" + std::string(300, '2');
    const ConversionResult result = ConvertMeasurement(0, pasted);
    EXPECT_EQ(result.error, "'" + std::string(30, '1') + "..." + std::string(30, '2') +
                                "' is not a valid floating point value");
    // Characters, not bytes: a Chinese character is never cut in half.
    std::string chinese;
    for (int k = 0; k < 70; ++k)
        chinese += "中";
    EXPECT_EQ(Messages::NotAValidNumber(chinese).size(),
              std::string("'...' is not a valid floating point value").size() + 60 * 3);
    EXPECT_EQ(Messages::NotAValidNumber(std::string(64, '7')),
              "'" + std::string(64, '7') + "' is not a valid floating point value");
}

struct KeyCase {
    const char* name;
    char16_t key;
    bool passes;
};

class NumberKeyFilterTest : public testing::TestWithParam<KeyCase> {};

// The filter takes one UTF-16 unit. Only ASCII digits, the point and Backspace pass; Enter, the
// exponent letter, signs, blanks and the full-width digit are rejected.
TEST_P(NumberKeyFilterTest, LetsDigitsPointAndBackspacePass) {
    EXPECT_EQ(PassesNumberKey(GetParam().key), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberKeyFilterTest,
    testing::Values(KeyCase{"Zero", u'0', true}, KeyCase{"Nine", u'9', true},
                    KeyCase{"Point", u'.', true}, KeyCase{"Backspace", u'\b', true},
                    KeyCase{"Letter", u'a', false}, KeyCase{"Exponent", u'E', false},
                    KeyCase{"Minus", u'-', false}, KeyCase{"Plus", u'+', false},
                    KeyCase{"Comma", u',', false}, KeyCase{"Blank", u' ', false},
                    KeyCase{"Enter", u'\r', false}, KeyCase{"FullWidthDigit", u'１', false},
                    KeyCase{"Chinese", u'中', false}),
    caseName<KeyCase>);

} // namespace
