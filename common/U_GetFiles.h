#pragma once
// Listing files by extension, optionally through subfolders.
#include <QString>
#include <QStringList>

// A folder text ending in a separator; a blank text stays as it is.
QString NormalizeFolder(const QString& folder);

// Appends to `found` the path of every file under `folder` whose extension
// (from its last point, point included, A-Z lower-cased) equals `ext`, in the
// order the file system gives; with `recurse`, subfolders are searched too.
// The paths stay a list: any character, "|" included, may be in a file name.
void CollectFiles(const QString& folder, const QString& ext, bool recurse, QStringList& found);

// The matching files' paths. `ext` is trimmed and lower-cased first. The paths
// are the real ones (file names are case-sensitive here); callers that show or
// compare names lower-case them.
QStringList GetFileList(const QString& folder, const QString& ext, bool recurse);
