#pragma once
// Whole files in and out.
//
// The one way the programs write a file: the new bytes go to a temporary file
// beside the target, which replaces the target only when every byte reached
// the disk. A failed write (full disk, file size limit, no rights, a folder
// that cannot be written) leaves the file that was there byte for byte and no
// temporary file behind. A replaced file keeps its owner and mode where the
// process may set them (root saving over another user's file gives it back to
// that user).
//
// Reading takes a regular file only (a folder, a pipe or a device would block
// or never end) and refuses one beyond the caller's size limit before reading
// it, so a huge or endless file costs neither memory nor time.
//
// Callers put the returned reason into their own message ("Cannot create file
// "%s". %s", the settings warning, the loan window's box).
#include <QByteArray>
#include <QString>

struct WholeFileRead {
    QByteArray bytes;
    QString error; // the reason; empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

// Reads the regular file `path` whole, at most `maxBytes`; a larger file (or
// one that grows beyond the limit while it is read) is refused with a reason
// naming the limit. With `stopAtNul` the reading ends at the first NUL byte,
// which is not kept, and the rest of the file is not read.
WholeFileRead ReadWholeFile(const QString& path, qint64 maxBytes, bool stopAtNul = false);

// "larger than 64 MiB": a byte count in the largest unit that divides it.
QString SizeLimitText(qint64 bytes);

// Writes `bytes` as the whole content of `path`. Returns an empty text on
// success, else the system's reason for the failure ("Not a regular file."
// when a folder, pipe or device is in the file's place).
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
