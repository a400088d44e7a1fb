#pragma once
// The splash window: a borderless 400 x 300 picture in the middle of the screen.
// At start-up it stays up for the pause, says "正在启动……" and cannot be clicked
// away; shown again from the menu it says how to close it and closes on the
// first click on the picture.
#include <QDialog>

class QLabel;
class QLineEdit;
class TClickLabel;

class TfrmStartup : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmStartup(QWidget* parent = nullptr);

    // From now on a click on the picture closes the window.
    void AllowClickToClose();

  private:
    void imgStartupClick();

    TClickLabel* imgStartup = nullptr;
    QLabel* lblState = nullptr;         // over the picture's bottom left corner
    QLineEdit* edtAllowClose = nullptr; // hidden; "1" lets a click close the window
};
