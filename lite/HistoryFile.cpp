#include "HistoryFile.h"

#include "TextRules.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QString kTextExtension = QStringLiteral(".txt");

QString extensionOf(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > separator ? path.mid(dot) : QString();
}

QString cannotCreate(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString HistoryFileName(const QString& chosen) {
    if (TrimBlanks(extensionOf(chosen)).toLower() == kTextExtension)
        return chosen;
    return chosen + kTextExtension;
}

QByteArray EncodeHistory(const QStringList& lines, bool* ok) {
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() * 2 + 2;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    if (ok)
        *ok = !encoder.hasError();
    return encoder.hasError() ? QByteArray() : bytes;
}

QString WriteHistoryFile(const QString& path, const QStringList& lines) {
    bool encoded = false;
    const QByteArray bytes = EncodeHistory(lines, &encoded);
    if (!encoded)
        return cannotCreate(path, QStringLiteral("A line holds a character that cannot be "
                                                 "written in the GB18030 code page."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return cannotCreate(path, file.errorString());
    return {};
}

QStringList HistoryLines(const QString& memoText) {
    if (memoText.isEmpty())
        return {};
    return memoText.split(u'\n');
}
