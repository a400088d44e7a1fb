#pragma once
// The history as a text file: one formula per line, each line's GBK bytes
// (GB18030 for characters beyond GBK) followed by CR LF; an empty history is a
// file of zero bytes. The file is replaced atomically: a failed save leaves
// the file that was there as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The extension a history file is saved with: WithExtension appends it unless
// the chosen name's extension, trimmed and lower-cased, already is ".txt".
inline const QString kHistoryExtension = QStringLiteral(".txt");

// The file's bytes. A line that cannot be encoded (a lone surrogate) gives an
// empty result and `ok` false rather than a silent "?".
QByteArray EncodeHistory(const QStringList& lines, bool* ok = nullptr);

// Writes the file; an empty result means success, otherwise the message
// "Cannot create file "%s". %s" with the name and the reason.
QString WriteHistoryFile(const QString& path, const QStringList& lines);

// The memo's text as history lines: none for an empty text.
QStringList HistoryLines(const QString& memoText);
