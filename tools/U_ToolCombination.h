#pragma once
// "组合公式": the number of selections of M items out of N; the division keeps
// 20 significant digits, so longer results end in zeros.
#include "ToolFormulaWindow.h"

class TfrmToolCombination : public ToolFormulaWindow {
    Q_OBJECT
  public:
    explicit TfrmToolCombination(QWidget* parent = nullptr);
};
