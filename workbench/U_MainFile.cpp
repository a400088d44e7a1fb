// The File menu's document commands (New, Open, Save, Save As), the close
// question, dropped files, the command-line document and the file-type
// association checked at start-up.
#include "AppInfo.h"
#include "FileTypeAssociation.h"
#include "PlainRichEdit.h"
#include "QhcDocument.h"
#include "SaveFileQuestion.h"
#include "U_Main.h"
#include "UiServices.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QString kTypeName = QStringLiteral("QHsoft_Calculator_File");
const QString kExtension = QStringLiteral(".qhc");
const QString kOpenFilter =
    QStringLiteral("QHsoft Calculator ( *.qhc ) (*.qhc);;All Files ( *.* ) (*)");
const QString kSaveFilter = QStringLiteral("QHsoft Calculator ( *.qhc ) (*.qhc)");
const QString kProposedName = QStringLiteral("QHsoft.qhc");
const QString kSaveFirstQuestion = QStringLiteral("文件已经被修改,确定要保存吗?");

} // namespace

namespace workbench {

void TfrmMain::SetStatusFile(const QString& path) {
    stbStatusPanel->setText(path.isEmpty() ? QStringLiteral("文件: 无")
                                           : QStringLiteral("文件: ") + path);
}

bool TfrmMain::OpenDocument(const QString& path) {
    const qhc::DecodedDocument document = qhc::ReadDocumentFile(path, DocumentKey);
    if (!document.ok()) {
        platform::showError(this, document.error);
        return false;
    }
    if (document.oddLines > 0)
        platform::ui().messageBox(this, kAppTitle, document.oddLinesMessage(), MsgIcon::None,
                                  MsgButtons::Ok);
    retText->setPlainText(document.text);
    QTextCursor top = retText->textCursor();
    top.setPosition(0);
    retText->setTextCursor(top);
    SetModified(false);
    SetStatusFile(path);
    CurrentFile = path;
    return true;
}

void TfrmMain::mmiNewClick() {
    if (!SaveChangesFirst(kSaveFirstQuestion))
        return;
    CurrentFile.clear();
    retText->clear();
    SetModified(true);
    SetStatusFile({});
}

void TfrmMain::mmiOpenClick() {
    if (!SaveChangesFirst(kSaveFirstQuestion))
        return;
    const QString path =
        platform::ui().openFileName(this, QStringLiteral("打开"), LastFolder, kOpenFilter);
    if (path.isEmpty())
        return;
    LastFolder = QFileInfo(path).absolutePath();
    OpenDocument(path);
}

void TfrmMain::mmiSaveClick() {
    SaveDocument();
}

void TfrmMain::mmiSaveasClick() {
    SaveDocumentAs();
}

bool TfrmMain::SaveDocument() {
    if (!CurrentFile.isEmpty() && QFileInfo(CurrentFile).isFile())
        return WriteDocument(CurrentFile);
    return SaveDocumentAs();
}

// The current document's name; else the name chosen last; else the usual name
// in the folder used last (the working folder at first).
QString TfrmMain::ProposedSaveName() const {
    if (!CurrentFile.isEmpty())
        return CurrentFile;
    if (!LastSaveName.isEmpty())
        return LastSaveName;
    return LastFolder.isEmpty() ? kProposedName : LastFolder + QLatin1Char('/') + kProposedName;
}

bool TfrmMain::SaveDocumentAs() {
    const QString chosen = platform::askSaveFileName(
        this, QStringLiteral("保存"), ProposedSaveName(), kSaveFilter, kExtension, kAppTitle);
    if (chosen.isEmpty())
        return false;
    LastSaveName = chosen;
    LastFolder = QFileInfo(chosen).absolutePath();
    return WriteDocument(chosen);
}

// Writes the editor's lines to `path`, which then is the current file; a
// failure keeps the current file, Save enabled and the status as they were.
bool TfrmMain::WriteDocument(const QString& path) {
    const QString error = qhc::WriteDocumentFile(path, retText->Lines(), DocumentKey);
    if (!error.isEmpty()) {
        SaveFailed = true;
        platform::showError(this, error);
        return false;
    }
    CurrentFile = path;
    SetModified(false);
    SetStatusFile(CurrentFile);
    return true;
}

bool TfrmMain::SaveChangesFirst(const QString& question) {
    if (!HasUnsavedChanges())
        return true;
    const MsgResult answer = platform::ui().messageBox(this, kAppTitle, question, MsgIcon::Question,
                                                       MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel)
        return false;
    // A save that was cancelled or failed keeps the sheet: nothing unsaved is lost.
    return answer == MsgResult::No || SaveDocument();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    SaveFailed = false;
    if (SaveChangesFirst(QStringLiteral("文件已经被修改,确定要保存及退出程序吗?")))
        event->accept();
    else
        event->ignore();
    // The settings are written also when the closing was cancelled, but not
    // after a document that could not be written.
    if (!SaveFailed)
        SaveSettings();
}

QString TfrmMain::DroppedDocument(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return qhc::IsDocumentPath(path) ? path : QString();
}

// A dropped document is only read: the drop is taken as a copy (or a link),
// never as a move the source might complete by deleting the file, and a drop
// that will be ignored is not taken at all.
bool TfrmMain::AcceptDocumentDrop(QDropEvent* event) {
    if (DroppedDocument(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    AcceptDocumentDrop(event);
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    AcceptDocumentDrop(event);
}

void TfrmMain::dropEvent(QDropEvent* event) {
    if (!AcceptDocumentDrop(event))
        return;
    // The question about unsaved changes waits until the drag has ended: a
    // dialog inside the drop would keep the source waiting for its answer.
    const QString path = DroppedDocument(event->mimeData());
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            if (SaveChangesFirst(kSaveFirstQuestion))
                OpenDocument(path);
        },
        Qt::QueuedConnection);
}

// The arguments joined with nothing between them name the document, so an
// unquoted path with a blank names another file.
void TfrmMain::OpenCommandLineDocument() {
    if (Context.arguments.isEmpty())
        return;
    const QString path = Context.arguments.join(QString());
    if (QFileInfo(path).isFile() && qhc::IsDocumentPath(path))
        OpenDocument(QFileInfo(path).absoluteFilePath());
}

void TfrmMain::CheckFileTypeAssociation() {
    if (Context.exePath.isEmpty() || IsPackagedInstallation(Context.exePath))
        return;
    if (IsFileTypeRegistered(kExtension, kTypeName, Context.exePath))
        return;
    UnregisterFileType(kExtension, kTypeName);
    RegisterFileType(kExtension, kTypeName, kAppTitle, Context.exePath);
}

} // namespace workbench
