#pragma once
// "进制转换": converts a whole number between the bases 2, 8, 10 and 16 with the
// routines of qhDigitally, by one of the twelve conversions of the drop-down
// list. Any text may be typed; the conversion refuses an empty text and, for the
// sources 2, 8 and 16, characters outside the digits and letters. Closing the
// window hides it; its contents stay for the next showing.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmToolDigitallyConvert : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmToolDigitallyConvert(QWidget* parent = nullptr);

    void btnConvertClick();

  private:
    void FormCreate();
    void layOutControls();

    QLineEdit* edtSource = nullptr;
    QComboBox* drpMode = nullptr;
    QPushButton* btnConvert = nullptr;
    QLineEdit* edtResult = nullptr;
};
