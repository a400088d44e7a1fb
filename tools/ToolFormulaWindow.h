#pragma once
// The layout the permutation and combination windows share, drawn like a formula:
// a large letter, the spin boxes "M=" over "N=", a large "=" and the result box,
// the button under the result and explanatory texts at the bottom. Closing the
// window hides it; its values stay for the next showing.
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSpinBox;

class ToolFormulaWindow : public QWidget {
    Q_OBJECT
  public:
    virtual void btnCalculateClick() = 0;

  protected:
    ToolFormulaWindow(QWidget* parent, const QString& objectName, const QString& caption,
                      const QString& letter, const QStringList& notes);

    // Shows the warning when M exceeds N; the calculation carries on either way.
    void warnWhenMExceedsN();

    QSpinBox* setM = nullptr;
    QSpinBox* setN = nullptr;
    QPushButton* btnCalculate = nullptr;
    QLineEdit* edtResult = nullptr;

  private:
    void createControls();
    void layOutControls(const QString& letter, const QStringList& notes);
};
