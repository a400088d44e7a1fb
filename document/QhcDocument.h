#pragma once
// The .qhc document file: one line per editor line, each the editor line's
// GB18030 (GBK) bytes scrambled by qhEncode and ended by CR LF; an empty
// document is a file of zero bytes. Reading splits at CR LF, lone CR or lone LF,
// stops at a NUL byte and takes the digits in either case.
//
// Data flow: editor lines -> EncodeDocument -> bytes -> WriteDocumentFile
// (atomic); ReadDocumentFile -> bytes -> DecodeDocument -> the editor's text,
// or an error that leaves the caller's document as it was.
//
// Limits: a document file holds at most kMaxDocumentBytes and
// kMaxDocumentLines lines, far beyond any sheet; a larger one is refused
// (its size before it is read), so opening never exhausts memory. Reading
// takes time and memory in proportion to the file, a few bytes per line.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace qhc {

// The key of the program's documents: 8 ASCII letters or digits. Files written
// with one key read as other bytes with another, without any message.
inline constexpr char kDefaultDocumentKey[] = "QhSoft66";

inline constexpr qint64 kMaxDocumentBytes = qint64(8) << 20;
inline constexpr qsizetype kMaxDocumentLines = 100'000;

// The message for lines of odd length (each is left as an empty editor
// line): one per document, naming the first such line (counted from 1) and how
// many there are.
QString OddLinesMessage(qsizetype firstLine, qsizetype count);

struct DecodedDocument {
    QString text;               // the editor's text: the decoded lines joined by '\n'
    qsizetype lineCount = 0;    // file lines
    qsizetype oddLines = 0;     // lines of odd length, each an empty editor line
    qsizetype firstOddLine = 0; // the first of them, counted from 1
    QString error;              // non-empty: nothing may be taken from `text`
    bool ok() const { return error.isEmpty(); }
    // The message for the odd lines; empty when there are none.
    QString oddLinesMessage() const;
    // The text's lines (a decoded line that holds a line break counts as two).
    QStringList lines() const;
};

QByteArray EncodeDocument(const QStringList& lines, const std::string& key);
DecodedDocument DecodeDocument(const QByteArray& bytes, const std::string& key);

// Reads and decodes a whole file; a file that cannot be read (missing,
// unreadable, a folder, a pipe, beyond the limits) gives "Cannot open file
// "%s". %s". Reading ends at the first NUL byte; the rest is not read.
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
