#pragma once
// The one seam between the windows and the desktop: message boxes, questions,
// file/font/colour dialogs, the clipboard, opening files or web addresses and
// printer queries all go through UiServices. The program installs the Qt
// implementation; tests install a scripted one that answers without a dialog.
#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

enum class MsgIcon { None, Information, Warning, Question, Critical };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

// A font with its colour, as the font dialog chooses them.
struct FontChoice {
    QFont font;
    QColor color;
};

class UiServices {
  public:
    virtual ~UiServices() = default;

    virtual MsgResult messageBox(QWidget* parent, const QString& caption, const QString& text,
                                 MsgIcon icon, MsgButtons buttons) = 0;

    // Empty result: the user cancelled. `dir` may name a file, which the dialog
    // proposes; the save dialog never asks before overwriting (the program asks
    // where it must).
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    // Opens on `initial` in `color`; OK without a change returns `initial` itself.
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const QFont& initial,
                                                 const QColor& color) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;

    // Opens a local file or a web address with the desktop's default handler.
    virtual bool openUrl(const QUrl& url) = 0;
    // Tells the desktop that one of its databases changed: runs `tool`
    // (update-mime-database, update-desktop-database) on `folder` when the
    // tool is installed; a missing tool is no error.
    virtual void updateDesktopDatabase(const QString& tool, const QString& folder) = 0;

    // Printer queries: the default printer's name, empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // True when the system lists at least one printer.
    virtual bool hasPrinter() = 0;
    // The default printer's paper size in inches; nothing when no printer can
    // be asked.
    virtual std::optional<QSizeF> defaultPaperSizeInches() = 0;
    // A printer set up for one job on the default printer, or nullptr when
    // there is none. Whoever prints owns it.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;

    // Shows one of the program's own windows modally (about, donation, splash)
    // and returns its result code when it closes.
    virtual int showModal(QDialog& dialog) = 0;
};

// The error box of a command that could not do its job (a file that cannot be
// opened or written, a print job that failed, a tool's arithmetic fault): the
// message under the program's title with the critical icon and OK.
void showError(QWidget* parent, const QString& message);

// The services in force; the Qt implementation unless a test installed another.
UiServices& ui();
// Installs `services` (not owned) for the rest of the run; nullptr restores Qt's.
void setUiServices(UiServices* services);

} // namespace platform
