// The .qhc file: exact bytes, round trips, reading variants, damaged lines,
// file errors and the Save As name rule.
#include "QhcDocument.h"
#include "FileBytes.h"
#include "QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Checks the .qhc document layer from outside. EncodeDocument and DecodeDocument turn lines into
// bytes and back in memory, WriteDocumentFile and ReadDocumentFile add the file system, and
// WithDocumentExtension and IsDocumentPath judge file names. Each parameterised suite pairs a case
// struct with a TEST_P and an INSTANTIATE_TEST_SUITE_P whose name generator returns the case's
// name field, so a failing case is reported by that name. Every literal hex string below holds
// only for this one key. A decode failure shows as ok() false with text in error, and the file
// writer returns an empty QString on success.
const std::string kKey = qhc::kDefaultDocumentKey;

TEST(QhcDocumentTest, KnownDocumentHasTheseExactBytes) {
    // Scramble byte 0x17: '1' 0x31 -> 26, '+' -> 3C, '2' -> 25; 中 is D6 D0 in GBK -> C1 C7.
    EXPECT_EQ(qhc::EncodeDocument({"1+2", "", "中"}, kKey), QByteArray("263C25\r\n\r\nC1C7\r\n"));
    // A document of one empty line differs from this: the first expectation shows each line is
    // written with a trailing CRLF, so {""} gives two bytes, and the OneEmptyLine round trip
    // relies on the reader turning those two bytes back into exactly one line.
    EXPECT_EQ(qhc::EncodeDocument({}, kKey), QByteArray()) << "an empty document has no bytes";
}

struct RoundTrip {
    const char* name;
    QStringList lines;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// Goes through a real file in a fresh temporary folder, so the writer and the file reader are
// covered together; oddLines must be 0 because every written line consists of whole hex pairs.
TEST_P(RoundTripTest, WriteThenReadGivesTheLinesBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.qhc");
    ASSERT_EQ(qhc::WriteDocumentFile(path, GetParam().lines, kKey), QString());
    const qhc::DecodedDocument read = qhc::ReadDocumentFile(path, kKey);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.lines(), GetParam().lines);
    EXPECT_EQ(read.oddLines, 0);
}

// EmptyDocument and OneEmptyLine must stay distinct after the round trip, and BeyondGbk requires
// characters outside GBK, such as the emoji, to come back unchanged.
const RoundTrip kRoundTrips[] = {
    {"Ascii", {"1390     'CPU", "+1090    'board"}},
    {"Chinese", {"'计算机配件", "+615 '内存", "＋全角％"}},
    {"EmptyLines", {"", "1", "", "", "2", ""}},
    {"EmptyDocument", {}},
    {"OneEmptyLine", {""}},
    {"BeyondGbk", {"emoji 😀 and 𠀀", "€ ¥ ©"}},
    {"ControlCharacters", {"tab\there", QString(QChar(0x01))}},
};

INSTANTIATE_TEST_SUITE_P(Documents, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
    int oddLines;
};

class ReadVariantTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadVariantTest, ReadsLineForLine) {
    const qhc::DecodedDocument read = qhc::DecodeDocument(GetParam().bytes, kKey);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.lines(), GetParam().lines);
    EXPECT_EQ(read.oddLines, GetParam().oddLines);
}

// NulEndsTheText keeps only "3": the "25" after the NUL, which would decode to "2" (0x25 ^ 0x17 =
// 0x32), is never reached. LoneCr shows that a last line without a break still counts, and
// OddFirstLine shows that an odd line gives an empty line even when no line comes before it.
const ReadCase kReads[] = {
    {"CrLf", "263C25\r\n24\r\n", {"1+2", "3"}, 0},
    {"LoneLf", "263C25\n24\n", {"1+2", "3"}, 0},
    {"LoneCr", "263C25\r24", {"1+2", "3"}, 0},
    {"LowerCaseDigits", "263c25\r\nc1c7\r\n", {"1+2", "中"}, 0},
    {"NulEndsTheText",
     QByteArray("24\r\n\0"
                "25\r\n",
                9),
     {"3"},
     0},
    {"ZeroBytes", "", {}, 0},
    // A line of odd length stands as an empty line, never as a copy of the one before.
    {"OddLineIsEmpty", "263C25\r\n263\r\n24\r\n", {"1+2", "", "3"}, 1},
    {"OddFirstLine", "2\r\n24", {"", "3"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadVariantTest, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QhcDocumentTest, ANonHexadecimalPairFailsTheWholeDocument) {
    const qhc::DecodedDocument read = qhc::DecodeDocument("263C25\r\n4G\r\n24\r\n", kKey);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, "'$4G' is not a valid integer value");
    EXPECT_TRUE(read.lines().isEmpty()) << "nothing half-read is handed out";
}

// A missing file gets the full prefix with its path; for the folder and the FIFO only the common
// start is checked, and the FIFO call has to return instead of waiting for a writer.
TEST(QhcDocumentTest, FilesThatCannotBeReadGiveTheOpenMessage) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.qhc");
    qhc::DecodedDocument read = qhc::ReadDocumentFile(missing, kKey);
    EXPECT_TRUE(read.error.startsWith("Cannot open file \"" + missing + "\". ")) << read.error;

    read = qhc::ReadDocumentFile(folder.path(), kKey);
    EXPECT_TRUE(read.error.startsWith("Cannot open file \"")) << "a folder: " << read.error;

    const QString pipe = folder.filePath("pipe.qhc");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    read = qhc::ReadDocumentFile(pipe, kKey); // would block on open if it were tried
    EXPECT_TRUE(read.error.startsWith("Cannot open file \"")) << "a pipe: " << read.error;
}

// The parent folders do not exist, so creation fails; the message quotes the path and ends that
// sentence with ". " before the reason, and no file appears.
TEST(QhcDocumentTest, AFailedWriteLeavesNoFileAndNamesThePath) {
    QTemporaryDir folder;
    const QString path = folder.filePath("no/such/folder/a.qhc");
    const QString error = qhc::WriteDocumentFile(path, {"1"}, kKey);
    EXPECT_TRUE(error.startsWith("Cannot create file \"" + path + "\". ")) << error;
    EXPECT_FALSE(QFile::exists(path));
}

// None of the old 1000 bytes may remain after the new 4: '3' is 0x33, and 0x33 ^ 0x17 = 0x24,
// giving "24" plus CRLF. The folder listing also shows that no temporary file is left next to
// a.qhc.
TEST(QhcDocumentTest, WritingReplacesTheWholeFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("a.qhc");
    writeBytes(path, QByteArray(1000, 'x'));
    ASSERT_EQ(qhc::WriteDocumentFile(path, {"3"}, kKey), QString());
    EXPECT_EQ(readBytes(path), QByteArray("24\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.qhc"}) << "no leftovers";
}

struct NameCase {
    const char* name;
    QString chosen;
    QString written;
};

class SaveAsNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveAsNameTest, AppendsTheExtensionUnlessItIsThere) {
    EXPECT_EQ(qhc::WithDocumentExtension(GetParam().chosen), GetParam().written);
}

// The extension test ignores case, and a dot in a folder name does not count as an extension.
// "a.qhc " with a trailing blank is returned unchanged, so it counts as already carrying the
// extension.
const NameCase kNames[] = {
    {"NoExtension", "/tmp/sheet", "/tmp/sheet.qhc"},
    {"OtherExtension", "/tmp/sheet.txt", "/tmp/sheet.txt.qhc"},
    {"UpperCase", "/tmp/SHEET.QHC", "/tmp/SHEET.QHC"},
    {"MixedCase", "/tmp/a.Qhc", "/tmp/a.Qhc"},
    {"DotInFolderOnly", "/tmp/my.folder/sheet", "/tmp/my.folder/sheet.qhc"},
    {"TrailingBlank", "/tmp/a.qhc ", "/tmp/a.qhc "},
};

INSTANTIATE_TEST_SUITE_P(Names, SaveAsNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// "bqhc" fails, so the dot is part of what must match, not just the last three letters.
TEST(QhcDocumentTest, DocumentPathsEndInQhcInAnyCase) {
    EXPECT_TRUE(qhc::IsDocumentPath("/a/b.qhc"));
    EXPECT_TRUE(qhc::IsDocumentPath("/a/b.QHC"));
    EXPECT_TRUE(qhc::IsDocumentPath("/a/b.Qhc"));
    EXPECT_FALSE(qhc::IsDocumentPath("/a/b.txt"));
    EXPECT_FALSE(qhc::IsDocumentPath("/a/bqhc"));
}

} // namespace
