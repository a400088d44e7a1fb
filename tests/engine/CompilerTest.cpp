// Acceptance, precedence, operation order and error messages of the compiler.
#include "EngineTestSupport.h"
#include "ShapeFilter.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// One expression that must compile and evaluate, with its expected value and the kinds of its
// operations as KindsText prints them, comma-separated in the order they run.
struct ValueCase {
    const char* expression;
    long double value;
    const char* ops; // operation kinds in evaluation order
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.expression;
}

class CompilesTo : public ::testing::TestWithParam<ValueCase> {};

// The tolerance is relative with a floor of 1: for 100002 it is about 1e-10, and near 0 it is
// 1e-15 absolute, so exact zeros such as X^4 still have to come out as 0.
TEST_P(CompilesTo, ValueAndOperationOrder) {
    const ValueCase& c = GetParam();
    const Outcome out = Evaluate(c.expression);
    ASSERT_EQ(out.kind, Outcome::Value)
        << c.expression << ": " << out.errorClass << " " << out.message;
    EXPECT_FALSE(out.calcError);
    EXPECT_NEAR(double(out.value), double(c.value),
                1e-15 * std::max(1.0, std::abs(double(c.value))))
        << c.expression;
    EXPECT_EQ(KindsText(out.ops), c.ops) << c.expression;
}

// The worked values fix the binding. 2*7MOD4 is 2*(7 MOD 4) = 6, not (2*7) MOD 4 = 2; 2*7DIV2 is
// 2*(7 DIV 2) = 6, not 14 DIV 2 = 7; and -2^2 is -4, so the sign applies after the power.
// Variables read as 0 here, so X^Y is 0^0 = 1 and SIN(X)^2 is 0.
INSTANTIATE_TEST_SUITE_P(
    Precedence, CompilesTo,
    ::testing::Values(
        ValueCase{"1+2*3-6+2^3+9/3", 12, "5,12,6,4,3,3,3"}, ValueCase{"-5+3", -2, "3"},
        ValueCase{"-2*3", -6, "5"}, ValueCase{"2*-3", -6, "5"}, ValueCase{"2--3", 5, "4"},
        ValueCase{"-2^2", -4, "11,2"}, ValueCase{"2^-1", 0.5, "9"},
        ValueCase{"(2^3)^2", 64, "12,11"}, ValueCase{"2^(3^2)", 512, "11,10"},
        ValueCase{"8/2/2", 2, "6,6"}, ValueCase{"8/2*4", 16, "6,5"},
        ValueCase{"8DIV2DIV2", 2, "8,8"}, ValueCase{"8MOD5DIV2", 1, "7,8"},
        ValueCase{"8DIV5MOD2", 1, "8,7"}, ValueCase{"2*7MOD4", 6, "7,5"},
        ValueCase{"2*7DIV2", 6, "8,5"}, ValueCase{"7MOD4*2", 6, "7,5"},
        ValueCase{"8-2-1", 5, "4,4"}, ValueCase{"1+2+3", 6, "3,3"}, ValueCase{"(-1)-2", -3, "4"},
        ValueCase{"0-1-2", -3, "4,4"}, ValueCase{" 1+2 ", 3, "3"}, ValueCase{"((2))", 2, "0"},
        ValueCase{"1E5+2", 100002, "3"}, ValueCase{"1e5+2", 100002, "3"},
        ValueCase{"MAX(MIN(1,2),3)", 3, "15,15"}, ValueCase{"max(min(1,2),3)", 3, "15,15"},
        ValueCase{"SIN(X)^2", 0, "14,11"}, ValueCase{"X^0", 1, "9"}, ValueCase{"X^4", 0, "13"},
        ValueCase{"X^Y", 1, "10"}, ValueCase{"2*PI", 6.283185307179586476925L, "5"},
        ValueCase{"(1)+(2)", 3, "3"}, ValueCase{"-(1+2)", -3, "3,2"}, ValueCase{"5.", 5, "0"},
        ValueCase{".5", 0.5, "0"}),
    ExpressionName());

// E+2 gets the same kinds text as a lone literal, so it is not compiled as an addition. 1E-5000
// underflows quietly to 0, while 1E5000 in OtherErrors is an EOverflow error.
INSTANTIATE_TEST_SUITE_P(LiteralsAndVariables, CompilesTo,
                         ::testing::Values(ValueCase{"E+2", 0, "0"}, ValueCase{"E5", 0, "0"},
                                           ValueCase{".", 0, "0"}, ValueCase{"E", 0, "0"},
                                           ValueCase{"PI", 3.14159265358979323851L, "0"},
                                           ValueCase{"-PI", -3.14159265358979323851L, "0"},
                                           ValueCase{"1E-5000", 0, "0"}, ValueCase{"x", 0, "0"}),
                         ExpressionName());

TEST(Compiler, PiIsTheExtendedConstant) {
    // The comparison is exact equality, so the value must match this 64-bit-mantissa literal in
    // every bit; a pi computed or stored as a double would fail.
    const Outcome out = Evaluate("PI");
    EXPECT_EQ(out.value, 0xC.90FDAA22168C235p-2L);
}

struct ErrorCase {
    const char* expression;
    const char* errorClass;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.expression;
}

class FailsWith : public ::testing::TestWithParam<ErrorCase> {};

// Only the outcome kind, the error class name and the exact message are compared; the message must
// match character for character, including its \r separators.
TEST_P(FailsWith, ClassAndMessage) {
    const ErrorCase& c = GetParam();
    const Outcome out = Evaluate(c.expression);
    ASSERT_NE(out.kind, Outcome::Value) << c.expression;
    EXPECT_EQ(out.errorClass, c.errorClass) << c.expression;
    EXPECT_EQ(out.message, c.message) << c.expression;
}

// Some neighbours of passing cases fail here: -5+3 compiles but -1-2 does not, 2--3 compiles but
// 2--X does not, and 2^3^2 needs brackets, as (2^3)^2 and 2^(3^2) show. Implicit products such as
// 2(3), 2PI and 2X are refused, and an empty or all-blank line is a syntax error too.
INSTANTIATE_TEST_SUITE_P(
    SyntaxErrors, FailsWith,
    ::testing::Values(ErrorCase{"-1-2", "ESyntaxError", "Error parsing expression:\r1-2\r "},
                      ErrorCase{"-X-1", "ESyntaxError", "Error parsing expression:\rX-1\r "},
                      ErrorCase{"--3", "ESyntaxError", "Error parsing expression:\r-3\r "},
                      ErrorCase{"2*-X", "ESyntaxError", "Error parsing expression:\r2\r-X"},
                      ErrorCase{"2--X", "ESyntaxError", "Error parsing expression:\r2-\rX"},
                      ErrorCase{"2^-X", "ESyntaxError", "Error parsing expression:\r2\r-X"},
                      ErrorCase{"2^3^2", "ESyntaxError", "Error parsing expression:\r2^3\r2"},
                      ErrorCase{"2(3)", "ESyntaxError", "Error parsing expression:\r2(3)"},
                      ErrorCase{"2PI", "ESyntaxError", "Error parsing expression:\r2PI"},
                      ErrorCase{"2X", "ESyntaxError", "Error parsing expression:\r2X"},
                      ErrorCase{"3%", "ESyntaxError", "Error parsing expression:\r3%"},
                      ErrorCase{")1+2(", "ESyntaxError", "Error parsing expression:\r)1\r2("},
                      ErrorCase{"1+", "ESyntaxError", "Error parsing expression:\r1+"},
                      ErrorCase{"ARG(1)", "ESyntaxError", "Error parsing expression:\rARG(1)"},
                      ErrorCase{"SIN(1,2)", "ESyntaxError", "Error parsing expression:\r1,2\r "},
                      ErrorCase{"8DIV", "ESyntaxError", "Error parsing expression:\r8\r"},
                      ErrorCase{"-", "ESyntaxError", "Error parsing expression:\r\r "},
                      ErrorCase{"   ", "ESyntaxError", "Error parsing expression:\r"},
                      ErrorCase{"FOO(1)", "ESyntaxError", "Error parsing expression:\rFOO(1)"},
                      ErrorCase{"1E", "ESyntaxError", "Error parsing expression:\r1E"}),
    ExpressionName());

// "1 + 2" is refused for its blanks, while " 1+2 " in Precedence compiles, so only blanks between
// tokens count. A bracket that is never closed has its own class, and 1E5000 overflows whether it
// stands alone or inside brackets.
INSTANTIATE_TEST_SUITE_P(
    OtherErrors, FailsWith,
    ::testing::Values(ErrorCase{"1 + 2", "EExpressionHasBlanks", "Expression has blanks"},
                      ErrorCase{"(1+2", "EMissMatchingBracket", "Missing brackets in expression"},
                      ErrorCase{"1E5000", "EOverflow", "Floating point overflow"},
                      ErrorCase{"2^1E30", "EInvalidOp", "Invalid floating point operation"},
                      ErrorCase{"X+2^-1E5000", "EInvalidOp", "Invalid floating point operation"},
                      ErrorCase{"3*(1E5000)", "EOverflow", "Floating point overflow"}),
    ExpressionName());

// chain("1", "+", 2) gives "1+1+1": the term once, then `operators` copies of op followed by the
// term, so the value 2049 below means 2049 ones.
std::string chain(const std::string& term, const std::string& op, int operators) {
    std::string s = term;
    for (int i = 0; i < operators; ++i)
        s += op + term;
    return s;
}

// nestedCalls("ABS", 2) gives "ABS(ABS(1))": `depth` openings, the literal 1, then the same number
// of closing brackets.
std::string nestedCalls(const std::string& name, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += name + "(";
    return s + "1" + std::string(std::size_t(depth), ')');
}

// The same 2048 limit holds for a flat chain of additions and for nested calls, and the error
// carries its own class and message.
TEST(CompilerLimits, NestingDepthOf2048IsTheLimit) {
    EXPECT_EQ(Evaluate(chain("1", "+", 2048)).value, 2049);
    EXPECT_EQ(Evaluate(chain("1", "+", 2049)).errorClass, "ETooManyNestings");
    EXPECT_EQ(Evaluate(nestedCalls("ABS", 2048)).kind, Outcome::Value);
    const Outcome tooDeep = Evaluate(nestedCalls("ABS", 2049));
    EXPECT_EQ(tooDeep.errorClass, "ETooManyNestings");
    EXPECT_EQ(tooDeep.message, "Expression contains too many nestings");
}

// A balanced tree of additions puts 2^k operations on level k + 1.
std::string balancedSum(int depth) {
    // Depth k gives 2^k ones and 2^k - 1 additions, so the value is 2^k: balancedSum(1) is
    // "(1)+(1)" = 2, and depth 13 gives 8192. The text has 6·2^k - 5 characters, which is 98299 at
    // depth 14.
    if (depth == 0)
        return "1";
    const std::string half = balancedSum(depth - 1);
    return "(" + half + ")+(" + half + ")";
}

// The two depths bracket the 5120 limit: 4096 operations on one level pass and 8192 fail.
TEST(CompilerLimits, MoreThan5120OperationsOnOneLevelIsTooComplex) {
    const Outcome balanced = Evaluate(balancedSum(13)); // 4096 additions on level 13
    EXPECT_EQ(balanced.kind, Outcome::Value);
    EXPECT_EQ(balanced.value, 8192);
    const Outcome tooWide = Evaluate(balancedSum(14)); // 8192 on level 14
    EXPECT_EQ(tooWide.errorClass, "EExpressionTooComplex");
    EXPECT_EQ(tooWide.message, "Expression is too complex");
}

// Each result holds only under left grouping. 1 minus 2000 ones is -1999, 7 MOD 7 is 0 and stays
// 0, and 6 minus 1000 products of 6 is 6 - 6000 = -5994. Each chain has at most 2000 operators,
// below the 2048 of the previous test.
TEST(CompilerLimits, LongLeftGroupingChainsCompile) {
    EXPECT_EQ(Evaluate(chain("1", "-", 2000)).value, -1999);
    EXPECT_EQ(Evaluate(chain("1", "/", 2000)).value, 1);
    EXPECT_EQ(Evaluate(chain("7", "MOD", 2000)).value, 0);
    EXPECT_EQ(Evaluate(chain("2*3", "-", 1000)).value, -5994);
}

// The shape filter answers the same whether it keeps its tokens' keys or reads
// them where the recogniser holds them (its depth indexes), also when those
// lack some keys that are then held apart.
struct ShapeTextCase {
    const char* name;
    const char* text;
};

class ShapeFilterKeys : public ::testing::TestWithParam<ShapeTextCase> {};

TEST_P(ShapeFilterKeys, HeldKeysGiveTheSameAnswers) {
    using qhengine::ShapeFilter;
    const std::string_view text = GetParam().text;
    const std::int32_t n = std::int32_t(text.size());
    // depth[i] is the bracket depth before character i, so depth has n + 1 entries; for "(1)" it
    // is 0, 1, 1, 0.
    std::vector<std::int32_t> depth(std::size_t(n) + 1);
    for (std::int32_t i = 0; i < n; ++i)
        depth[std::size_t(i) + 1] = depth[std::size_t(i)] + (text[std::size_t(i)] == '('   ? 1
                                                             : text[std::size_t(i)] == ')' ? -1
                                                                                           : 0);
    // For each token kind, collects the key of every token that tokenAt finds, built from the
    // depth before it and its position; each list is then sorted before its address goes into
    // held.
    std::array<std::vector<std::uint64_t>, ShapeFilter::kTokenCount> keys;
    for (std::int32_t i = 0; i < n; ++i)
        if (const int token = ShapeFilter::tokenAt(text, i, true); token >= 0)
            keys[std::size_t(token)].push_back(ShapeFilter::key(depth[std::size_t(i)], i));
    ShapeFilter::HeldKeys held{};
    // The same keys in two parts: every other one held, the rest apart.
    std::array<std::vector<std::uint64_t>, ShapeFilter::kTokenCount> even, odd;
    ShapeFilter::HeldKeys heldEven{}, heldOdd{};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::sort(keys[k].begin(), keys[k].end());
        held[k] = &keys[k];
        for (std::size_t i = 0; i < keys[k].size(); ++i)
            (i % 2 == 0 ? even : odd)[k].push_back(keys[k][i]);
        heldEven[k] = &even[k];
        heldOdd[k] = &odd[k];
    }
    // The three filters share the text, the depths and the parameters; only the source of the
    // token keys differs, so every query must agree.
    const ShapeFilter own(text, depth, 1, 2, 4, 8, true);
    const ShapeFilter reading(text, depth, 1, 2, 4, 8, true, held);
    const ShapeFilter readingParts(text, depth, 1, 2, 4, 8, true, heldEven, heldOdd);
    std::size_t rejected = 0;
    // The allowed sets cover none, each single bit, one pair and all four bits; every begin is
    // queried with every end after it, about n squared ranges per set.
    for (const qhengine::RecognizerSet allowed : {0, 1, 2, 4, 8, 3, 15})
        for (std::int32_t begin = 0; begin < n; ++begin) {
            ASSERT_EQ(own.firstForbidden(allowed, begin), reading.firstForbidden(allowed, begin));
            ASSERT_EQ(own.firstForbidden(allowed, begin),
                      readingParts.firstForbidden(allowed, begin));
            for (std::int32_t end = begin + 1; end <= n; ++end) {
                ASSERT_EQ(own.rejects(allowed, begin, end), reading.rejects(allowed, begin, end))
                    << allowed << " [" << begin << ", " << end << ")";
                ASSERT_EQ(own.rejects(allowed, begin, end),
                          readingParts.rejects(allowed, begin, end))
                    << allowed << " [" << begin << ", " << end << ")";
                ASSERT_EQ(own.firstUsefulSplit(allowed, begin, end, 1),
                          reading.firstUsefulSplit(allowed, begin, end, 1));
                ASSERT_EQ(own.firstUsefulSplit(allowed, begin, end, 1),
                          readingParts.firstUsefulSplit(allowed, begin, end, 1));
                rejected += own.rejects(allowed, begin, end);
            }
        }
    // Guards against a pass in which all three filters agree only because none of them rejects
    // anything.
    EXPECT_GT(rejected, 0u); // the texts hold tokens that some forms forbid
}

INSTANTIATE_TEST_SUITE_P(Texts, ShapeFilterKeys,
                         ::testing::Values(ShapeTextCase{"Operators", "1+2-3*4/5"},
                                           ShapeTextCase{"Signs", "-1+-2*(3--4)^-2"},
                                           ShapeTextCase{"Exponents", "1E+5-2E-3+E-1"},
                                           ShapeTextCase{"Words", "8DIV3MOD2+(7MOD(2DIV1))"},
                                           ShapeTextCase{"Commas", "MAX(1,2+3,(4,5))-MIN(1,2)"},
                                           ShapeTextCase{"Brackets", "((1+2)*3)-(4/5)+((6))"},
                                           ShapeTextCase{"OperatorsAtTheEnds", "(+1+2*3)+4-5+"}),
                         [](const ::testing::TestParamInfo<ShapeTextCase>& info) {
                             return info.param.name;
                         });

} // namespace
