/*
 * Calculates a batch of sheet texts with one shared parser and prints each result line, either
 * through C++ streams or through the C library's stdout and stderr. Both printers share
 * calculateSheets, write every sheet's line even after an invalid one, and return the failed
 * status once any sheet was invalid.
 */
#include "SheetMode.h"
#include "ExitStatus.h"
#include "MDParser10.h"
#include "TextDecoding.h"

#include <cstdio>
#include <ostream>

std::vector<qhsheet::SheetOutcome> calculateSheets(const std::vector<std::string>& sheets,
                                                   int decimals) {
    // One parser serves every sheet in turn.
    TMDParser parser;
    std::vector<qhsheet::SheetOutcome> outcomes;
    outcomes.reserve(sheets.size());
    for (const std::string& sheet : sheets) {
        // Storage that DecodedView may use; it lives until CalculateSheetText has read the view.
        std::string decoded;
        outcomes.push_back(
            qhsheet::CalculateSheetText(parser, qhsheet::DecodedView(sheet, decoded), decimals));
    }
    return outcomes;
}

int runSheets(const std::vector<std::string>& sheets, int decimals, std::ostream& out,
              std::ostream& err) {
    ExitStatus status = ExitStatus::Done;
    for (const qhsheet::SheetOutcome& outcome : calculateSheets(sheets, decimals)) {
        out << outcome.text << '\n';
        if (!outcome.valid) {
            out.flush();
            err << qhsheet::kInvalidExpressionMessage << '\n';
            status = ExitStatus::Failed;
        }
    }
    return StatusCode(status);
}

int runSheetsOnStandardOutput(const std::vector<std::string>& sheets, int decimals) {
    ExitStatus status = ExitStatus::Done;
    for (const qhsheet::SheetOutcome& outcome : calculateSheets(sheets, decimals)) {
        // Written by size, so the text goes out whole whatever bytes it holds.
        std::fwrite(outcome.text.data(), 1, outcome.text.size(), stdout);
        std::fputc('\n', stdout);
        if (!outcome.valid) {
            std::fflush(stdout);
            std::fwrite(qhsheet::kInvalidExpressionMessage.data(), 1,
                        qhsheet::kInvalidExpressionMessage.size(), stderr);
            std::fputc('\n', stderr);
            status = ExitStatus::Failed;
        }
    }
    return StatusCode(status);
}
