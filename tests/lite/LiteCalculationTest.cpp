// The lite edition's calculation of one input line: preparation, result text
// and history line.
#include "LiteCalculation.h"
#include "MDParser10.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// One row of the calculation test: the input as typed, the number of decimals, the two text
// options, and the expected outcome, result field text and history line.
struct CalculationCase {
    const char* name;
    const char* input;
    int decimals;
    LiteTextOptions options;
    LiteOutcome outcome;
    const char* result;  // the result field's text
    const char* history; // the history line; empty unless calculated
};

// The options are set by position; the rows that use kCommas and kSpaced show that the first flag
// filters commas and the second keeps blanks around the history line's equals sign.
const LiteTextOptions kPlain{false, false};
const LiteTextOptions kCommas{true, false};
const LiteTextOptions kSpaced{false, true};

// The rows cover these cases. Equals signs are removed wherever they stand. A leading minus
// calculates as 0 minus the value. Only the first leading '*' or '+' is dropped. Commas are
// filtered only with the option, and never full-width ones. An apostrophe makes the line invalid.
// '%' divides by 100. A parser domain error such as 1/0 still counts as Calculated with 0. Halves
// round away from zero. A line of only blanks or equals signs is Empty, with a blank result. Every
// Invalid row shows "0" and no history line.
const CalculationCase kCalculationCases[] = {
    {"EqualsSignRemoved", "1+2=", 2, kPlain, LiteOutcome::Calculated, "3.00", "1+2=3.00"},
    {"KeepSpaceAroundEquals", "1+2=", 2, kSpaced, LiteOutcome::Calculated, "3.00", "1+2 = 3.00"},
    {"LeadingMinusGetsZero", "-5+2", 2, kPlain, LiteOutcome::Calculated, "-3.00", "-5+2=-3.00"},
    {"LeadingStarDropped", "*3", 2, kPlain, LiteOutcome::Calculated, "3.00", "*3=3.00"},
    {"OnlyFirstPlusDropped", "++3", 2, kPlain, LiteOutcome::Calculated, "3.00", "++3=3.00"},
    {"CommaFiltered", "1,000+1", 0, kCommas, LiteOutcome::Calculated, "1001", "1,000+1=1001"},
    {"FullWidthCommaNeverFiltered", "1，000+1", 0, kCommas, LiteOutcome::Invalid, "0", ""},
    {"PercentSign", "50%", 2, kPlain, LiteOutcome::Calculated, "0.50", "50%=0.50"},
    {"FullWidthPercentSign", "50％", 2, kPlain, LiteOutcome::Calculated, "0.50", "50％=0.50"},
    {"PiInLowerCase", "2*pi", 2, kPlain, LiteOutcome::Calculated, "6.28", "2*pi=6.28"},
    {"HistoryKeepsInnerBlanksNotOuterOnes", "  1 + 2  ", 1, kPlain, LiteOutcome::Calculated, "3.0",
     "1 + 2=3.0"},
    {"EqualsSignsInsideRemoved", "1=+=2", 0, kPlain, LiteOutcome::Calculated, "3", "1+2=3"},
    {"DomainErrorCountsAsValid", "1/0", 2, kPlain, LiteOutcome::Calculated, "0.00", "1/0=0.00"},
    {"HalfRoundsAwayFromZero", "-2.5", 0, kPlain, LiteOutcome::Calculated, "-3", "-2.5=-3"},
    {"BlanksOnlyDoNothing", " \t  ", 2, kPlain, LiteOutcome::Empty, "", ""},
    {"EqualsSignsOnlyDoNothing", "===", 2, kPlain, LiteOutcome::Empty, "", ""},
    {"BlanksBetweenEqualsSignsDoNothing", "= == ", 2, kPlain, LiteOutcome::Empty, "", ""},
    {"Invalid", "1+(", 2, kPlain, LiteOutcome::Invalid, "0", ""},
    {"NoCommentCutAtApostrophe", "1+2'three", 2, kPlain, LiteOutcome::Invalid, "0", ""},
    {"SquareBracketsAsRound", "[1+2]*{3}", 0, kPlain, LiteOutcome::Calculated, "9", "[1+2]*{3}=9"},
};

// Ties and wide values: the decimals are rounded from the 15-digit decimal value,
// never from its 64-bit neighbour (0.285 is stored as 0.28499999999999998).
const CalculationCase kRoundingCases[] = {
    {"TieStoredBelow0_285", "0.285", 2, kPlain, LiteOutcome::Calculated, "0.29", "0.285=0.29"},
    {"TieStoredBelow1_005", "1.005", 2, kPlain, LiteOutcome::Calculated, "1.01", "1.005=1.01"},
    {"TieStoredBelow36_355", "36.355", 2, kPlain, LiteOutcome::Calculated, "36.36", "36.355=36.36"},
    {"NegativeTieAwayFromZero", "-0.285", 2, kPlain, LiteOutcome::Calculated, "-0.29",
     "-0.285=-0.29"},
    {"TieStoredBelow0_045", "0.045", 2, kPlain, LiteOutcome::Calculated, "0.05", "0.045=0.05"},
    {"TieStoredBelowWithThreeDecimals", "1.0005", 3, kPlain, LiteOutcome::Calculated, "1.001",
     "1.0005=1.001"},
    {"TieStoredAbove8_345", "8.345", 2, kPlain, LiteOutcome::Calculated, "8.35", "8.345=8.35"},
    {"TieOfAProduct", "0.57*0.5", 2, kPlain, LiteOutcome::Calculated, "0.29", "0.57*0.5=0.29"},
    {"TieOfADifference", "0.3-0.015", 2, kPlain, LiteOutcome::Calculated, "0.29", "0.3-0.015=0.29"},
    {"SixteenthDigitCarriesThroughNines", "99999999999999.95", 2, kPlain, LiteOutcome::Calculated,
     "100000000000000.00", "99999999999999.95=100000000000000.00"},
    {"ZerosBeyondTheFifteenthDigit", "-161293300432.402", 5, kPlain, LiteOutcome::Calculated,
     "-161293300432.40200", "-161293300432.402=-161293300432.40200"},
    {"WideValueKeepsItsFifteenDigits", "123456789.123456789", 8, kPlain, LiteOutcome::Calculated,
     "123456789.12345700", "123456789.123456789=123456789.12345700"},
    {"ExponentFormShowsZerosBeyondTheFifteenthDigit", "12345678901234567890", 2, kPlain,
     LiteOutcome::Calculated, "1.23456789012346000E+19",
     "12345678901234567890=1.23456789012346000E+19"},
    {"SmallValueRoundedAtTheEighthDecimal", "0.0000123456789012345678", 8, kPlain,
     LiteOutcome::Calculated, "0.00001235", "0.0000123456789012345678=0.00001235"},
};

class LiteCalculationTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(LiteCalculationTest, OutcomeResultAndHistoryLine) {
    const CalculationCase& c = GetParam();
    // A fresh parser for each row, so no state from one case can reach the next.
    TMDParser parser;
    const LiteCalculation outcome =
        CalculateLite(parser, QString::fromUtf8(c.input), c.decimals, c.options);
    EXPECT_EQ(outcome.outcome, c.outcome);
    EXPECT_EQ(outcome.resultText, QString::fromUtf8(c.result));
    EXPECT_EQ(outcome.historyLine, QString::fromUtf8(c.history));
    // Only a Calculated outcome carries a value and a history line, so the round-trip checks below
    // are skipped for Empty and Invalid rows.
    if (outcome.outcome != LiteOutcome::Calculated)
        return;
    // The value shows again as the result text, and the history line gives
    // back the typed expression (a double-click on it fills the input line).
    EXPECT_EQ(LiteResultText(outcome.value, c.decimals), outcome.resultText);
    // The check holds whichever option formed the line: with kSpaced the history line "1+2 = 3.00"
    // must still give back the same expression as the raw input "1+2=".
    EXPECT_EQ(ExpressionOfHistoryLine(outcome.historyLine), TypedExpression(c.input));
}

// Both tables share the one test body. Their rows are named by `name`, so names need only be
// distinct within each table.
INSTANTIATE_TEST_SUITE_P(Lines, LiteCalculationTest, ::testing::ValuesIn(kCalculationCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Rounding, LiteCalculationTest, ::testing::ValuesIn(kRoundingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the preparation test: the typed text, whether commas are filtered, and the exact text
// handed to the parser.
struct PreparationCase {
    const char* name;
    const char* typed;
    bool filtrateComma;
    const char* prepared;
};

// The rows fix the order of the preparation steps. Commas are removed before constants are
// substituted, so "P,I" becomes the pi constant, and the substitution ignores case. Constant names
// are replaced even inside longer words, while the letters around them stay. Blanks are removed. A
// leading '/' is dropped. A leading minus gets a 0 even across blanks. '%' becomes "/100".
const PreparationCase kPreparationCases[] = {
    {"CommaStaysWithoutFilter", "1,000+1", false, "1,000+1"},
    {"AsciiCommaRemoved", "1,000+1", true, "1000+1"},
    {"FullWidthCommaStays", "1，000", true, "1，000"},
    {"BlanksRemoved", "1 + 2", false, "1+2"},
    {"SlashDropped", "/5", false, "5"},
    {"MinusBeforeBlanksCounts", "- 5", false, "0-5"},
    {"ConstantsInsideNames", "spin*le", false, "s3.14159265358979324n*2.71828182845904523"},
    {"CommaRemovedBeforeSubstitution", "P,I", true, "3.14159265358979324"},
    {"PercentBecomesDivision", "200+10%", false, "200+10/100"},
};

class LitePreparationTest : public ::testing::TestWithParam<PreparationCase> {};

TEST_P(LitePreparationTest, TextHandedToTheParser) {
    const PreparationCase& c = GetParam();
    EXPECT_EQ(PrepareLiteExpression(QString::fromUtf8(c.typed), c.filtrateComma),
              QString::fromUtf8(c.prepared));
}

INSTANTIATE_TEST_SUITE_P(Texts, LitePreparationTest, ::testing::ValuesIn(kPreparationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionOfHistoryLine, LineWithoutEqualsSignIsTakenWhole) {
    // A line without an equals sign is taken whole, with its outer blanks trimmed; an empty line
    // gives an empty expression.
    EXPECT_EQ(ExpressionOfHistoryLine(QStringLiteral(" 1+2 ")), "1+2");
    EXPECT_EQ(ExpressionOfHistoryLine(QString()), "");
}

TEST(LiteResultText, RoundsToFifteenSignificantDigitsBeforeFormatting) {
    // The double 0.1+0.2 is 0.30000000000000004, which rounds to 0.3 at 15 significant digits, so
    // 8 decimals show "0.30000000" rather than carrying the binary error.
    EXPECT_EQ(LiteResultText(0.1 + 0.2, 8), "0.30000000");
    EXPECT_EQ(LiteResultText(1.0 / 3.0, 8), "0.33333333");
    EXPECT_EQ(LiteResultText(2.0 / 3.0, 8), "0.66666667");
    // -0.004 rounded to 2 decimals shows "0.00" with no minus sign.
    EXPECT_EQ(LiteResultText(-0.004, 2), "0.00");
    // 16 significant digits: the sixteenth is rounded away before the 8 decimals.
    EXPECT_EQ(LiteResultText(12345678.12345678, 8), "12345678.12345680");
}

} // namespace
