/*
 * Declares the Qt implementation of UiServices, which platform::ui() hands out when no other
 * services are installed, and the message box factory it uses. Each override maps one seam call
 * onto one Qt facility. The class keeps no state, so the single static instance in UiServices.cpp
 * serves the whole program. makeMessageBox is declared here, outside the class, so a caller can
 * obtain the box itself, built the same way messageBox builds it.
 */
#pragma once
#include "UiServices.h"

#include <QMessageBox>
#include <memory>

namespace platform {

// The message box the real desktop shows: Qt's, with the standard buttons in
// the language of the installed translations.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& caption,
                                            const QString& text, MsgIcon icon, MsgButtons buttons);

// The real desktop: Qt's dialogs, QClipboard, QDesktopServices, QPrinterInfo.
class QtUiServices final : public UiServices {
  public:
    // Shows the box modally; closing a Yes/No/Cancel box without a button gives Cancel, and any
    // other unmatched answer gives Ok.
    MsgResult messageBox(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    // Returns the chosen path without asking about replacing a file; empty when cancelled.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    // Empty when cancelled; otherwise the chosen font, which is the initial font itself when
    // unchanged, and the listed colour.
    std::optional<FontChoice> chooseFont(QWidget* parent, const QFont& initial,
                                         const QColor& color) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool openUrl(const QUrl& url) override;
    // Runs tool on folder and waits up to ten seconds; nothing happens when the tool is not found.
    void updateDesktopDatabase(const QString& tool, const QString& folder) override;
    QString defaultPrinterName() override;
    bool hasPrinter() override;
    // Nullopt without a default printer or without a valid default page size.
    std::optional<QSizeF> defaultPaperSizeInches() override;
    // Null without a default printer.
    std::unique_ptr<QPrinter> defaultPrinter() override;
    int showModal(QDialog& dialog) override;
};

} // namespace platform
