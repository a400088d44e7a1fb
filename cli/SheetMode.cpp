#include "SheetMode.h"
#include "ExitStatus.h"
#include "MDParser10.h"
#include "SheetValue.h"
#include "TextDecoding.h"

#include <ostream>

SheetRun calculateSheets(const std::vector<std::string>& sheets, int decimals) {
    TMDParser parser;
    SheetRun run;
    for (const std::string& sheet : sheets) {
        std::string decoded;
        const qhsheet::SheetOutcome result =
            qhsheet::CalculateSheetText(parser, qhsheet::DecodedView(sheet, decoded), decimals);
        run.output += result.text;
        run.output += '\n';
        if (!result.valid) {
            run.errors += qhsheet::kInvalidExpressionMessage;
            run.errors += '\n';
            run.status = StatusCode(ExitStatus::Failed);
        }
    }
    return run;
}

int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err) {
    const SheetRun run = calculateSheets(sheets, decimals);
    err << run.errors;
    out << run.output;
    return run.status;
}
