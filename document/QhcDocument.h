#pragma once
// The .qhc document file: one line per editor line, each the editor line's
// GB18030 (GBK) bytes scrambled by qhEncode and ended by CR LF; an empty
// document is a file of zero bytes. Reading splits at CR LF, lone CR or lone LF,
// stops at a NUL byte and takes the digits in either case.
//
// Data flow: editor lines -> EncodeDocument -> bytes -> WriteDocumentFile
// (atomic); ReadDocumentFile -> bytes -> DecodeDocument -> lines, or an error
// that leaves the caller's document as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace qhc {

// The key of the program's documents: 8 ASCII letters or digits. Files written
// with one key read as other bytes with another, without any message.
inline constexpr char kDefaultDocumentKey[] = "QhSoft66";

// Message for a line of odd length: its editor line is left empty.
inline const QString kOddLineMessage = QStringLiteral("密文错误！");

struct DecodedDocument {
    QStringList lines;
    int oddLines = 0; // lines of odd length, each shown as an empty editor line
    QString error;    // non-empty: nothing may be taken from `lines`
    bool ok() const { return error.isEmpty(); }
};

QByteArray EncodeDocument(const QStringList& lines, const std::string& key);
DecodedDocument DecodeDocument(const QByteArray& bytes, const std::string& key);

// Reads and decodes a whole file; a file that cannot be read (missing,
// unreadable, a folder, a pipe) gives "Cannot open file "%s". %s".
DecodedDocument ReadDocumentFile(const QString& path, const std::string& key);
// Writes atomically; an empty result means success, otherwise the message
// "Cannot create file "%s". %s" and the file that was there is untouched.
QString WriteDocumentFile(const QString& path, const QStringList& lines, const std::string& key);

// Whether the path ends in ".qhc" in any case.
bool IsDocumentPath(const QString& path);
// The name Save As writes: ".qhc" appended unless the extension, trimmed and
// lower-cased, already is ".qhc" (so "a.txt" becomes "a.txt.qhc").
QString WithDocumentExtension(const QString& path);

} // namespace qhc
