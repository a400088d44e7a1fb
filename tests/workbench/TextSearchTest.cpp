/*
 * Table-driven checks of FindForward, which returns the index of the first match of a needle at or
 * after a start index, or -1, under match-case and whole-word options. A second test covers
 * SelectionMatches, which compares a selection with a search text, with or without case.
 */
#include "TextSearch.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
    const char* name;
    const char* text;
    const char* needle;
    int from;
    bool matchCase;
    bool wholeWord;
    int expected;
};

// Printing only the case name keeps gtest's failure output readable, instead of a byte dump of the
// struct.
std::ostream& operator<<(std::ostream& os, const FindCase& c) {
    return os << c.name;
}

// For example, from 2 in "a+30\n+30" the match at 1 is skipped and the one after the newline, at
// 5, is found. In "13 3" the whole-word "3" at 1 follows the digit 1, so the answer is 3. In "x+3
// 3" "+3" begins with an operator, so it counts as a word edge.
const FindCase kFinds[] = {
    {"FirstMatchFromStart", "a+30\n+30", "+30", 0, false, false, 1},
    {"SearchStartsAtFrom", "a+30\n+30", "+30", 2, false, false, 5},
    {"NoWrapAround", "+30 x", "+30", 1, false, false, -1},
    {"IgnoresCaseByDefault", "2*Pi", "pI", 0, false, false, 2},
    {"MatchCaseRefusesOtherCase", "2*Pi+pI", "pI", 0, true, false, 5},
    {"InsideWordWithoutWholeWord", "spin", "pi", 0, false, false, 1},
    {"WholeWordSkipsWordParts", "spin pi", "pi", 0, false, true, 5},
    {"WholeWordAtTextEdges", "pi", "pi", 0, false, true, 0},
    {"WholeWordWithOperatorEdge", "x+3 3", "+3", 0, false, true, 1},
    {"DigitsAreWordCharacters", "13 3", "3", 0, false, true, 3},
    {"ChineseCountsAsOneCharacter", "主板+1090", "+1090", 0, false, false, 2},
    {"EmptyNeedleFindsNothing", "abc", "", 0, false, false, -1},
    {"NeedleLongerThanText", "ab", "abc", 0, false, false, -1},
};

class FindForwardTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindForwardTest, FindsTheFirstAllowedMatch) {
    const FindCase& c = GetParam();
    // fromUtf8 turns the table's literals into proper QString characters before any index is
    // counted, so 主板 counts as two.
    EXPECT_EQ(FindForward(QString::fromUtf8(c.text), QString::fromUtf8(c.needle), c.from,
                          {c.matchCase, c.wholeWord}),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindForwardTest, ::testing::ValuesIn(kFinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectionMatchesTest, CaseFoldingOnlyForAsciiLetters) {
    EXPECT_TRUE(SelectionMatches("PI", "pi", false));
    EXPECT_FALSE(SelectionMatches("PI", "pi", true));
    EXPECT_TRUE(SelectionMatches("PI", "PI", true));
    // Only the ASCII letters A to Z fold, so Ä and ä stay different. A trailing space also makes
    // the texts unequal.
    EXPECT_FALSE(SelectionMatches("Ä", "ä", false)) << "only A to Z are lower-cased";
    EXPECT_FALSE(SelectionMatches("pi ", "pi", false));
}

} // namespace
