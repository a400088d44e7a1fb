#pragma once
// File names and file messages both programs share: the messages of a file
// that cannot be opened or written, and the rule that gives a chosen name its
// extension.
#include <QString>

// "Cannot open file "%s". %s" with the name and the system's reason.
QString CannotOpenFileMessage(const QString& path, const QString& reason);
// "Cannot create file "%s". %s" with the name and the system's reason.
QString CannotCreateFileMessage(const QString& path, const QString& reason);

// The extension of a path: from the last point after the last separator, the
// point included; empty when there is none.
QString ExtensionOf(const QString& path);

// The name a save writes: `chosen`, with `extension` (".qhc", ".txt") appended
// unless its extension, trimmed of blanks and lower-cased, already is that one.
QString WithExtension(const QString& chosen, const QString& extension);
