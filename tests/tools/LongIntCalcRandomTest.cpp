// The fast routines against the digit-by-digit reference on random operands:
// lengths 0 to 60 with points (sometimes two), leading and trailing zeros and
// stray characters. Fixed seeds keep every run identical.
#include "LongArithmeticReference.h"
#include "qhLongIntCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace {

// Each routine's suite draws this many operand pairs, except that MatchesReference stops after
// five mismatches so a broken routine does not flood the log.
constexpr int kRounds = 3000;
constexpr std::size_t kLongestOperand = 60;

class OperandGenerator {
  public:
    explicit OperandGenerator(std::uint64_t seed) : rng(seed) {}

    // The length is drawn first, from 0 to 60; one time in four, 1 to 5 zeros are put in front,
    // then random characters fill up to the length, and one time in four, 1 to 6 zeros are
    // appended; the final resize cuts back to the length. For example, length 3 with 5 leading
    // zeros gives "000", and the appended zeros survive only if the text was still shorter than
    // the length.
    std::string operand() {
        const std::size_t length = below(kLongestOperand + 1);
        std::string text(chance(4) ? 1 + below(5) : 0, '0');
        while (text.size() < length)
            text += character();
        if (chance(4))
            text.append(1 + below(6), '0');
        text.resize(std::min(text.size(), length));
        return text;
    }

    // The division budget runs from 1 to 80, independent of the operand lengths, so it can be far
    // shorter or longer than either operand.
    std::int64_t budget() { return static_cast<std::int64_t>(1 + below(80)); }
    int digit() { return static_cast<int>(below(10)); }

  private:
    // This is a char array, not a string literal, so sizeof counts exactly its ten entries; the
    // '\0' entry puts NUL bytes inside the std::string operands, and the two high bytes test bytes
    // above 0x7F read as plain char.
    static constexpr char kStray[] = {' ', '-', '+', 'a', 'Z', ',', '\t', '\xB5', '\xFF', '\0'};

    std::size_t below(std::size_t bound) { return rng() % bound; }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }

    // Out of 100 rolls, 60 give a random digit, 15 give an extra '0', 10 give a point and 15 give
    // a stray character, so texts with two or more points are common at the longer lengths.
    char character() {
        const std::size_t roll = below(100);
        if (roll < 60)
            return static_cast<char>('0' + below(10));
        if (roll < 75)
            return '0';
        if (roll < 85)
            return '.';
        return kStray[below(sizeof kStray)];
    }

    std::mt19937_64 rng;
};

using Binary = std::function<std::string(const std::string&, const std::string&)>;

struct RoutinePair {
    const char* name;
    Binary fast;
    Binary reference;
};

// Printable ASCII is shown as it is and every other byte as \xNN, so tabs, NULs and high bytes in
// a failing operand stay visible; the longest escape, such as "\xFF", takes 4 characters plus the
// terminator, which fits in the 8-byte buffer.
std::string quoted(const std::string& text) {
    std::string shown = "\"";
    for (const char c : text) {
        if (c >= ' ' && c < 0x7F) {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        shown += escaped;
    }
    return shown + "\"";
}

// The larger of the two raw lengths, counting zeros, points and stray characters, is the budget
// that the input tests expect from LongDivToOperandLength.
std::int64_t windowBudget(const std::string& a, const std::string& b) {
    return static_cast<std::int64_t>(std::max(a.size(), b.size()));
}

// The lambdas take auto&, so each one binds to the const std::string& that Binary passes; the
// NormalizeNumber entry ignores its second operand.
const RoutinePair kRoutines[] = {
    {"LongAdd", [](auto& a, auto& b) { return qhLongIntCalc::LongAdd(a, b); },
     [](auto& a, auto& b) { return reference::LongAdd(a, b); }},
    {"LongSub", [](auto& a, auto& b) { return qhLongIntCalc::LongSub(a, b); },
     [](auto& a, auto& b) { return reference::LongSub(a, b); }},
    {"LongMul", [](auto& a, auto& b) { return qhLongIntCalc::LongMul(a, b); },
     [](auto& a, auto& b) { return reference::LongMul(a, b); }},
    {"LongDivWindowBudget",
     [](auto& a, auto& b) { return qhLongIntCalc::LongDiv(a, b, windowBudget(a, b)); },
     [](auto& a, auto& b) { return reference::LongDiv(a, b, windowBudget(a, b)); }},
    {"NormalizeNumberOfFirst", [](auto& a, auto&) { return qhLongIntCalc::NormalizeNumber(a); },
     [](auto& a, auto&) { return reference::NormalizeNumber(a); }},
};

class RandomOperandsTest : public testing::TestWithParam<RoutinePair> {};

TEST_P(RandomOperandsTest, MatchesReference) {
    // Every routine restarts the generator from the same seed, so all five routines are checked on
    // the same sequence of operand pairs.
    OperandGenerator generate(0x5EED0001);
    int mismatches = 0;
    for (int round = 0; round < kRounds && mismatches < 5; ++round) {
        const std::string a = generate.operand();
        const std::string b = generate.operand();
        const std::string expected = GetParam().reference(a, b);
        const std::string actual = GetParam().fast(a, b);
        if (actual != expected) {
            ++mismatches;
            // ADD_FAILURE records the mismatch and keeps looping, unlike the ASSERT_EQ in the
            // tests below, which stop at the first mismatch.
            ADD_FAILURE() << GetParam().name << "(" << quoted(a) << ", " << quoted(b) << ") gave "
                          << actual << ", expected " << expected;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, RandomOperandsTest, testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomOperands, LongDivMatchesReferenceForAnyBudget) {
    OperandGenerator generate(0x5EED0002);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = generate.operand();
        const std::string b = generate.operand();
        const std::int64_t budget = generate.budget();
        ASSERT_EQ(qhLongIntCalc::LongDiv(a, b, budget), reference::LongDiv(a, b, budget))
            << "LongDiv(" << quoted(a) << ", " << quoted(b) << ", " << budget << ")";
    }
}

TEST(RandomOperands, LongMulDigitMatchesReference) {
    OperandGenerator generate(0x5EED0003);
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = generate.operand();
        const int digit = generate.digit();
        ASSERT_EQ(qhLongIntCalc::LongMulDigit(a, digit), reference::LongMulDigit(a, digit))
            << "LongMulDigit(" << quoted(a) << ", " << digit << ")";
    }
}

// The canonical text comes from the fast NormalizeNumber, so the two splits are compared only on
// texts that routine produces, never on raw operands.
TEST(RandomOperands, ScaleAndSignificantDigitsMatchReference) {
    OperandGenerator generate(0x5EED0004);
    for (int round = 0; round < kRounds; ++round) {
        const std::string canonical = qhLongIntCalc::NormalizeNumber(generate.operand());
        ASSERT_EQ(qhLongIntCalc::DecimalScale(canonical), reference::DecimalScale(canonical))
            << canonical;
        ASSERT_EQ(qhLongIntCalc::SignificantDigits(canonical),
                  reference::SignificantDigits(canonical))
            << canonical;
    }
}

} // namespace
