// Damaged documents and failing saves: every damaged file reads as a document
// or as the one specified error, never as half a document; a failed save keeps
// the old file byte for byte and leaves no temporary file behind.
#include "DocumentLines.h"
#include "FileBytes.h"
#include "QStringPrinting.h"
#include "QhcDocument.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

const std::string kKey = qhc::kDefaultDocumentKey;

// The outcome any file must have: a document with one line per file line, or
// the pair error with no lines at all.
void expectDocumentOrError(const QByteArray& bytes, const std::string& label) {
    const qhc::DecodedDocument read = qhc::DecodeDocument(bytes, kKey);
    if (read.ok()) {
        const auto fileLines =
            qhc::SplitDocumentLines({bytes.constData(), std::size_t(bytes.size())});
        EXPECT_EQ(std::size_t(read.lineCount), fileLines.size()) << label;
        EXPECT_LE(read.oddLines, read.lineCount) << label;
        return;
    }
    static const QRegularExpression pairError(
        QStringLiteral("^'\\$[^\\r\\n]{0,2}' is not a valid integer value$"));
    EXPECT_TRUE(pairError.match(read.error).hasMatch())
        << label << ": " << read.error.toStdString();
    EXPECT_TRUE(read.text.isEmpty()) << label;
}

QByteArray validDocument() {
    return qhc::EncodeDocument({"1390 'CPU", "", "+1090 '主板", "+615"}, kKey);
}

TEST(DocumentRobustnessTest, EveryTruncationReadsAsADocumentOrTheError) {
    const QByteArray whole = validDocument();
    for (qsizetype length = 0; length <= whole.size(); ++length)
        expectDocumentOrError(whole.left(length), "truncated to " + std::to_string(length));
}

TEST(DocumentRobustnessTest, EverySingleBitFlipReadsAsADocumentOrTheError) {
    const QByteArray whole = validDocument();
    for (qsizetype i = 0; i < whole.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = whole;
            flipped[i] = char(flipped[i] ^ (1 << bit));
            expectDocumentOrError(flipped,
                                  "byte " + std::to_string(i) + " bit " + std::to_string(bit));
        }
}

TEST(DocumentRobustnessTest, OddShapedFilesReadAsADocumentOrTheError) {
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray cases[] = {
        bom + validDocument(),              // a byte-order mark makes the first line fail
        QByteArray("ABC\r\nDEF\r\n"),       // odd lines only
        QByteArray("\0\0\0", 3),            // NUL bytes
        QByteArray("GG\r\n"),               // not hexadecimal
        QByteArray("\x81\x30\xFF\xFE\r\n"), // invalid GB18030 bytes as digits
        qhc::EncodeDocument({QString(QChar(0xFFFD))}, kKey),
        QByteArray(1 << 20, '\n'), // a million empty lines
    };
    for (const QByteArray& bytes : cases)
        expectDocumentOrError(bytes, bytes.left(12).toHex().toStdString());
}

TEST(DocumentRobustnessTest, ASixteenMebibyteLineReadsWhole) {
    const QString line(8 << 20, QLatin1Char('9')); // 8 Mi digits -> a 16 MiB file line
    const qhc::DecodedDocument read = qhc::DecodeDocument(qhc::EncodeDocument({line}, kKey), kKey);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.lines().size(), 1);
    EXPECT_EQ(read.lines()[0].size(), line.size());
}

TEST(DocumentRobustnessTest, InvalidGb18030BytesNeverStopTheReading) {
    // Scrambled bytes that are not GB18030 text read as replacement characters.
    const QByteArray bytes =
        QByteArray::fromStdString(qhc::EncodeDocumentLines({"\x81\x30\xFF"}, kKey));
    const qhc::DecodedDocument read = qhc::DecodeDocument(bytes, kKey);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.lines().size(), 1);
    EXPECT_FALSE(read.lines()[0].isEmpty());
}

TEST(DocumentRobustnessTest, AnIncompleteCharacterStaysInItsOwnLine) {
    // A GB18030 lead byte alone at the end of a line must not swallow the next line.
    const QByteArray bytes =
        QByteArray::fromStdString(qhc::EncodeDocumentLines({"1\x81", "2"}, kKey));
    const qhc::DecodedDocument read = qhc::DecodeDocument(bytes, kKey);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.lines().size(), 2);
    EXPECT_TRUE(read.lines()[0].startsWith("1"));
    EXPECT_EQ(read.lines()[1], "2");
}

// ---- files of every kind ----

// A file made in a fresh folder; the maker returns the path to open.
using FileMaker = std::function<QString(const QTemporaryDir&)>;

QString fileWith(const QTemporaryDir& folder, const QByteArray& bytes, qint64 sparseSize = 0) {
    const QString path = folder.filePath("hostile.qhc");
    writeBytes(path, bytes);
    if (sparseSize > 0)
        QFile::resize(path, sparseSize);
    return path;
}

QByteArray repeated(const QByteArray& line, qsizetype count) {
    QByteArray bytes;
    bytes.reserve(line.size() * count);
    for (qsizetype i = 0; i < count; ++i)
        bytes += line;
    return bytes;
}

struct FileKindCase {
    const char* name;
    FileMaker make;
    const char* reason;      // the end of the error; null: the file reads
    qsizetype lineCount = 0; // when it reads
    qsizetype oddLines = 0;  // when it reads
    qsizetype firstOddLine = 0;
};

const FileKindCase kFileKinds[] = {
    {"Folder", [](const QTemporaryDir& d) { return d.path(); }, "Not a regular file."},
    {"Fifo",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath("pipe.qhc");
         mkfifo(QFile::encodeName(path).constData(), 0600);
         return path;
     },
     "Not a regular file."},
    {"EndlessDevice", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); },
     "Not a regular file."},
    {"LinkToAnEndlessDevice",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath("zero.qhc");
         QFile::link("/dev/zero", path);
         return path;
     },
     "Not a regular file."},
    {"SparseTwentyGigabytes",
     [](const QTemporaryDir& d) { return fileWith(d, "263C25\r\n", qint64(20) << 30); },
     "The file is larger than 8 MiB."},
    {"OneByteBeyondTheSizeLimit",
     [](const QTemporaryDir& d) { return fileWith(d, "", qhc::kMaxDocumentBytes + 1); },
     "The file is larger than 8 MiB."},
    {"NulBytesUpToTheSizeLimit",
     [](const QTemporaryDir& d) { return fileWith(d, "", qhc::kMaxDocumentBytes); }, nullptr, 0},
    {"NulAfterTheFirstLine",
     [](const QTemporaryDir& d) {
         return fileWith(d, QByteArray("263C25\r\n\0", 9), qhc::kMaxDocumentBytes);
     },
     nullptr, 1},
    {"MoreLinesThanTheLimit",
     [](const QTemporaryDir& d) {
         return fileWith(d, QByteArray(qhc::kMaxDocumentLines + 1, '\n'));
     },
     "The document has more than 100,000 lines."},
    {"LinesUpToTheLimit",
     [](const QTemporaryDir& d) { return fileWith(d, repeated("\r\n", qhc::kMaxDocumentLines)); },
     nullptr, qhc::kMaxDocumentLines},
    {"OddLinesUpToTheLimit",
     [](const QTemporaryDir& d) {
         return fileWith(d, "24\r\n" + repeated("263\r\n", qhc::kMaxDocumentLines - 1));
     },
     nullptr, qhc::kMaxDocumentLines, qhc::kMaxDocumentLines - 1, 2},
};

void PrintTo(const FileKindCase& c, std::ostream* os) {
    *os << c.name;
}

class DocumentFileKindTest : public testing::TestWithParam<FileKindCase> {};

TEST_P(DocumentFileKindTest, ReadsOrRefusesWithTheReasonAndNeverBlocks) {
    const FileKindCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = c.make(folder);
    const qhc::DecodedDocument read = qhc::ReadDocumentFile(path, kKey);
    if (c.reason) {
        EXPECT_EQ(read.error, "Cannot open file \"" + path + "\". " + c.reason);
        EXPECT_TRUE(read.text.isEmpty());
        return;
    }
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.lineCount, c.lineCount);
    EXPECT_EQ(read.oddLines, c.oddLines);
    EXPECT_EQ(read.firstOddLine, c.firstOddLine);
}

INSTANTIATE_TEST_SUITE_P(Files, DocumentFileKindTest, testing::ValuesIn(kFileKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentRobustnessTest, ManyOddLinesMakeOneMessageWithTheFirstAndTheCount) {
    const qhc::DecodedDocument read =
        qhc::DecodeDocument("24\r\n\r\n" + repeated("263\r\n", 100000), kKey);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.oddLinesMessage(),
              "密文错误！第 3 行的密文长度为奇数（共 100000 行有此错误）。");
    EXPECT_EQ(qhc::DecodeDocument("24\r\n", kKey).oddLinesMessage(), QString());
}

// ---- memory ----

// Runs `work` in a child process whose address space may grow by at most
// `budgetMiB` beyond what it has at the start; true when the work succeeded
// within it. The budgets are several times what the reader needs, so only a
// reader that keeps far more per line or per byte fails them.
bool fitsInMemory(qsizetype budgetMiB, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit =
            rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(budgetMiB) << 20);
        const rlimit bound{limit, limit};
        if (pages == 0 || setrlimit(RLIMIT_AS, &bound) != 0)
            _exit(2);
        try {
            _exit(work() ? 0 : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct MemoryCase {
    const char* name;
    QByteArray bytes;
    qsizetype budgetMiB;
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class DocumentMemoryTest : public testing::TestWithParam<MemoryCase> {};

TEST_P(DocumentMemoryTest, ReadingStaysWithinAFewBytesPerLineAndByte) {
    const MemoryCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = fileWith(folder, c.bytes);
    qhc::DecodeDocument(validDocument(), kKey); // the code page tables, loaded once
    EXPECT_TRUE(fitsInMemory(c.budgetMiB, [&] {
        const bool decoded = qhc::DecodeDocument(c.bytes, kKey).ok();
        const qhc::DecodedDocument fromFile = qhc::ReadDocumentFile(path, kKey);
        // Beyond the line limit the file is refused, which must cost no more.
        return decoded && (fromFile.ok() || fromFile.error.contains("lines"));
    }));
}

const MemoryCase kMemoryCases[] = {
    // A million lines take 2 MiB of text; a reader keeping 50 bytes per line needs 50.
    {"MillionEmptyLines", repeated("\r\n", 1 << 20), 32},
    {"MillionOddLines", repeated("2\n", 1 << 20), 32},
    // One line of 8 MiB of digits: 4 MiB of text, 8 MiB as characters.
    {"OneLineAtTheSizeLimit", QByteArray(qhc::kMaxDocumentBytes - 2, '3') + "\r\n", 96},
};

INSTANTIATE_TEST_SUITE_P(Files, DocumentMemoryTest, testing::ValuesIn(kMemoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failed saves ----

// A folder that the test's own user may write, with one document in it.
struct SavedDocument {
    QTemporaryDir folder;
    QString path = folder.filePath("kept.qhc");
    QByteArray bytes = qhc::EncodeDocument({"1+2", "'原来的内容"}, kKey);

    SavedDocument() {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    void expectKeptAfter(const QString& error) const {
        EXPECT_TRUE(error.startsWith("Cannot create file \"")) << error.toStdString();
        EXPECT_EQ(readBytes(path), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"kept.qhc"})
            << "no temporary file is left behind";
    }
};

// Permission bits do not stop root; the ctest entry "*_unprivileged" runs these
// checks again as an ordinary user.
bool permissionsApply() {
    return geteuid() != 0;
}

TEST(DocumentSaveFailureTest, PermissionReadOnlyFileIsKept) {
    if (!permissionsApply())
        GTEST_SKIP() << "running as root: checked by the unprivileged run";
    SavedDocument saved;
    ASSERT_TRUE(QFile::setPermissions(saved.path, QFile::ReadOwner));
    saved.expectKeptAfter(qhc::WriteDocumentFile(saved.path, {"9"}, kKey));
}

TEST(DocumentSaveFailureTest, PermissionReadOnlyFolderKeepsTheFile) {
    if (!permissionsApply())
        GTEST_SKIP() << "running as root: checked by the unprivileged run";
    SavedDocument saved;
    ASSERT_TRUE(QFile::setPermissions(saved.folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = qhc::WriteDocumentFile(saved.path, {"9"}, kKey);
    QFile::setPermissions(saved.folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    saved.expectKeptAfter(error);
}

TEST(DocumentSaveFailureTest, FullDiskKeepsTheFile) {
    QTemporaryDir mountPoint;
    if (mount("qhcalc-full", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
              "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and mount rights)";
    const QString path = mountPoint.filePath("kept.qhc");
    const QByteArray bytes = qhc::EncodeDocument({"1+2"}, kKey);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString big(200 * 1024, QLatin1Char('1')); // more than the disk holds
    const QString error = qhc::WriteDocumentFile(path, {big}, kKey);
    const QByteArray after = readBytes(path);
    const QStringList left = QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden);
    umount(QFile::encodeName(mountPoint.path()).constData());
    EXPECT_TRUE(error.startsWith("Cannot create file \"")) << error.toStdString();
    EXPECT_EQ(after, bytes);
    EXPECT_EQ(left, QStringList{"kept.qhc"});
}

} // namespace
