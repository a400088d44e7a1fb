/*
 * Implements the save-name loop: the save dialog through ui(), completion with the extension, and
 * a Yes/No question through ui() whenever the completed name is an existing file. The loop ends
 * only on cancel, a new name, a folder's name or Yes.
 */
#include "SaveFileQuestion.h"

#include "FileNames.h"
#include "UiServices.h"

#include <QFileInfo>

namespace platform {

namespace {

QString OverwriteQuestion(const QString& fullName) {
    return QStringLiteral("文件已经存在,你确定要覆盖文件[") + fullName + QStringLiteral("]吗?");
}

} // namespace

QString askSaveFileName(QWidget* parent, const QString& dialogCaption, const QString& proposedPath,
                        const QString& filter, const QString& extension,
                        const QString& messageCaption) {
    QString proposed = proposedPath;
    for (;;) {
        const QString chosen = ui().saveFileName(parent, dialogCaption, proposed, filter);
        if (chosen.isEmpty())
            return {};
        // Example: choosing /home/u/report with ".csv" gives /home/u/report.csv; a relative name
        // is made absolute against the current folder.
        const QString fullName = QFileInfo(WithExtension(chosen, extension)).absoluteFilePath();
        // A folder of that name is no file to replace: the write reports it.
        const QFileInfo existing(fullName);
        if (!existing.exists() || existing.isDir())
            return fullName;
        const MsgResult answer =
            ui().messageBox(parent, messageCaption, OverwriteQuestion(fullName), MsgIcon::Question,
                            MsgButtons::YesNo);
        if (answer == MsgResult::Yes)
            return fullName;
        // After No the dialog reopens on the completed name, not on what was typed.
        proposed = fullName;
    }
}

} // namespace platform
