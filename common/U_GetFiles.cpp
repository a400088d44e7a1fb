/*
 * Lists files by extension: GetFileList prepares the extension once, then CollectFiles walks a
 * folder, recursing into real subfolders and appending matching paths built from the slash-ended
 * folder text.
 */
#include "U_GetFiles.h"

#include "TextRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QString NormalizeFolder(const QString& folder) {
    if (IsBlankText(folder) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

void CollectFiles(const QString& folder, const QString& ext, bool recurse, QStringList& found) {
    const QString base = NormalizeFolder(folder);
    QDirIterator entries(base,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isDir()) {
            // Links to folders are not followed: a link to a parent would never end.
            if (recurse && !entry.isSymLink())
                CollectFiles(base + entry.fileName(), ext, recurse, found);
            continue;
        }
        const QString name = entry.fileName();
        const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
        // Only the part from the last point is compared, so "Blue.SKN" matches ".skn" while
        // "blue.skn.bak" and names without a point do not.
        if (point < 0 || LowerAscii(name.mid(point)) != ext)
            continue;
        found << base + name;
    }
}

QStringList GetFileList(const QString& folder, const QString& ext, bool recurse) {
    QStringList found;
    // Done here and not in CollectFiles, because the recursion passes the prepared extension down
    // unchanged.
    CollectFiles(folder, LowerAscii(TrimBlanks(ext)), recurse, found);
    return found;
}
