#include "WorkbenchTools.h"

#include "U_ToolCombination.h"
#include "U_ToolLongIntCalc.h"
#include "U_ToolPermutation.h"

#include <QWidget>

namespace {

template <typename Window> QWidget* create(std::vector<std::unique_ptr<QWidget>>& owned) {
    owned.push_back(std::make_unique<Window>());
    owned.back()->setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
    return owned.back().get();
}

} // namespace

// Start-up order: long integers, measurement, base conversion, permutation,
// combination, loan. The measurement, base-conversion and loan windows are not
// part of this build yet; their entries stay empty.
std::vector<std::unique_ptr<QWidget>> CreateToolWindows(TWorkbenchWindows& windows) {
    std::vector<std::unique_ptr<QWidget>> owned;
    windows.frmToolLongIntCalc = create<TfrmToolLongIntCalc>(owned);
    windows.frmToolPermutation = create<TfrmToolPermutation>(owned);
    windows.frmToolCombination = create<TfrmToolCombination>(owned);
    return owned;
}
