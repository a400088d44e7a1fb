#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the new file the owner and mode of the file it replaces. Changing the
// owner needs rights the process may lack (an ordinary user cannot give a file
// away); then the new file stays the writer's, which is all it can be.
void keepOwnerAndMode(const QString& path, int handle) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    [[maybe_unused]] const int owned = ::fchown(handle, old.st_uid, old.st_gid);
    // A change of owner clears the set-user and set-group bits: set the mode after it.
    [[maybe_unused]] const int moded = ::fchmod(handle, old.st_mode & 07777);
}

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("The file is %1.").arg(SizeLimitText(maxBytes));
}

} // namespace

QString SizeLimitText(qint64 bytes) {
    const char* units[] = {"bytes", "KiB", "MiB", "GiB"};
    int unit = 0;
    while (unit < 3 && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return QStringLiteral("larger than %1 %2").arg(bytes).arg(QLatin1String(units[unit]));
}

WholeFileRead ReadWholeFile(const QString& path, qint64 maxBytes, bool stopAtNul) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, QStringLiteral("Not a regular file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maxBytes)
        return {{}, tooLarge(maxBytes)};
    // The size may change under the reader: read in pieces up to one byte
    // beyond the limit, which tells a file that grew.
    constexpr qint64 kPiece = 1 << 20;
    WholeFileRead read;
    read.bytes.reserve(std::min(file.size(), maxBytes));
    while (read.bytes.size() <= maxBytes) {
        const qint64 want = std::min(kPiece, maxBytes + 1 - read.bytes.size());
        const qsizetype before = read.bytes.size();
        read.bytes.resize(before + want);
        const qint64 got = file.read(read.bytes.data() + before, want);
        if (got < 0)
            return {{}, file.errorString()};
        read.bytes.resize(before + got);
        if (stopAtNul) {
            const qsizetype nul = read.bytes.indexOf('\0', before);
            if (nul >= 0) {
                read.bytes.truncate(nul);
                return read;
            }
        }
        if (got == 0)
            return read;
    }
    return {{}, tooLarge(maxBytes)};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // A pipe, a device or a folder in the file's place (or named by a link
    // there) is the user's, not a file to replace.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("Not a regular file.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    keepOwnerAndMode(path, file.handle());
    // commit() of Qt 6.4 does not see a failure of its final flush: a write
    // that still sits in the buffer (16 KiB or less) and then fails on a full
    // disk would replace the file with an empty one. Flush and check first.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
