#pragma once
// "无限位整数四则运算": adds, subtracts, multiplies or divides the numbers of two
// boxes with the long-number routines of qhLongIntCalc. Only digits can be typed
// into the boxes; pasted text keeps every character, each non-digit counting as 0.
// Closing the window hides it; its contents stay for the next showing.
#include <QWidget>

#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmToolLongIntCalc : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmToolLongIntCalc(QWidget* parent = nullptr);

    void btnCalculateClick();
    // Key filters: a key set to the null character is discarded.
    void edtNum1KeyPress(QChar& key);
    void edtNum2KeyPress(QChar& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Routine = std::string (*)(std::string_view, std::string_view);
    struct OperatorRow {
        QRadioButton* TfrmToolLongIntCalc::*button;
        const char* objectName;
        const char* caption;
        Routine routine;
    };
    static const OperatorRow operatorRows[];

    void createControls();
    void layOutControls();
    // Shows the message asking for a blank operand; false when one is blank.
    bool operandsPresent(std::string_view first, std::string_view second);
    Routine checkedRoutine() const;

    QLineEdit* edtNum1 = nullptr;
    QRadioButton* radAdd = nullptr;
    QRadioButton* radSub = nullptr;
    QRadioButton* radMul = nullptr;
    QRadioButton* radDiv = nullptr;
    QLineEdit* edtNum2 = nullptr;
    QPushButton* btnCalculate = nullptr;
    QLineEdit* edtResult = nullptr;
    QWidget* operatorPanel = nullptr;
};
