/*
 * Checks how skin files are found and captioned. ListSkins searches the given folders, subfolders
 * included, for files ending in .skn in any case. It sorts them case-insensitively by whole path
 * and gives each kept file a lower-case caption with an access letter taken from its place in that
 * order. The GetFiles helpers it builds on are checked as well. A fixture makes empty files in a
 * temporary folder.
 */
#include "SkinList.h"
#include "QStringPrinting.h"
#include "U_GetFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SkinListTest : public testing::Test {
  protected:
    QTemporaryDir folder;
    // Makes any parent folders, then an empty file. The ASSERT can only end this helper, not the
    // test that calls it.
    void touch(const QString& relativePath) {
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList captions(const QStringList& folders) const {
        QStringList shown;
        for (const SkinEntry& entry : ListSkins(folders))
            shown << entry.caption;
        return shown;
    }
};

// "a.skn" sorts first and is skipped for its short name, yet it takes letter A, so "Blue" gets B.
// "readme.txt" and a file named just "skn" are not listed.
TEST_F(SkinListTest, SortedCaseInsensitivelyShortNamesSkippedButCounted) {
    touch("Blue.skn");
    touch("a.skn");
    touch("dark/Night.SKN");
    touch("dark/deeper/bluesky.skn");
    touch("readme.txt");
    touch("skn");
    const std::vector<SkinEntry> skins = ListSkins({folder.path()});
    ASSERT_EQ(skins.size(), 3u);
    EXPECT_EQ(skins[0].caption, "blue(&B)");
    // The caption is lower-cased, but the path keeps the file's real case.
    EXPECT_EQ(skins[0].path, folder.filePath("Blue.skn")) << "the real name is kept for loading";
    EXPECT_EQ(skins[1].caption, "bluesky(&C)");
    EXPECT_EQ(skins[2].caption, "night(&D)");
}

// Every .skn suffix is dropped. Past Z the letter goes on through ASCII: index 26 gives '[', 27
// gives '\'.
TEST_F(SkinListTest, CaptionsDropEverySknAndCountPastZ) {
    EXPECT_EQ(SkinCaption("blue.skn.skn", 0), "blue(&A)");
    EXPECT_EQ(SkinCaption("Ocean.SKN", 25), "ocean(&Z)");
    EXPECT_EQ(SkinCaption("多彩.skn", 26), "多彩(&[)");
    for (int i = 0; i < 28; ++i)
        touch(QStringLiteral("skin%1.skn").arg(i, 2, 10, QLatin1Char('0')));
    const QStringList shown = captions({folder.path()});
    ASSERT_EQ(shown.size(), 28);
    EXPECT_EQ(shown[26], "skin26(&[)");
    EXPECT_EQ(shown[27], "skin27(&\\)");
}

// "x.skn" sorts between the other two, so it uses up B even though it is skipped; "蓝" gets C.
TEST_F(SkinListTest, SixByteRuleCountsGbkBytes) {
    touch("ab.skn"); // 6 bytes: kept
    touch("蓝.skn"); // 2 + 4 bytes: kept
    touch("x.skn");  // 5 bytes: skipped
    EXPECT_EQ(captions({folder.path()}), QStringList({"ab(&A)", "蓝(&C)"}));
}

// A missing folder adds nothing, and an empty folder list gives an empty result.
TEST_F(SkinListTest, SeveralFoldersAreListedTogetherAndMissingOnesAreEmpty) {
    touch("one/classic.skn");
    touch("two/Amber.skn");
    EXPECT_EQ(
        captions({folder.filePath("one"), folder.filePath("missing"), folder.filePath("two")}),
        QStringList({"classic(&A)", "amber(&B)"}))
        << "sorted by their whole paths";
    EXPECT_TRUE(ListSkins({}).empty());
}

// NormalizeFolder adds a trailing slash only when one is missing and leaves a blank-only string
// alone. GetFileList trims blanks from the extension and matches it in any case. It goes into
// subfolders only when the last argument is true; that result is sorted first so the check does
// not depend on the order returned.
TEST(GetFilesTest, NormalizeFolderAndExtensionForms) {
    EXPECT_EQ(NormalizeFolder("/a/b"), "/a/b/");
    EXPECT_EQ(NormalizeFolder("/a/b/"), "/a/b/");
    EXPECT_EQ(NormalizeFolder("  "), "  ");
    QTemporaryDir folder;
    QFile(folder.filePath("x.SKN")).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir("sub");
    QFile(folder.filePath("sub/y.skn")).open(QIODevice::WriteOnly);
    EXPECT_EQ(GetFileList(folder.path(), " .SKN ", false), QStringList{folder.filePath("x.SKN")});
    QStringList all = GetFileList(folder.path(), ".skn", true);
    all.sort();
    EXPECT_EQ(all, QStringList({folder.filePath("sub/y.skn"), folder.filePath("x.SKN")}));
}

} // namespace
