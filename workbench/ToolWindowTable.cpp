/*
 * Holds the tool-window table as a function-local static vector, built on first call and kept for
 * the program's life. Each row pairs the member pointer of a Tools menu action with a factory that
 * default-constructs that window type.
 */
#include "ToolWindowTable.h"

#include "U_Main.h"
#include "U_ToolCombination.h"
#include "U_ToolDigitallyConvert.h"
#include "U_ToolLoanCalc.h"
#include "U_ToolLongIntCalc.h"
#include "U_ToolMeasurementConvert.h"
#include "U_ToolPermutation.h"

namespace {

// One instance per window type gives each row a plain function pointer, which
// ToolWindowRow::create needs; a capturing lambda would not convert to it.
template <typename Window> std::unique_ptr<QWidget> make() {
    return std::make_unique<Window>();
}

} // namespace

namespace workbench {

// In the order the windows are created at start-up.
const std::vector<ToolWindowRow>& TfrmMain::ToolWindowRows() {
    static const std::vector<ToolWindowRow> rows = {
        {&TfrmMain::mmiToolLongIntCalc, make<TfrmToolLongIntCalc>},
        {&TfrmMain::mmiToolMeasurementConvert, make<TfrmToolMeasurementConvert>},
        {&TfrmMain::mmiToolDigitallyConvert, make<TfrmToolDigitallyConvert>},
        {&TfrmMain::mmiToolPermutation, make<TfrmToolPermutation>},
        {&TfrmMain::mmiToolCombination, make<TfrmToolCombination>},
        {&TfrmMain::mmiToolLoanCalc, make<TfrmToolLoanCalc>},
    };
    return rows;
}

} // namespace workbench
