// The parser component: expression, value, calculation errors, variables,
// the error event and the number switch.
#include "EngineTestSupport.h"

#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

// A fresh component has no expression, value 0, no calculation error, the fixed (Pascal) number
// format and every variable at 0.
TEST(ParserComponent, NewComponentHasDefaults) {
    TMDParser parser;
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_FALSE(parser.CalcError());
    EXPECT_EQ(parser.Expression(), "");
    EXPECT_TRUE(parser.PascalNumberformat());
    for (auto v : {parser.A(), parser.B(), parser.C(), parser.D(), parser.E(), parser.T(),
                   parser.X(), parser.Y()})
        EXPECT_EQ(v, 0);
}

// An empty expression neither runs nor clears CalcError; only a successful run of a new expression
// clears it.
TEST(ParserComponent, EmptyExpressionKeepsCalcError) {
    TMDParser parser;
    parser.SetExpression("1/0");
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_TRUE(parser.CalcError());
    parser.SetExpression("");
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_TRUE(parser.CalcError());
    parser.SetExpression("1+1");
    EXPECT_EQ(parser.Value(), 2);
    EXPECT_FALSE(parser.CalcError());
}

// Variables are read at each Value call, not when the expression is set; the lower-case x names
// the same variable as X.
TEST(ParserComponent, VariablesAreReadAtEveryRun) {
    TMDParser parser;
    parser.SetExpression("x*2");
    parser.SetX(3);
    EXPECT_EQ(parser.Value(), 6);
    parser.SetX(4);
    EXPECT_EQ(parser.Value(), 8);
    parser.SetExpression("x");
    // A bare variable compiles to a one-operation list of kind 0.
    EXPECT_EQ(parser.OperationKinds(), std::vector<std::uint8_t>{0});
    parser.SetX(-1.5L);
    EXPECT_EQ(parser.Value(), -1.5L);
    parser.SetExpression("A+B+C+D+E+T+Y");
    // The comma operator runs all seven setters in one statement; 1+2+...+7 = 28.
    parser.SetA(1), parser.SetB(2), parser.SetC(3), parser.SetD(4), parser.SetE(5), parser.SetT(6),
        parser.SetY(7);
    EXPECT_EQ(parser.Value(), 28);
}

// The setters copy a value's bytes; every bit of the extended format must arrive.
TEST(ParserComponent, VariablesKeepEveryBitOfTheirValue) {
    // Edge values of the extended format: a negative zero, the smallest subnormal, the largest
    // finite value, the step above 1, an infinity and a NaN with a payload.
    const struct {
        const char* name;
        ValueCell value;
    } values[] = {
        {"negative zero", -0.0L},
        {"smallest subnormal", std::numeric_limits<ValueCell>::denorm_min()},
        {"largest", std::numeric_limits<ValueCell>::max()},
        {"next above one", 1 + std::numeric_limits<ValueCell>::epsilon()},
        {"negative infinity", -std::numeric_limits<ValueCell>::infinity()},
        {"NaN with a payload", __builtin_nanl("0x2a")},
    };
    using Setter = void (TMDParser::*)(const ValueCell&);
    using Getter = ValueCell (TMDParser::*)() const;
    // Each variable's setter paired with its getter, as member pointers, so one loop covers all
    // eight.
    const std::pair<Setter, Getter> variables[] = {
        {&TMDParser::SetA, &TMDParser::A}, {&TMDParser::SetB, &TMDParser::B},
        {&TMDParser::SetC, &TMDParser::C}, {&TMDParser::SetD, &TMDParser::D},
        {&TMDParser::SetE, &TMDParser::E}, {&TMDParser::SetT, &TMDParser::T},
        {&TMDParser::SetX, &TMDParser::X}, {&TMDParser::SetY, &TMDParser::Y}};
    for (const auto& [name, value] : values) {
        TMDParser parser;
        for (const auto& [set, get] : variables) {
            (parser.*set)(value);
            const ValueCell back = (parser.*get)();
            // Only the first 10 bytes are compared, since the rest of a long double's storage is
            // padding and may differ.
            EXPECT_EQ(std::memcmp(&back, &value, 10), 0) << name; // sign, exponent, significand
        }
        parser.SetExpression("x");
        parser.SetX(value);
        const ValueCell run = parser.Value();
        // The value also comes through a run of the list unchanged, including the sign of zero and
        // the NaN payload.
        EXPECT_EQ(std::memcmp(&run, &value, 10), 0) << name << " through a run";
    }
}

// A failed compilation still stores the new text but drops the earlier list, so Value reads 0 and
// no kinds remain.
TEST(ParserComponent, FailedCompilationLeavesNoList) {
    TMDParser parser;
    parser.SetExpression("2+3");
    EXPECT_THROW(parser.SetExpression("1+"), ESyntaxError);
    EXPECT_EQ(parser.Expression(), "1+");
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_TRUE(parser.OperationKinds().empty());
}

// With a handler set, a compile error goes to the handler instead of being thrown, and the handler
// receives the component itself as sender.
TEST(ParserComponent, ErrorEventTakesCompilationErrors) {
    TMDParser parser;
    TMDCustomParser* sender = nullptr;
    std::string caught;
    parser.SetOnParserError([&](TMDCustomParser& s, const std::exception& e) {
        sender = &s;
        caught = dynamic_cast<const EMissMatchingBracket*>(&e) ? "EMissMatchingBracket" : "other";
    });
    EXPECT_NO_THROW(parser.SetExpression("(1"));
    EXPECT_EQ(sender, &parser);
    EXPECT_EQ(caught, "EMissMatchingBracket");
    EXPECT_EQ(parser.Value(), 0);
}

// LN(0) sets the flag; the raising ARCSIN(2) then leaves it false, so it does not carry over from
// the earlier run.
TEST(ParserComponent, FaultLeavesCalcErrorFalse) {
    TMDParser parser;
    parser.SetExpression("LN(0)");
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_TRUE(parser.CalcError());
    parser.SetExpression("ARCSIN(2)");
    EXPECT_THROW(parser.Value(), EInvalidOp);
    EXPECT_FALSE(parser.CalcError());
}

// Each Value call runs the list again, so RANDOM makes a new draw per read.
TEST(ParserComponent, EveryReadDrawsAgain) {
    TMDParser parser;
    parser.SetExpression("RANDOM(0)");
    EXPECT_NE(parser.Value(), parser.Value());
}

// Sets the C library's numeric locale for one test.
class NumericLocale {
  public:
    // The current name is copied into a string first, because the pointer setlocale returns may be
    // overwritten by the next call.
    explicit NumericLocale(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        ok_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // Restores the saved locale whether or not the change succeeded.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    bool ok() const { return ok_; }

  private:
    std::string previous_;
    bool ok_ = false;
};

TEST(ParserComponent, LocaleNumbersFollowTheUsersSeparator) {
    TMDParser parser;
    // With the Pascal format off, number literals use the C library's current decimal separator.
    parser.SetPascalNumberformat(false);
    {
        NumericLocale comma("de_DE.UTF-8");
        ASSERT_TRUE(comma.ok()) << "the test set-up generates de_DE.UTF-8";
        parser.SetExpression("1,5*2");
        EXPECT_EQ(parser.Value(), 3);
        // Under the comma locale the point is no longer a decimal separator, so this text fails to
        // compile.
        EXPECT_THROW(parser.SetExpression("1.5*2"), ESyntaxError);
    }
    {
        NumericLocale point("C");
        // The separator is read at each compilation, so the same component now rejects the comma.
        EXPECT_THROW(parser.SetExpression("1,5"), ESyntaxError);
        parser.SetExpression("1.5*2");
        EXPECT_EQ(parser.Value(), 3);
    }
}

// The default fixed format uses a point even under a comma locale.
TEST(ParserComponent, FixedNumbersIgnoreTheLocale) {
    NumericLocale comma("de_DE.UTF-8");
    ASSERT_TRUE(comma.ok());
    TMDParser parser;
    parser.SetExpression("1.5*2");
    EXPECT_EQ(parser.Value(), 3);
    EXPECT_THROW(parser.SetExpression("1,5"), ESyntaxError);
}

} // namespace
