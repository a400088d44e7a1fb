/*
 * Reads and writes .qhc documents as Qt text: lines are converted between QString and GB18030
 * bytes and passed to the line encoder and decoder. DecodeDocument joins the decoded lines into
 * one newline-separated text with TextBuilder, counting lines of odd length and noting the first.
 * A decoding error replaces the whole result with its message. ReadDocumentFile checks the file's
 * size and line count before decoding, and WriteDocumentFile turns a write failure into a message.
 */
#include "QhcDocument.h"

#include "DocumentLines.h"
#include "FileNames.h"
#include "WholeFile.h"
#include "qhEncode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qhc {

namespace {

std::string toGbk(const QString& line) {
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(line);
    return bytes.toStdString();
}

// Decodes line after line into one text with a single decoder; stateless, so
// an incomplete character at the end of a line stays in that line.
class TextBuilder {
  public:
    explicit TextBuilder(qsizetype expectedBytes) { text.reserve(expectedBytes); }
    void appendLine(const std::string* bytes) {
        // Each line after the first is preceded by one newline, so n lines give n - 1 separators
        // and lines() splits back to exactly n; a null or empty line still counts and leaves an
        // empty line.
        if (lines++ > 0)
            text += QLatin1Char('\n');
        if (!bytes || bytes->empty())
            return;
        const QByteArrayView view(bytes->data(), qsizetype(bytes->size()));
        const qsizetype used = text.size();
        // Grows the string by the decoder's worst case, decodes straight into it, then truncates
        // to the characters actually written.
        text.resize(used + decoder.requiredSpace(view.size()));
        QChar* end = decoder.appendToBuffer(text.data() + used, view);
        text.truncate(end - text.constData());
    }
    QString take() {
        text.squeeze();
        return std::move(text);
    }
    qsizetype lineCount() const { return lines; }

  private:
    // Stateless: no bytes are carried over from the end of one line into the next.
    QStringDecoder decoder{"GB18030", QStringConverter::Flag::Stateless};
    QString text;
    qsizetype lines = 0;
};

QString tooManyLines() {
    // The message is English, so its number is too, whatever the user's locale.
    return QStringLiteral("The document has more than %1 lines.")
        .arg(QLocale(QLocale::English).toString(kMaxDocumentLines));
}

} // namespace

QString OddLinesMessage(qsizetype firstLine, qsizetype count) {
    return QStringLiteral("密文错误！第 %1 行的密文长度为奇数（共 %2 行有此错误）。")
        .arg(firstLine)
        .arg(count);
}

QString DecodedDocument::oddLinesMessage() const {
    return oddLines > 0 ? OddLinesMessage(firstOddLine, oddLines) : QString();
}

QStringList DecodedDocument::lines() const {
    // Splitting an empty QString would give one empty line, so a document of no lines gives an
    // empty list.
    return lineCount > 0 ? text.split(QLatin1Char('\n')) : QStringList();
}

QByteArray EncodeDocument(const QStringList& lines, const std::string& key) {
    std::vector<std::string> bytes;
    bytes.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        bytes.push_back(toGbk(line));
    return QByteArray::fromStdString(EncodeDocumentLines(bytes, key));
}

DecodedDocument DecodeDocument(const QByteArray& bytes, const std::string& key) {
    DecodedDocument document;
    // Each decoded byte comes from a pair of file bytes, so about half the file size is reserved.
    TextBuilder text(bytes.size() / 2);
    try {
        DecodeDocumentLines({bytes.constData(), std::size_t(bytes.size())}, key,
                            [&](const std::string* line) {
                                // Set before appendLine, so lineCount() + 1 is this line's 1-based
                                // number: an odd third line records 3. Only the first odd line
                                // sets firstOddLine.
                                if (!line && document.oddLines++ == 0)
                                    document.firstOddLine = text.lineCount() + 1;
                                text.appendLine(line);
                            });
    } catch (const qhEncode::EConvertError& error) {
        // An empty document carrying only the error's message; no partial text is returned.
        return {{}, 0, 0, 0, QString::fromStdString(error.what())};
    }
    document.lineCount = text.lineCount();
    document.text = text.take();
    return document;
}

DecodedDocument ReadDocumentFile(const QString& path, const std::string& key) {
    const WholeFileRead file = ReadWholeFile(path, kMaxDocumentBytes, true);
    if (!file.ok())
        return {{}, 0, 0, 0, CannotOpenFileMessage(path, file.error)};
    // Counted before decoding: the limit keeps the editor that shows the
    // document within bounds.
    qsizetype lines = 0;
    ForEachDocumentLine({file.bytes.constData(), std::size_t(file.bytes.size())},
                        [&](std::string_view) { ++lines; });
    // Over the limit, the file is turned down before any line is decoded.
    if (lines > kMaxDocumentLines)
        return {{}, 0, 0, 0, CannotOpenFileMessage(path, tooManyLines())};
    return DecodeDocument(file.bytes, key);
}

QString WriteDocumentFile(const QString& path, const QStringList& lines, const std::string& key) {
    const QString reason = WriteWholeFile(path, EncodeDocument(lines, key));
    return reason.isEmpty() ? QString() : CannotCreateFileMessage(path, reason);
}

bool IsDocumentPath(const QString& path) {
    // Case-insensitive, so "NOTES.QHC" counts.
    return path.endsWith(QStringLiteral(".qhc"), Qt::CaseInsensitive);
}

QString WithDocumentExtension(const QString& path) {
    return WithExtension(path, QStringLiteral(".qhc"));
}

} // namespace qhc
