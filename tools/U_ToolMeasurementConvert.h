#pragma once
// "度量转换": multiplies a quantity by the factor of one of the 42 conversions of
// qhMeasurement and shows the product with 15 significant digits. Only digits and
// the point can be typed into the number box; a pasted text that is no number
// brings the application's error box and the result keeps its text. Closing the
// window hides it; its contents stay for the next showing.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmToolMeasurementConvert : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmToolMeasurementConvert(QWidget* parent = nullptr);

    void btnConvertClick();
    // Key filter: a key set to the null character is discarded.
    void edtNumberKeyPress(QChar& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void layOutControls();

    QLineEdit* edtNumber = nullptr;
    QComboBox* drpType = nullptr;
    QPushButton* btnConvert = nullptr;
    QLineEdit* edtResult = nullptr;
};
