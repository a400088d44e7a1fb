#pragma once
// Test double for the desktop seam: every prompt pops the next scripted answer;
// a prompt nobody scripted fails the running test instead of waiting on a dialog.
#include "UiServices.h"

#include <QList>
#include <deque>

namespace testsupport {

struct ShownMessage {
    QString caption;
    QString text;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
};

struct ShownFileDialog {
    bool save; // a save dialog, else an open dialog
    QString caption;
    QString dir; // the folder or file name proposed
    QString filter;
};

class ScriptedUiServices final : public platform::UiServices {
  public:
    ScriptedUiServices();           // installs itself
    ~ScriptedUiServices() override; // restores the real services; fails on unused answers

    // Answers for the next prompts of each kind, in order.
    void answerMessage(platform::MsgResult answer) { messageAnswers.push_back(answer); }
    void answerFileName(const QString& path) { fileAnswers.push_back(path); }
    void answerFont(std::optional<platform::FontChoice> choice) { fontAnswers.push_back(choice); }
    void answerColor(std::optional<QColor> color) { colorAnswers.push_back(color); }
    // A named default printer also makes the system list a printer.
    void setDefaultPrinter(const QString& name) { printer = name; }
    // The paper the default printer reports; nothing: it cannot be asked.
    void setDefaultPaperSize(std::optional<QSizeF> inches) { paperInches = inches; }
    // The next print job on the default printer goes to this PDF file.
    void answerPrintToPdf(const QString& path) { pdfAnswers.push_back(path); }
    // Whether the desktop opens the files and addresses handed to it.
    bool openUrlSucceeds = true;

    // What the program did.
    QList<ShownMessage> messages;
    QList<ShownFileDialog> fileDialogs;
    QList<QUrl> openedUrls;
    QStringList desktopDatabases; // "tool folder" of each database the desktop was told of
    QList<QDialog*> modalWindows; // windows shown modally, in order; none is shown
    std::optional<platform::FontChoice> fontDialogOpenedWith; // the last font dialog's start
    QString clipboard;
    int clipboardWrites = 0;
    QStringList printedPdfs; // the files the print jobs went to, in order

    platform::MsgResult messageBox(QWidget* parent, const QString& caption, const QString& text,
                                   platform::MsgIcon icon, platform::MsgButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    std::optional<platform::FontChoice> chooseFont(QWidget* parent, const QFont& initial,
                                                   const QColor& color) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override { return clipboard; }
    bool openUrl(const QUrl& url) override;
    void updateDesktopDatabase(const QString& tool, const QString& folder) override {
        desktopDatabases << tool + QLatin1Char(' ') + folder;
    }
    QString defaultPrinterName() override { return printer; }
    bool hasPrinter() override { return !printer.isEmpty(); }
    std::optional<QSizeF> defaultPaperSizeInches() override { return paperInches; }
    std::unique_ptr<QPrinter> defaultPrinter() override;
    int showModal(QDialog& dialog) override;

  private:
    QString nextFileAnswer(const QString& caption);

    std::deque<platform::MsgResult> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<std::optional<platform::FontChoice>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    QString printer;
    std::optional<QSizeF> paperInches;
    std::deque<QString> pdfAnswers;
};

} // namespace testsupport
