#include "QhcDocument.h"

#include "DocumentLines.h"
#include "FileNames.h"
#include "qhEncode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qhc {

namespace {

std::string toGbk(const QString& line) {
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(line);
    return bytes.toStdString();
}

QString fromGbk(const std::string& bytes) {
    QStringDecoder decoder("GB18030");
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

QByteArray EncodeDocument(const QStringList& lines, const std::string& key) {
    std::vector<std::string> bytes;
    bytes.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        bytes.push_back(toGbk(line));
    return QByteArray::fromStdString(EncodeDocumentLines(bytes, key));
}

DecodedDocument DecodeDocument(const QByteArray& bytes, const std::string& key) {
    DecodedDocument document;
    try {
        for (const auto& line :
             DecodeDocumentLines({bytes.constData(), std::size_t(bytes.size())}, key)) {
            document.oddLines += line ? 0 : 1;
            document.lines.append(line ? fromGbk(*line) : QString());
        }
    } catch (const qhEncode::EConvertError& error) {
        document.lines.clear();
        document.error = QString::fromStdString(error.what());
    }
    return document;
}

DecodedDocument ReadDocumentFile(const QString& path, const std::string& key) {
    // A folder or a pipe would block or fail half-way; only plain files are documents.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, 0, CannotOpenFileMessage(path, QStringLiteral("Not a regular file"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, 0, CannotOpenFileMessage(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, 0, CannotOpenFileMessage(path, file.errorString())};
    return DecodeDocument(bytes, key);
}

QString WriteDocumentFile(const QString& path, const QStringList& lines, const std::string& key) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotCreateFileMessage(path, file.errorString());
    const QByteArray bytes = EncodeDocument(lines, key);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return CannotCreateFileMessage(path, file.errorString());
    return {};
}

bool IsDocumentPath(const QString& path) {
    return path.endsWith(QStringLiteral(".qhc"), Qt::CaseInsensitive);
}

QString WithDocumentExtension(const QString& path) {
    return WithExtension(path, QStringLiteral(".qhc"));
}

} // namespace qhc
