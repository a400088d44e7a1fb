// The sheet routines: gathering, normalisation, validity and the result format.
#include "SheetCalculation.h"
#include "MDParser10.h"
#include "Operations.h"
#include "ResultFormat.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Names parameterised rows after the name field of their case.
struct RowName {
    // gtest needs each parameterised test name to be a unique identifier-like string; this returns
    // the row's name field.
    template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
};

// Sheet lines and the one expression text that gathering them must give.
struct GatherCase {
    const char* name;
    QStringList lines;
    QString expression;
};

// Found by gtest through argument lookup, so a failing row prints its name instead of the raw
// bytes of its QStringList.
void PrintTo(const GatherCase& c, std::ostream* os) {
    *os << c.name;
}

class Gathers : public ::testing::TestWithParam<GatherCase> {};

TEST_P(Gathers, TheExpressionText) {
    // The results are compared as std::string so that a failure prints readable text.
    EXPECT_EQ(GatherSheetExpression(GetParam().lines).toStdString(),
              GetParam().expression.toStdString());
}

// The same lines as one text, with each kind of line break.
TEST_P(Gathers, TheExpressionTextFromTheWholeText) {
    // The lines are joined with CRLF, LF, CR and U+2029 in turn; GatherSheetText must split on
    // each and give the same expression as the line list.
    for (const QString& lineBreak : {QStringLiteral("\r\n"), QStringLiteral("\n"),
                                     QStringLiteral("\r"), QString(QChar(0x2029))})
        EXPECT_EQ(GatherSheetText(GetParam().lines.join(lineBreak)).toStdString(),
                  GetParam().expression.toStdString());
}

// The rows pin the gathering rules. Each line is cut at its first apostrophe, and lines are joined
// with no separator ("1+2", "3" gives "1+23"). A minus that leads the sheet gets a 0 in front,
// even after comment or empty lines, but not behind an indent. A leading +, * or / is dropped.
// Blanks go but tabs stay. PI and LE are replaced in any case, even inside words or split by a
// blank. ASCII and full-width percent signs become /100.
INSTANTIATE_TEST_SUITE_P(
    Sheets, Gathers,
    ::testing::Values(GatherCase{"CommentsCutAtFirstApostrophe",
                                 {"1390     'CPU ", "+1090    '主板", "+1180    '显卡"},
                                 "1390+1090+1180"},
                      GatherCase{"LinesJoinDirectly", {"1+2", "3"}, "1+23"},
                      GatherCase{"LeadingMinusGetsZero", {"-5+3"}, "0-5+3"},
                      GatherCase{"DoubleMinus", {"--5"}, "0--5"},
                      GatherCase{"LeadingPlusDropped", {"+5"}, "5"},
                      GatherCase{"LeadingStarDropped", {"*5"}, "5"},
                      GatherCase{"LeadingSlashDropped", {"/5"}, "5"},
                      GatherCase{"CommentLineDoesNotHideSign", {"'heading", "", "-2"}, "0-2"},
                      GatherCase{"IndentHidesSign", {"  -2"}, "-2"},
                      GatherCase{"BlanksAndTabs", {" 1 +\t2 "}, "1+\t2"},
                      GatherCase{
                          "PiAnyCase", {"2*pI+Pi"}, "2*3.14159265358979324+3.14159265358979324"},
                      GatherCase{"PiWithBlank", {"P I"}, "3.14159265358979324"},
                      GatherCase{"LeInsideWord", {"table"}, "tab2.71828182845904523"},
                      GatherCase{"PercentSigns", {"200+10%", "+50％"}, "200+10/100+50/100"},
                      GatherCase{"ModWithoutBlanks", {"+(3 mod 2)"}, "(3mod2)"},
                      GatherCase{"ApostropheCutsItsLineOnly", {"1'+2", "+3"}, "1+3"},
                      GatherCase{"OnlyComments", {"'a", "'b"}, ""},
                      GatherCase{"LongRunsOfDigitsAndOperators",
                                 {"12345678.9+(1234567*2)'comment text", "+1000000000/3"},
                                 "12345678.9+(1234567*2)+1000000000/3"},
                      GatherCase{"SubstitutionsAfterLongRuns",
                                 {"1234567890123*PI+9876543210/100%", "+12345678 LE"},
                                 "1234567890123*3.14159265358979324+9876543210/100/100+"
                                 "123456782.71828182845904523"},
                      GatherCase{"ControlsTrimmedAtEnds",
                                 {"\x01"
                                  "5\x02"},
                                 "5"}),
    RowName());

// The position counts UTF-16 units from 1, and -1 means not found; in "主板'x" each Chinese
// character is one unit, so the apostrophe is at 3. The match is case-sensitive, so "BB" is not
// found in "aAbB".
TEST(SubStrPosition, CountsUtf16UnitsFromOne) {
    EXPECT_EQ(SubStrPosition(QStringLiteral("12'3"), QStringLiteral("'")), 3);
    EXPECT_EQ(SubStrPosition(QStringLiteral("主板'x"), QStringLiteral("'")), 3);
    EXPECT_EQ(SubStrPosition(QStringLiteral("abc"), QStringLiteral("'")), -1);
    EXPECT_EQ(SubStrPosition(QStringLiteral("ab"), QStringLiteral("abc")), -1);
    EXPECT_EQ(SubStrPosition(QStringLiteral("aAbB"), QStringLiteral("bB")), 3);
    EXPECT_EQ(SubStrPosition(QStringLiteral("aAbB"), QStringLiteral("BB")), -1);
}

TEST(SplitIntoLines, EveryKindOfLineBreak) {
    // CRLF must count as one break; counted as two it would add an empty line between "1" and "2".
    EXPECT_EQ(SplitIntoLines(QStringLiteral("1\r\n2\r3\n4") + QChar(0x2029) + "5"),
              (QStringList{"1", "2", "3", "4", "5"}));
}

// A value, the decimals to show and the exact text FormatResult must give.
struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

// Prints the value and decimals of a failing row, since the name alone does not show the input.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " with " << c.decimals;
}

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, FixedNotation) {
    EXPECT_EQ(FormatResult(GetParam().value, GetParam().decimals).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Results, Formats,
    ::testing::Values(FormatCase{"SheetTotal", 6318, 2, "6318.00"},
                      FormatCase{"DemoTotal", 12, 2, "12.00"},
                      FormatCase{"HalfAwayFromZero", 2.5, 0, "3"},
                      FormatCase{"NegativeHalfAwayFromZero", -2.5, 0, "-3"},
                      FormatCase{"ExactTieAwayFromZero", 0.125, 2, "0.13"},
                      FormatCase{"TinyNegativeIsUnsignedZero", -0.004, 2, "0.00"},
                      FormatCase{"TrailingZeroKept", 0.5, 2, "0.50"},
                      FormatCase{"ZeroWithoutDecimals", 0, 0, "0"},
                      FormatCase{"NegativeZeroIsUnsigned", -0.0, 3, "0.000"},
                      FormatCase{"CarryAddsDigit", 9.996, 2, "10.00"},
                      FormatCase{"Tie9_995StoredBelow", 9.995, 2, "9.99"},
                      FormatCase{"CarryToThousand", 999.9996, 3, "1000.000"},
                      FormatCase{"Tie1_005StoredBelow", 1.005, 2, "1.00"},
                      FormatCase{"TenthPlusTwoTenths", 0.1 + 0.2, 8, "0.30000000"},
                      FormatCase{"TwoPiFourDecimals", 6.283185307179586, 4, "6.2832"},
                      FormatCase{"PadsOneDecimal", 200.1, 2, "200.10"},
                      FormatCase{"EighteenDigitsStayFixed", 123456789012345678.0, 2,
                                 "123456789012345680.00"},
                      FormatCase{"TinyPositiveIsZero", 1e-300, 8, "0.00000000"},
                      FormatCase{"NegativeOneDecimal", -1234.5678, 1, "-1234.6"},
                      FormatCase{"ExponentFormFrom1E18", 1e18, 0, "1.00000000000000000E+18"},
                      FormatCase{"ExponentFormWithFraction", 1.5e20, 2, "1.50000000000000000E+20"},
                      FormatCase{"NegativeExponentForm", -2.75e300, 2, "-2.75000000000000000E+300"},
                      FormatCase{"Infinity", HUGE_VAL, 2, "INF"},
                      FormatCase{"NegativeInfinity", -HUGE_VAL, 2, "-INF"},
                      FormatCase{"NotANumber", NAN, 2, "NAN"}),
    RowName());

// German uses a comma as its decimal separator, so "1234.50" shows that neither the C locale nor
// Qt's default locale reaches the formatting. Both are restored at the end.
TEST(ResultFormat, IgnoresTheProcessLocale) {
    // The name is copied at once, because the C standard lets the next setlocale call overwrite
    // the string it returned.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // This fails the test when the German locale is not installed, before anything has been
    // changed.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FormatResult(1234.5, 2).toStdString(), "1234.50");
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, previous.c_str());
}

// A sheet, the decimals to show, whether the sheet must count as valid, and the result field's
// text.
struct SheetCase {
    const char* name;
    QStringList lines;
    int decimals;
    bool valid;
    const char* text;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class Calculates : public ::testing::TestWithParam<SheetCase> {};

TEST_P(Calculates, TheResultField) {
    // Each row runs twice on the same parser, as a line list and as one LF-joined text, and both
    // runs must agree.
    TMDParser parser;
    const SheetResult r = CalculateSheet(parser, GetParam().lines, GetParam().decimals);
    EXPECT_EQ(r.valid, GetParam().valid);
    EXPECT_EQ(r.text.toStdString(), GetParam().text);
    const SheetResult t =
        CalculateSheetText(parser, GetParam().lines.join(u'\n'), GetParam().decimals);
    EXPECT_EQ(t.valid, GetParam().valid);
    EXPECT_EQ(t.text.toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, Calculates,
    ::testing::Values(SheetCase{"Parts",
                                {"1390     'CPU ", "+1090    '主板", "+1180    '显卡", "+615 'a",
                                 "+510", "+1080", "+133", "+260", "+30", "+30"},
                                2,
                                true,
                                "6318.00"},
                      SheetCase{"Demo", {"1+2*3-6+2^3+9/3"}, 2, true, "12.00"},
                      SheetCase{"NegativeStart", {"-5+3"}, 2, true, "-2.00"},
                      SheetCase{"PlusFive", {"+5"}, 0, true, "5"},
                      SheetCase{"StarFive", {"*5"}, 0, true, "5"},
                      SheetCase{"HalfPercent", {"+50％"}, 1, true, "0.5"},
                      SheetCase{"JoinedLines", {"1+2", "3"}, 0, true, "24"},
                      SheetCase{"PercentOwnNumber", {"200+10%"}, 1, true, "200.1"},
                      SheetCase{"TwoPi", {"2PI"}, 8, true, "23.14159265"},
                      SheetCase{"TwoTimesPi", {"2*PI"}, 4, true, "6.2832"},
                      SheetCase{"Brackets", {"[1+2]*{3}"}, 0, true, "9"},
                      SheetCase{"ModWord", {"7", "+(3 mod 2)"}, 0, true, "8"},
                      SheetCase{"CommentsOnly", {"'nothing", ""}, 2, true, "0.00"},
                      SheetCase{"Empty", {}, 2, true, "0.00"},
                      SheetCase{"DomainError", {"1/0"}, 2, true, "0.00"},
                      SheetCase{"Fault", {"arcsin(2)"}, 2, false, "0"},
                      SheetCase{"Table", {"table"}, 2, false, "0"},
                      SheetCase{"Unbalanced", {"(1+2"}, 2, false, "0"},
                      SheetCase{"TabInside", {"1+\t2"}, 2, false, "0"},
                      SheetCase{"BeyondDouble", {"1E400"}, 2, true, "INF"},
                      SheetCase{"LowerCaseFunctions", {"sqrt(16)+max(1,2)"}, 0, true, "6"}),
    RowName());

// Calculate checks the sheet by one run and takes its value from a second one;
// a random draw in the sheet shows that both run.
TEST(CalculateSheet, ChecksByOneRunAndTakesTheValueOfASecond) {
    namespace ops = qhengine::operations;
    // Reseeding with 0 replays the same sequence, so the first three draws are known before the
    // sheet runs.
    ops::SetRandomSeed(0);
    const long double first = ops::NextRandom(), second = ops::NextRandom();
    const long double third = ops::NextRandom();
    // If the first two draws were equal, the test could not tell which run the value came from.
    ASSERT_NE(first, second);
    ops::SetRandomSeed(0);
    TMDParser parser;
    // The expected value is the second draw: the checking run takes the first draw.
    const SheetResult r = CalculateSheet(parser, {"random(0)*1000"}, 8);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.text.toStdString(), FormatResult(double(second * 1000), 8).toStdString());
    // The sheet must use exactly two draws, so the next draw is the third.
    EXPECT_EQ(ops::NextRandom(), third);
}

// Surrounding blanks, tabs and newlines are stripped, and square and curly brackets are accepted
// as brackets. A blank inside ("1 + 2") makes the expression invalid, so it evaluates to 0; an
// overflowing exp(100000) also gives 0.
TEST(IsValidExpression, NormalisesBeforeCompiling) {
    TMDParser parser;
    EXPECT_TRUE(IsValidExpression(parser, QStringLiteral(" \t[SIN(0)]+{2}\n")));
    EXPECT_EQ(EvaluateExpression(parser, QStringLiteral("{2}*[3]")), 6);
    EXPECT_FALSE(IsValidExpression(parser, QStringLiteral("1 + 2")));
    EXPECT_EQ(EvaluateExpression(parser, QStringLiteral("1 + 2")), 0);
    EXPECT_EQ(EvaluateExpression(parser, QStringLiteral("exp(100000)")), 0);
}

} // namespace
