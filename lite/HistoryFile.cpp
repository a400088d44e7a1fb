/*
 * Turns history lines into GB18030 bytes with CR LF after each and writes them through
 * WriteWholeFile, reporting an encoding or write failure as a cannot-create message.
 */
#include "HistoryFile.h"

#include "FileNames.h"
#include "WholeFile.h"

#include <QDir>
#include <QStringEncoder>

#include <algorithm>

QByteArray EncodeHistory(const QStringList& lines, bool* ok) {
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    qsizetype size = 0;
    // An estimate only: two bytes per UTF-16 unit plus CR LF.
    for (const QString& line : lines)
        size += line.size() * 2 + 2;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    // hasError stays set once any line fails, so one bad line empties the whole result.
    if (ok)
        *ok = !encoder.hasError();
    return encoder.hasError() ? QByteArray() : bytes;
}

QString WriteHistoryFile(const QString& path, const QStringList& lines) {
    bool encoded = false;
    const QByteArray bytes = EncodeHistory(lines, &encoded);
    if (!encoded)
        return CannotCreateFileMessage(path,
                                       QStringLiteral("A line holds a character that cannot be "
                                                      "written in the GB18030 code page."));
    const QString reason = WriteWholeFile(path, bytes);
    return reason.isEmpty() ? QString() : CannotCreateFileMessage(path, reason);
}

QStringList HistoryLines(const QString& memoText) {
    // split would give one empty line for an empty text.
    if (memoText.isEmpty())
        return {};
    return memoText.split(u'\n');
}
