// The one write helper: a write either replaces the file whole or leaves the
// old bytes and says why. The size limit (RLIMIT_FSIZE with SIGXFSZ ignored)
// makes the write fail with EFBIG like a full disk, both for a write that sits
// in the file's buffer until the end (the case Qt 6.4's commit() misses) and
// for one large enough to go to the disk at once.
#include "WholeFile.h"
#include "FileBytes.h"
#include "QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Files may not grow beyond `bytes` while it lives; a write past the limit
// fails with EFBIG instead of killing the process.
class FileSizeLimit {
  public:
    // SIGXFSZ would otherwise end the process. Only the soft limit is lowered, and active records
    // whether setrlimit took it, for example failing when bytes exceeds the hard limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Both the old limit and the old handler are restored, so later tests run unconstrained.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // Copying is deleted so the saved state is restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active = false;

  private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// One write: the bytes already on disk, if any, the size of the new content, the file-size limit
// during the write, and whether the write must succeed.
struct WriteCase {
    const char* name;
    std::optional<QByteArray> oldBytes; // none: the file does not exist yet
    qsizetype newSize;
    rlim_t sizeLimit; // 0: no limit
    bool written;
};

// CRLF breaks and multibyte text in the old bytes make any change to them at byte level show up.
const QByteArray kOld = "1+2\r\n'原来的内容\r\n";

// 1001 bytes against a 1000 limit is the buffered write that fails only at the end; 1 MiB against
// 64 KiB is the one that goes to disk at once. Exactly 1000 against 1000 must still succeed.
const WriteCase kWriteCases[] = {
    {"NewFileIsWritten", std::nullopt, 100, 0, true},
    {"ExistingFileIsReplaced", kOld, 100, 0, true},
    {"EmptyContentMakesAnEmptyFile", kOld, 0, 0, true},
    {"LargeFileIsWritten", kOld, 3 << 20, 0, true},
    {"SmallWriteBeyondTheSizeLimitKeepsTheOldBytes", kOld, 5000, 1000, false},
    {"BufferedWriteJustBeyondTheSizeLimitKeepsTheOldBytes", kOld, 1001, 1000, false},
    {"LargeWriteBeyondTheSizeLimitKeepsTheOldBytes", kOld, 1 << 20, 64 << 10, false},
    {"SmallWriteBeyondTheSizeLimitLeavesNoNewFile", std::nullopt, 5000, 1000, false},
    {"WriteWithinTheSizeLimitSucceeds", kOld, 1000, 1000, true},
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeFileWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WholeFileWriteTest, ReplacesWholeOrKeepsTheOldBytesWithAReason) {
    const WriteCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("target.qhc");
    if (c.oldBytes)
        writeBytes(path, *c.oldBytes);
    // The content is 'A' with a newline at byte 0 and then every 64 bytes.
    QByteArray bytes(c.newSize, 'A');
    for (qsizetype i = 0; i < bytes.size(); i += 64)
        bytes[i] = '\n';

    QString reason;
    {
        // The limit lives only for this block, so its destructor lifts it right after the write
        // and before the checks.
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit) {
            limit.emplace(c.sizeLimit);
            // Without the limit the failing rows would test nothing, so the row stops here.
            ASSERT_TRUE(limit->active);
        }
        reason = WriteWholeFile(path, bytes);
    }
    if (c.written) {
        EXPECT_TRUE(reason.isEmpty()) << reason;
        EXPECT_EQ(readBytes(path), bytes);
    } else {
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(readBytes(path), c.oldBytes.value_or("<unreadable>"));
    }
    // One file stays when an old file existed or the write succeeded, none otherwise. QDir::Hidden
    // also lists dot-named leftovers.
    const QStringList expected =
        c.oldBytes || c.written ? QStringList{"target.qhc"} : QStringList{};
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected)
        << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Files, WholeFileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The write is refused, and the folder stays a folder.
TEST(WholeFileTest, AFolderInThePlaceOfTheFileIsRefusedWithAReason) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sub");
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(WriteWholeFile(path, "x").isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Both a FIFO and a symbolic link to /dev/null get the exact reason, and neither is replaced by a
// regular file.
TEST(WholeFileTest, APipeOrALinkToADeviceIsNeverReplaced) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.qhc");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(WriteWholeFile(pipe, "x"), "Not a regular file.");
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "still the pipe";
    const QString link = folder.filePath("null.qhc");
    ASSERT_TRUE(QFile::link("/dev/null", link));
    EXPECT_EQ(WriteWholeFile(link, "x"), "Not a regular file.");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(WholeFileTest, AMissingFolderIsRefusedWithAReason) {
    QTemporaryDir folder;
    EXPECT_FALSE(WriteWholeFile(folder.filePath("missing/target.qhc"), "x").isEmpty());
}

struct stat statOf(const QString& path) {
    // The zero start means a failed stat returns mode 0, which fails the checks instead of reading
    // garbage.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// The mask 07777 drops the file-type bits, leaving the permissions 0604 to compare.
TEST(WholeFileTest, AReplacedFileKeepsItsMode) {
    QTemporaryDir folder;
    const QString path = folder.filePath("target.qhc");
    writeBytes(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    ASSERT_EQ(WriteWholeFile(path, "new"), QString());
    EXPECT_EQ(statOf(path).st_mode & 07777, 0604u);
}

// Giving a file uid and gid 65534 needs root; the test checks that the content is replaced while
// owner, group and mode stay as they were.
TEST(WholeFileTest, RootSavingOverAnotherUsersFileKeepsItsOwnerAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir folder;
    const QString path = folder.filePath("target.qhc");
    writeBytes(path, kOld);
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    ASSERT_EQ(WriteWholeFile(path, "new"), QString());
    const struct stat after = statOf(path);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

} // namespace
