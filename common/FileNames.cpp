/*
 * Formats file error messages with native separators and gives a save name its extension.
 */
#include "FileNames.h"

#include "TextRules.h"

#include <QDir>

#include <algorithm>

QString CannotOpenFileMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString CannotCreateFileMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString ExtensionOf(const QString& path) {
    // A dot before the last separator is no extension: "v1.2/name" has its dot at 2 and its
    // separator at 4.
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > separator ? path.mid(dot) : QString();
}

QString WithExtension(const QString& chosen, const QString& extension) {
    // "Sum.QHC " trims and lower-cases to ".qhc", so it stays as chosen.
    return TrimBlanks(ExtensionOf(chosen)).toLower() == extension ? chosen : chosen + extension;
}
