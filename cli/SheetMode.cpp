#include "SheetMode.h"
#include "ConsoleText.h"
#include "MDParser10.h"
#include "SheetCalculation.h"

#include <ostream>

int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err) {
    TMDParser parser;
    int status = 0;
    for (const std::string& sheet : sheets) {
        const SheetResult result = CalculateSheetText(parser, DecodeConsoleText(sheet), decimals);
        out << result.text.toStdString() << '\n';
        if (!result.valid) {
            err << kInvalidExpressionMessage.toStdString() << '\n';
            status = 1;
        }
    }
    return status;
}
