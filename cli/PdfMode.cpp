#include "PdfMode.h"

#include "ConsoleOptions.h"
#include "DocumentCommands.h"
#include "FontStandIns.h"
#include "InputFiles.h"
#include "SheetPdf.h"
#include "TextRules.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

struct PdfArguments {
    std::string sheet;
    std::string pdf;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

struct PaperName {
    const char* name;
    QPageSize::PageSizeId id;
};

const PaperName kPapers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};

std::optional<PdfArguments> parse(const std::vector<std::string>& args) {
    PdfArguments parsed;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--paper" && i + 1 < args.size()) {
            const std::string& name = args[++i];
            const auto paper = std::find_if(std::begin(kPapers), std::end(kPapers),
                                            [&](const PaperName& p) { return name == p.name; });
            if (paper == std::end(kPapers))
                return std::nullopt;
            parsed.paper = paper->id;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return std::nullopt;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2)
        return std::nullopt;
    parsed.sheet = files[0];
    parsed.pdf = files[1];
    return parsed;
}

// The sheet's text: a document's lines or a text file's UTF-8; nothing, with
// the message on `err` and the exit status in `status`, when it cannot be read.
std::optional<std::string> readSheet(const std::string& path, std::ostream& err, int* status) {
    if (isDocumentFile(path)) {
        *status = 1;
        return readDocumentSheet(path, err);
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        err << "qhcalc-cli: cannot read " << path << '\n';
        *status = 2;
        return std::nullopt;
    }
    return text;
}

// The editor's lines of a text: split at line feeds, a carriage return before
// one dropped, no line after a final line feed.
QStringList sheetLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// Qt's notes about its platform (no runtime folder and the like) are not the
// script's business; errors still reach standard error.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// Fonts need a GUI application; the console has no display, so it draws on
// Qt's offscreen platform, with the stand-ins for the Windows font names.
int drawWithFonts(const PdfArguments& arguments, const QStringList& lines, std::ostream& err) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtNotes);
    int argc = 1;
    char name[] = "qhcalc-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    for (const FontStandIn& row : FontStandIns()) {
        QStringList standIns;
        for (const char* family : row.standIns)
            standIns << QString::fromUtf8(family);
        QFont::insertSubstitutions(QString::fromUtf8(row.family), standIns);
    }
    const QString pdf = QString::fromStdString(arguments.pdf);
    const SheetPdfOutcome outcome =
        WriteSheetPdf(pdf, lines, QPageSize(arguments.paper),
                      QFileInfo(QString::fromStdString(arguments.sheet)).fileName());
    if (!outcome.error.isEmpty()) {
        err << outcome.error.toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> runPdfCommand(const std::vector<std::string>& args, std::ostream& err) {
    if (args.empty() || args[0] != "--pdf")
        return std::nullopt;
    const std::optional<PdfArguments> arguments = parse(args);
    if (!arguments) {
        err << console::UsageOf("--pdf");
        return 2;
    }
    int status = 0;
    const std::optional<std::string> text = readSheet(arguments->sheet, err, &status);
    if (!text)
        return status;
    const QString sheet = QString::fromUtf8(*text);
    if (IsBlankText(sheet)) {
        err << "qhcalc-cli: " << arguments->sheet << " is empty: nothing to print\n";
        return 1;
    }
    return drawWithFonts(*arguments, sheetLines(sheet), err);
}
