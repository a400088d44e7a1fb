#include "SheetMode.h"
#include "ExitStatus.h"
#include "MDParser10.h"
#include "SheetValue.h"
#include "TextDecoding.h"

#include <ostream>

int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err) {
    TMDParser parser;
    ExitStatus status = ExitStatus::Done;
    for (const std::string& sheet : sheets) {
        std::string decoded;
        const qhsheet::SheetOutcome result =
            qhsheet::CalculateSheetText(parser, qhsheet::DecodedView(sheet, decoded), decimals);
        out << result.text << '\n';
        if (!result.valid) {
            err << qhsheet::kInvalidExpressionMessage << '\n';
            status = ExitStatus::Failed;
        }
    }
    return StatusCode(status);
}
