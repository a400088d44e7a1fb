/*
 * Implements the desktop services on Qt: message boxes, file, font and colour dialogs, the
 * clipboard, URLs, the desktop database tools and printer queries. The private helpers translate
 * the MsgIcon, MsgButtons and MsgResult values to and from QMessageBox's, and makeMessageBox
 * builds the box that messageBox then runs. Each method is a thin call into one Qt facility;
 * dialogs run modally and report cancellation as an empty string or an empty optional.
 */
#include "QtUiServices.h"

#include "FontColorDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the listed enumerators, which then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Likewise, an unlisted value gets a single OK button.
    return QMessageBox::Ok;
}

MsgResult fromQtButton(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    // Every other answer, including OK itself, counts as Ok.
    default:
        return MsgResult::Ok;
    }
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& caption,
                                            const QString& text, MsgIcon icon, MsgButtons buttons) {
    // Messages break their lines with a carriage return; a label needs a line feed.
    QString shown = text;
    // The pair is replaced first so it becomes one line feed, not two: "a\r\nb\rc" becomes
    // "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return std::make_unique<QMessageBox>(toQtIcon(icon), caption, shown, toQtButtons(buttons),
                                         parent);
}

MsgResult QtUiServices::messageBox(QWidget* parent, const QString& caption, const QString& text,
                                   MsgIcon icon, MsgButtons buttons) {
    // The temporary box is destroyed at the end of this statement, after exec has returned the
    // clicked button's code.
    const int answer = makeMessageBox(parent, caption, text, icon, buttons)->exec();
    // Closing a Yes/No/Cancel box with the window button means Cancel.
    if (buttons == MsgButtons::YesNoCancel && answer == QMessageBox::Escape)
        return MsgResult::Cancel;
    return fromQtButton(answer);
}

QString QtUiServices::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtUiServices::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) {
    // Overwrite confirmation is off because askSaveFileName asks its own question after adding the
    // extension, a name Qt's check would not see.
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<FontChoice> QtUiServices::chooseFont(QWidget* parent, const QFont& initial,
                                                   const QColor& color) {
    FontColorDialog dialog(initial, color, parent);
    // Any result but Accepted, such as Escape or the window's close button, means no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{dialog.selectedFont(), dialog.selectedColor()};
}

std::optional<QColor> QtUiServices::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor color = QColorDialog::getColor(initial, parent);
    // QColorDialog::getColor returns an invalid colour when the user cancels.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

void QtUiServices::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString QtUiServices::clipboardText() {
    return QApplication::clipboard()->text();
}

bool QtUiServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void QtUiServices::updateDesktopDatabase(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    // A tool that is not on the search path is skipped silently.
    if (program.isEmpty())
        return;
    QProcess process;
    process.start(program, {folder});
    // Waits at most 10000 ms, ten seconds; the exit status is not checked, and a tool still
    // running then is ended when process is destroyed.
    process.waitForFinished(10000);
}

QString QtUiServices::defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

bool QtUiServices::hasPrinter() {
    // Any installed printer counts, default or not.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::optional<QSizeF> QtUiServices::defaultPaperSizeInches() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return std::nullopt;
    const QPageSize paper = printer.defaultPageSize();
    if (!paper.isValid())
        return std::nullopt;
    // Width and height in inches, about 8.27 by 11.69 for A4.
    return paper.size(QPageSize::Inch);
}

std::unique_ptr<QPrinter> QtUiServices::defaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return nullptr;
    // HighResolution makes the printer work at the device's resolution rather than the screen's.
    return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

int QtUiServices::showModal(QDialog& dialog) {
    // Returns the dialog's result code, QDialog::Accepted or Rejected unless the dialog sets its
    // own.
    return dialog.exec();
}

} // namespace platform
