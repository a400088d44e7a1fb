// The print font's family: the stand-in whose glyphs keep a PDF's text.
#include "PrintFont.h"
#include "PreviewLayout.h"
#include "QStringPrinting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

// The two CJK serif faces on the test machine (scripts/install-deps.sh).
const QString kNoto = QStringLiteral("Noto Serif CJK SC");
// The test machine has both CJK serif faces installed. The tests below assert on each face by
// name.
const QString kUming = QStringLiteral("AR PL UMing CN");

struct GlyphCase {
    const char* name;
    const QString* family;
    // True when the face draws an ideograph with a glyph of its own, not the glyph it uses for the
    // matching radical.
    bool ownGlyphs;
};

class IdeographGlyphsTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(IdeographGlyphsTest, TellsAFontThatSharesGlyphsWithRadicals) {
    const QString& family = *GetParam().family;
    // A missing family fails here with its name. Without this, the glyph check would run on
    // whatever fallback font QFont resolved to.
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_EQ(IdeographGlyphsAreTheirOwn(QRawFont::fromFont(QFont(family))), GetParam().ownGlyphs);
}

INSTANTIATE_TEST_SUITE_P(Fonts, IdeographGlyphsTest,
                         ::testing::Values(
                             // draws 行 and the radical ⾏ with one glyph
                             GlyphCase{"NotoSerifCjk", &kNoto, false},
                             GlyphCase{"ArPlUming", &kUming, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
    const char* name;
    QStringList families;
    QString chosen;
};

class ChooseFamilyTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseFamilyTest, TakesTheFirstInstalledFamilyThatKeepsTheText) {
    // The choice takes the first installed family whose ideographs have their own glyphs. Failing
    // that, it takes an installed family that shares glyphs. If no family is installed, it keeps
    // the first name given.
    EXPECT_EQ(ChooseTextKeepingFamily(GetParam().families), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChooseFamilyTest,
    ::testing::Values(ChoiceCase{"SkipsMissingAndSharingFonts",
                                 {QStringLiteral("No Such Font"), kNoto, kUming},
                                 kUming},
                      ChoiceCase{"TakesASharingFontWhenNoOtherIsInstalled",
                                 {QStringLiteral("No Such Font"), kNoto},
                                 kNoto},
                      ChoiceCase{"KeepsTheFirstNameWhenNoneIsInstalled",
                                 {QStringLiteral("宋体x"), QStringLiteral("No Such Font")},
                                 QStringLiteral("宋体x")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewPrintFont, DrawsInTheChosenStandInForSongTi) {
    const QFont font = PreviewPrintFont();
    // The requested family stays "宋体" even when it is not installed. QFontInfo then shows the face
    // actually used, which must be kUming.
    EXPECT_EQ(font.family(), "宋体");
    const QStringList candidates = PrintFamilyCandidates();
    ASSERT_EQ(candidates.value(0), "宋体");
    EXPECT_TRUE(candidates.contains(kUming));
    if (!QFontDatabase::families().contains(QStringLiteral("宋体"))) {
        EXPECT_EQ(QFontInfo(font).family(), kUming);
    }
}

} // namespace
