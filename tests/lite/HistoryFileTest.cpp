// The history as a text file: the save name, the bytes, atomic writing.
#include "HistoryFile.h"
#include "FileNames.h"
#include "QStringPrinting.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of the name test: `name` becomes the gtest case name, `chosen` is the path as picked in
// the save dialog, and `saved` is what WithExtension must return for it.
struct NameCase {
    const char* name;
    const char* chosen;
    const char* saved;
};

// The rows show the rule under test. A ".txt" ending is kept whatever its case, and so is a
// trailing blank after it. A dot inside a folder name, whether the path uses "/" or "\", is not an
// extension. Any other suffix, even a lone trailing dot, keeps its text and gets ".txt" appended
// after it, so "history.csv" becomes "history.csv.txt".
const NameCase kNameCases[] = {
    {"NoExtensionGetsTxt", "/tmp/history", "/tmp/history.txt"},
    {"TxtKept", "/tmp/history.txt", "/tmp/history.txt"},
    {"UpperCaseTxtKept", "/tmp/history.TXT", "/tmp/history.TXT"},
    {"TxtWithTrailingBlankKept", "/tmp/history.txt ", "/tmp/history.txt "},
    {"OtherExtensionGetsTxt", "/tmp/history.csv", "/tmp/history.csv.txt"},
    {"DotInFolderIsNoExtension", "/tmp/v1.2/history", "/tmp/v1.2/history.txt"},
    {"DotInWindowsFolderIsNoExtension", "C:\\v1.2\\history", "C:\\v1.2\\history.txt"},
    {"TrailingDot", "/tmp/history.", "/tmp/history..txt"},
};

class HistoryFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(HistoryFileNameTest, TxtAppendedUnlessThere) {
    EXPECT_EQ(WithExtension(QString::fromUtf8(GetParam().chosen), kHistoryExtension),
              QString::fromUtf8(GetParam().saved));
}

// The lambda names each instance after its row's `name`, so every name in the table must be a
// valid gtest identifier and distinct from the others.
INSTANTIATE_TEST_SUITE_P(Names, HistoryFileNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeHistory, GbkBytesWithCrLfAfterEveryLine) {
    bool ok = false;
    // Every line ends in CRLF, the last one included, so two lines give two CRLF pairs and no
    // separator logic is involved.
    EXPECT_EQ(EncodeHistory({QStringLiteral("1+2=3.00"), QStringLiteral("五+1=6")}, &ok),
              QByteArray("1+2=3.00\r\n\xce\xe5+1=6\r\n"));
    EXPECT_TRUE(ok);
    // An empty list encodes to no bytes at all, while a list holding one empty line still encodes
    // to a lone CRLF.
    EXPECT_EQ(EncodeHistory({}, &ok), QByteArray());
    EXPECT_TRUE(ok);
    EXPECT_EQ(EncodeHistory({QString()}, &ok), QByteArray("\r\n"));
}

TEST(EncodeHistory, CharactersBeyondGbkKeptInGb18030) {
    const QStringList lines = {QStringLiteral("𠀀+😀+€+１=1.00"), QStringLiteral("50％=0.50")};
    bool ok = false;
    const QByteArray bytes = EncodeHistory(lines, &ok);
    ASSERT_TRUE(ok);
    // A character the encoder could not map would show up as a '?' substitution; none may appear,
    // so each character outside the narrower table must be kept in its four-byte form.
    EXPECT_FALSE(bytes.contains('?'));
    QStringDecoder decoder("GB18030");
    const QString back = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    // Decoding must give back every line exactly, joined with CRLF and with the trailing CRLF of
    // the last line.
    EXPECT_EQ(back, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST(EncodeHistory, LoneSurrogateRefusedRatherThanWrittenAsQuestionMark) {
    // `ok` starts as true so that the test sees EncodeHistory clear it; the unpaired high
    // surrogate then yields no bytes at all rather than a partial text.
    bool ok = true;
    const QByteArray bytes = EncodeHistory({QString(QChar(0xD800)) + QStringLiteral("=0")}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(bytes.isEmpty());
}

// Reads the whole file. "<missing>" marks a file that cannot be opened, so a missing file never
// compares equal to an expected empty content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(WriteHistoryFile, WritesAndReplacesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    EXPECT_EQ(WriteHistoryFile(path, {QStringLiteral("1=1")}), QString());
    EXPECT_EQ(fileBytes(path), QByteArray("1=1\r\n"));
    // An empty history truncates the existing file to zero bytes instead of leaving the old lines
    // in place.
    EXPECT_EQ(WriteHistoryFile(path, {}), QString());
    EXPECT_EQ(fileBytes(path), QByteArray());
}

TEST(WriteHistoryFile, FailureNamesTheFileAndKeepsTheOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    ASSERT_EQ(WriteHistoryFile(path, {QStringLiteral("old=1")}), QString());
    // A lone low surrogate makes the encoding fail. The message must begin with the quoted path
    // followed by ". ", and the file written just before must keep its content.
    const QString error = WriteHistoryFile(path, {QString(QChar(0xDC00))});
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"") + path + "\". ")) << error;
    EXPECT_EQ(fileBytes(path), QByteArray("old=1\r\n"));

    const QString inMissingFolder = dir.filePath(QStringLiteral("no/such/folder/h.txt"));
    const QString missing = WriteHistoryFile(inMissingFolder, {QStringLiteral("1=1")});
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Cannot create file \"") + inMissingFolder))
        << missing;
    // The message must be longer than the bare prefix plus the path, so some reason text follows
    // ". ".
    EXPECT_GT(missing.size(),
              QStringLiteral("Cannot create file \"\". ").size() + inMissingFolder.size());
}

TEST(HistoryLines, MemoTextSplitIntoLines) {
    EXPECT_EQ(HistoryLines(QString()), QStringList());
    EXPECT_EQ(HistoryLines(QStringLiteral("1=1\n2=2")),
              QStringList({QStringLiteral("1=1"), QStringLiteral("2=2")}));
    // A lone newline gives two empty lines, so the split keeps empty parts, while fully empty text
    // gives no lines.
    EXPECT_EQ(HistoryLines(QStringLiteral("\n")), QStringList({QString(), QString()}));
}

} // namespace
