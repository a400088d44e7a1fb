#pragma once
#include "UiServices.h"

namespace platform {

// The real desktop: Qt's dialogs, QClipboard, QDesktopServices, QPrinterInfo.
class QtUiServices final : public UiServices {
public:
    MsgResult messageBox(QWidget* parent, const QString& caption, const QString& text,
                         MsgIcon icon, MsgButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool openUrl(const QUrl& url) override;
    QString defaultPrinterName() override;
    int showModal(QDialog& dialog) override;
};

} // namespace platform
