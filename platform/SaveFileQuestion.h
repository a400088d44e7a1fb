#pragma once
// Choosing a file to write, so that nothing on disk is replaced unasked: the
// save dialog, the chosen name completed with the file type's extension, and a
// question before an existing file is overwritten. "No" shows the dialog again
// on that name, so the user may choose another one.
#include <QString>

class QWidget;

namespace platform {

// The full name to write, or empty when the user cancelled: nothing is to be
// written. `proposedPath` is the name (and folder) the dialog offers first;
// `extension` (".qhc", ".csv", ".txt") is appended unless the name has it.
QString askSaveFileName(QWidget* parent, const QString& dialogCaption, const QString& proposedPath,
                        const QString& filter, const QString& extension,
                        const QString& messageCaption);

} // namespace platform
