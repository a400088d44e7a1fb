// The one number reader: the engine's literal reader, with blanks around.
#include "NumberReading.h"
#include "NumberLiteral.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Googletest appends the returned name to each instantiated test's name, so names in one suite
// must be unique and contain only letters, digits and underscores.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Both suites share this case type: a name for the test output and the text handed to the reader.
struct LiteralCase {
    const char* name;
    const char* text;
};

class ReadNumberTest : public testing::TestWithParam<LiteralCase> {};

// A number text gives the value the expression engine gives the same literal.
TEST_P(ReadNumberTest, GivesTheEnginesValue) {
    const std::string text = GetParam().text;
    // Two spaces in front and a tab behind check that blanks around the number are skipped, while
    // the engine is given the bare literal.
    const std::optional<long double> value = qhsheet::ReadNumber("  " + text + "\t");
    ASSERT_TRUE(value.has_value());
    // The values are compared exactly, so even the nineteen- and twenty-five-digit texts must
    // round to the same long double in both readers.
    EXPECT_EQ(*value, qhengine::numberliteral::NumberValue(text, true, "."));
}

// 1E-5000 lies below the long double range and still counts as a number, whereas 1E5000 beyond it
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Literals, ReadNumberTest,
    testing::Values(LiteralCase{"Short", "6.80"}, LiteralCase{"TrailingPoint", "5."},
                    LiteralCase{"LeadingPoint", "-.5"}, LiteralCase{"Exponent", "+2.5e-3"},
                    LiteralCase{"NineteenDigits", "1234567890.123456789"},
                    LiteralCase{"TwentyFiveDigits", "0.1234567890123456789012345"},
                    LiteralCase{"BelowTheRange", "1E-5000"}),
    caseName<LiteralCase>);

class ReadNumberRefusalTest : public testing::TestWithParam<LiteralCase> {};

// The expression's other readings of a literal are no number here.
TEST_P(ReadNumberRefusalTest, IsNoNumber) {
    // Here the text is passed without added blanks.
    EXPECT_FALSE(qhsheet::ReadNumber(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberRefusalTest,
                         testing::Values(LiteralCase{"Pi", "PI"}, LiteralCase{"MinusPi", "-PI"},
                                         LiteralCase{"PointWithoutDigits", "."},
                                         LiteralCase{"ExponentAlone", "E5"},
                                         LiteralCase{"Empty", ""},
                                         LiteralCase{"BeyondTheRange", "1E5000"}),
                         caseName<LiteralCase>);

} // namespace
