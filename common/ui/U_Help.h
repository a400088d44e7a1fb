#pragma once
// The help window both editions show on F1: an HTML help page from the
// program's data folders in a text browser, with its table of contents at the
// left and a find bar (Ctrl+F) below. Links inside the page move within it;
// web addresses go to the desktop (a message says so when it cannot open them).
//
// Each edition passes its own page: ShowHelpWindow makes one window per owner
// at the first call and shows that window again later.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// One heading of a help page: its level (2 a chapter, 3 a section), its text
// and the anchor a link to it names.
struct HelpHeading {
    int level = 0;
    QString text;
    QString anchor;
};

// The chapters and sections of a loaded page, in order: every <h2> and <h3>
// that carries an id.
QList<HelpHeading> HelpContents(const QTextDocument& page);

class TfrmHelp : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    // Loads the page at `path` and lists its contents; the caption becomes the
    // page's title. The page already loaded stays where the reader left it.
    void OpenPage(const QString& path);

    // Finds `text` after the current selection (before it with `backwards`),
    // going round at the end of the page; false when the page holds it nowhere.
    bool Find(const QString& text, bool backwards = false);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildContents();
    void lvwContentsItemActivated(QTreeWidgetItem* item);
    void brwHelpAnchorClicked(const QUrl& link);
    void edtFindTextEdited();
    void btnFindNextClick();
    void btnFindPreviousClick();
    void FindFromBar(bool backwards);
    void centerSelection();
    void FocusFindBar();

    QTreeWidget* lvwContents = nullptr;
    QTextBrowser* brwHelp = nullptr;
    QLineEdit* edtFind = nullptr;
    QPushButton* btnFindNext = nullptr;
    QPushButton* btnFindPrevious = nullptr;
    QLabel* lblFindStatus = nullptr;
    QPushButton* btnClose = nullptr;
    QString LoadedPage;
};

// Shows `owner`'s help window on the page `fileName` found in the data folders
// of `exeFolder` (beside the program, then the installed data folder). A page
// that is nowhere is reported in a warning box with the folders looked in.
void ShowHelpWindow(QWidget& owner, const QString& exeFolder, const QString& fileName);
