#pragma once
// The layout the permutation and combination windows share, drawn like a formula:
// a large letter, the spin boxes "M=" over "N=", a large "=" and the result box,
// the button under the result and explanatory texts at the bottom. Closing the
// window hides it; its values stay for the next showing.
#include <QStringList>
#include <QWidget>

#include <string>

class QLineEdit;
class QPushButton;
class QSpinBox;

class ToolFormulaWindow : public QWidget {
    Q_OBJECT
  protected:
    // The count the window shows for N items available and M taken.
    using CountRoutine = std::string (*)(int n, int m);

    ToolFormulaWindow(QWidget* parent, const QString& objectName, const QString& caption,
                      const QString& letter, const QStringList& notes, CountRoutine count);

  private:
    // Warns when M exceeds N, then calculates either way and shows every digit.
    void btnCalculateClick();
    void warnWhenMExceedsN();
    void createControls();
    void layOutControls(const QString& letter, const QStringList& notes);

    CountRoutine count;
    QSpinBox* setM = nullptr;
    QSpinBox* setN = nullptr;
    QPushButton* btnCalculate = nullptr;
    QLineEdit* edtResult = nullptr;
};
