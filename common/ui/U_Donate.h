#pragma once
// The donation window, shared by both editions: a few lines of text, the
// button "捐助" and a link, both opening the donation page, and "关闭".
#include <QDialog>

class QPushButton;
class TClickLabel;

class TfrmDonate : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDonate(QWidget* parent = nullptr);

  protected:
    // Every showing starts on "关闭".
    void showEvent(QShowEvent* event) override;

  private:
    void btnDonateClick();
    void lblDonateUrlClick();

    QPushButton* btnDonate = nullptr;
    TClickLabel* lblDonateUrl = nullptr;
    QPushButton* btnClose = nullptr;
};
