#include "U_ToolPermutation.h"

#include "qhCombinatorics.h"

#include <QLineEdit>
#include <QSpinBox>

TfrmToolPermutation::TfrmToolPermutation(QWidget* parent)
    : ToolFormulaWindow(parent, QStringLiteral("frmToolPermutation"), QStringLiteral("排列公式"),
                        QStringLiteral("P"),
                        {QStringLiteral("说明：此公式为N选M的排列公式。"),
                         QStringLiteral("全排列，请设置M=N。")}) {}

void TfrmToolPermutation::btnCalculateClick() {
    warnWhenMExceedsN();
    const std::string product = qhLongIntCalc::PermutationProduct(setN->value(), setM->value());
    edtResult->setText(QString::fromStdString(product));
    edtResult->setCursorPosition(0);
}
