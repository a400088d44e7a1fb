// qhcalc-cli-qt: qhcalc-cli's commands that need Qt (documents, --pdf, --lite,
// --base, --measure, --loan, --version), started by qhcalc-cli with the same
// arguments; it runs every other command the same way (see ConsoleRun.h).
#include "AppInfo.h"
#include "ConsoleRun.h"
#include "DocumentCommands.h"
#include "LiteMode.h"
#include "PdfMode.h"
#include "ToolCommands.h"

#include <iostream>

namespace {

std::optional<int> runQtCommand(const std::vector<std::string>& args, std::istream& in,
                                std::ostream& out, std::ostream& err) {
    if (auto status = runToolCommand(args, out, err))
        return status;
    if (auto status = runLiteCommand(args, in, out, err))
        return status;
    if (auto status = runDocumentCommand(args, out, err))
        return status;
    return runPdfCommand(args, err);
}

// "qhcalc-cli 6.6" (the version both editions show, without its "v"), the
// copyright notice and the licence.
std::string versionText() {
    QString version = kAppVersion;
    if (version.startsWith(QLatin1Char('v')))
        version.remove(0, 1);
    return "qhcalc-cli " + version.toStdString() + '\n' + kCopyrightNotice.toStdString() +
           "\nLicense: " + kLicense.toStdString() + '\n';
}

constexpr QtCommands kQtCommands = {runQtCommand, versionText, readDocumentSheet};

int noHandOver(const std::string*) {
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return RunConsole(std::vector<std::string>(argv + 1, argv + argc), &kQtCommands, noHandOver);
}
