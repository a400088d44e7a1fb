// Up and Down in the lite edition's input line: the expressions of this run,
// as a console recalls its lines.
#include "ExpressionRecall.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct RecallCase {
    const char* name;
    std::vector<const char*> calculated; // added in this order
    const char* typing;                  // the input line before the first key
    const char* keys;                    // 'U' Up, 'D' Down
    const char* shown;                   // the input line after the keys
};

const RecallCase kRecallCases[] = {
    {"UpShowsTheNewest", {"1+2", "3*4"}, "", "U", "3*4"},
    {"UpAgainShowsTheOneBefore", {"1+2", "3*4"}, "", "UU", "1+2"},
    {"UpStopsAtTheOldest", {"1+2", "3*4"}, "", "UUUU", "1+2"},
    {"DownComesBack", {"1+2", "3*4"}, "", "UUD", "3*4"},
    {"DownPastTheNewestRestoresTheTypedLine", {"1+2"}, "5-", "UD", "5-"},
    {"DownWithoutUpKeepsTheLine", {"1+2"}, "5-", "D", "5-"},
    {"UpWithNothingCalculatedKeepsTheLine", {}, "7", "U", "7"},
    {"RepeatedExpressionKeptOnce", {"1+2", "1+2", "3*4"}, "", "UU", "1+2"},
    {"BlankExpressionNotKept", {"1+2", "  "}, "", "U", "1+2"},
    {"KeptTrimmed", {"  1+2 "}, "", "U", "1+2"},
};

class ExpressionRecallTest : public ::testing::TestWithParam<RecallCase> {};

TEST_P(ExpressionRecallTest, InputLineAfterTheKeys) {
    const RecallCase& c = GetParam();
    ExpressionRecall recall;
    for (const char* expression : c.calculated)
        recall.Add(QString::fromUtf8(expression));
    QString line = QString::fromUtf8(c.typing);
    for (const char* key = c.keys; *key; ++key) {
        const std::optional<QString> next = *key == 'U' ? recall.Older(line) : recall.Newer();
        if (next)
            line = *next;
    }
    EXPECT_EQ(line, QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Keys, ExpressionRecallTest, ::testing::ValuesIn(kRecallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionRecall, ANewCalculationStartsTheNextRecallFromTheNewest) {
    ExpressionRecall recall;
    recall.Add(QStringLiteral("1+2"));
    recall.Add(QStringLiteral("3*4"));
    EXPECT_EQ(recall.Older(QString()), QStringLiteral("3*4"));
    EXPECT_EQ(recall.Older(QString()), QStringLiteral("1+2"));
    recall.Add(QStringLiteral("1+2")); // calculated again from the recalled line
    EXPECT_EQ(recall.Older(QString()), QStringLiteral("1+2"));
    EXPECT_EQ(recall.Older(QString()), QStringLiteral("3*4"));
}

} // namespace
