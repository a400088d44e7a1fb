/*
 * Builds the 排列公式 window from ToolFormulaWindow, with symbol P, two note lines and the
 * permutation-product routine.
 */
#include "U_ToolPermutation.h"

#include "qhCombinatorics.h"
TfrmToolPermutation::TfrmToolPermutation(QWidget* parent)
    : ToolFormulaWindow(
          parent, QStringLiteral("frmToolPermutation"), QStringLiteral("排列公式"),
          QStringLiteral("P"),
          {QStringLiteral("说明：此公式为N选M的排列公式。"), QStringLiteral("全排列，请设置M=N。")},
          qhLongIntCalc::PermutationProduct) {}
