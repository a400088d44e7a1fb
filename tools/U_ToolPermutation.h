#pragma once
// "排列公式": the number of arrangements of M items out of N, shown digit for digit.
#include "ToolFormulaWindow.h"

class TfrmToolPermutation : public ToolFormulaWindow {
    Q_OBJECT
  public:
    explicit TfrmToolPermutation(QWidget* parent = nullptr);
};
