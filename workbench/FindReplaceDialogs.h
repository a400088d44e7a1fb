#pragma once
// The modeless find and replace dialogs of the main window. They only collect
// the texts and options and report the buttons; the window does the searching.
// Both search forward only; neither offers a direction. Texts and options stay
// as the user left them between showings.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QGridLayout;

class TSearchDialog : public QDialog {
    Q_OBJECT
  public:
    QString FindText() const;
    bool MatchCase() const;
    bool WholeWord() const;

    // Shows the dialog, or brings it to the front, with the find text selected.
    void ShowInFront();

  signals:
    void findNext();

  protected:
    TSearchDialog(QWidget* parent, const QString& title);
    // Rows of the text fields; the subclass adds its rows and buttons.
    QGridLayout* fields = nullptr;
    class QVBoxLayout* buttons = nullptr;
    virtual void UpdateButtons();
    // Adds the button "取消", which hides the dialog, below the others.
    void AddCancelButton();
    // Puts `field` right after the find text in the Tab order.
    void TabFromFindTextTo(QWidget* field);

  private:
    QLineEdit* edtFindText = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* btnFindNext = nullptr;
    QPushButton* btnCancel = nullptr;
};

class TFindDialog : public TSearchDialog {
    Q_OBJECT
  public:
    explicit TFindDialog(QWidget* parent);
};

class TReplaceDialog : public TSearchDialog {
    Q_OBJECT
  public:
    explicit TReplaceDialog(QWidget* parent);
    QString ReplaceText() const;

  signals:
    void replace(bool replaceAll);

  protected:
    void UpdateButtons() override;

  private:
    QLineEdit* edtReplaceText = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;
};
