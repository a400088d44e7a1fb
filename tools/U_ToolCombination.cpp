/*
 * Builds the 组合公式 window from ToolFormulaWindow, with symbol C, one note line and the
 * combination-quotient routine.
 */
#include "U_ToolCombination.h"

#include "qhCombinatorics.h"
TfrmToolCombination::TfrmToolCombination(QWidget* parent)
    : ToolFormulaWindow(parent, QStringLiteral("frmToolCombination"), QStringLiteral("组合公式"),
                        QStringLiteral("C"), {QStringLiteral("说明：此公式为N选M的组合公式。")},
                        qhLongIntCalc::CombinationQuotient) {}
