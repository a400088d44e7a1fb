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

#include <sys/mount.h>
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
        EXPECT_EQ(std::size_t(read.lines.size()), fileLines.size()) << label;
        EXPECT_LE(read.oddLines, read.lines.size()) << label;
        return;
    }
    static const QRegularExpression pairError(
        QStringLiteral("^'\\$[^\\r\\n]{0,2}' is not a valid integer value$"));
    EXPECT_TRUE(pairError.match(read.error).hasMatch())
        << label << ": " << read.error.toStdString();
    EXPECT_TRUE(read.lines.isEmpty()) << label;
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
    ASSERT_EQ(read.lines.size(), 1);
    EXPECT_EQ(read.lines[0].size(), line.size());
}

TEST(DocumentRobustnessTest, InvalidGb18030BytesNeverStopTheReading) {
    // Scrambled bytes that are not GB18030 text read as replacement characters.
    const QByteArray bytes =
        QByteArray::fromStdString(qhc::EncodeDocumentLines({"\x81\x30\xFF"}, kKey));
    const qhc::DecodedDocument read = qhc::DecodeDocument(bytes, kKey);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.lines.size(), 1);
    EXPECT_FALSE(read.lines[0].isEmpty());
}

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
