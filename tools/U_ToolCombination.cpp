#include "U_ToolCombination.h"

#include "qhCombinatorics.h"

#include <QLineEdit>
#include <QSpinBox>

TfrmToolCombination::TfrmToolCombination(QWidget* parent)
    : ToolFormulaWindow(parent, QStringLiteral("frmToolCombination"), QStringLiteral("组合公式"),
                        QStringLiteral("C"), {QStringLiteral("说明：此公式为N选M的组合公式。")}) {}

void TfrmToolCombination::btnCalculateClick() {
    warnWhenMExceedsN();
    const std::string quotient = qhLongIntCalc::CombinationQuotient(setN->value(), setM->value());
    edtResult->setText(QString::fromStdString(quotient));
    edtResult->setCursorPosition(0);
}
