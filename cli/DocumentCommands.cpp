/*
 * Runs --to-qhc and --from-qhc and reads a .qhc document given as a sheet file, using the qhc
 * reader and writer with the default key. Both reading paths go through readDocument. It refuses a
 * document that reports an error or any odd lines, so nothing from a damaged document is printed
 * or calculated.
 */
#include "DocumentCommands.h"
#include "ConsoleOptions.h"
#include "ConsoleText.h"

#include "InputFiles.h"
#include "QhcDocument.h"
#include "SheetCalculation.h"

#include <QFile>

#include <ostream>

namespace {

// decodeName turns the path's bytes from the local 8-bit file-name encoding into a QString.
QString fromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The document's text, or nothing with the message written: a damaged line
// spoils the whole document, so nothing is taken from it.
std::optional<qhc::DecodedDocument> readDocument(const std::string& path, std::ostream& err) {
    qhc::DecodedDocument document =
        qhc::ReadDocumentFile(fromLocalPath(path), qhc::kDefaultDocumentKey);
    if (!document.ok()) {
        err << document.error.toStdString() << '\n';
        return std::nullopt;
    }
    // Even one odd line refuses the whole document, and only the message is written.
    if (document.oddLines > 0) {
        err << document.oddLinesMessage().toStdString() << '\n';
        return std::nullopt;
    }
    return document;
}

int toDocument(const std::string& textPath, const std::string& documentPath, std::ostream& err) {
    const InputText text = readInputFile(textPath);
    if (!text.ok()) {
        err << "qhcalc-cli: " << text.error << '\n';
        // An unreadable text file is status 2, while a document that cannot be written is status
        // 1.
        return 2;
    }
    const QStringList lines = DocumentLinesOf(DecodeConsoleText(text.text));
    const QString error =
        qhc::WriteDocumentFile(fromLocalPath(documentPath), lines, qhc::kDefaultDocumentKey);
    if (!error.isEmpty()) {
        err << error.toStdString() << '\n';
        return 1;
    }
    return 0;
}

int fromDocument(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto document = readDocument(path, err);
    if (!document)
        return 1;
    // A document with no lines prints nothing, not even a line feed.
    if (document->lineCount > 0)
        out << document->text.toStdString() << '\n';
    return 0;
}

} // namespace

std::optional<int> runDocumentCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    if (args.empty() || (args[0] != "--to-qhc" && args[0] != "--from-qhc"))
        return std::nullopt;
    // A known command with the wrong number of arguments falls through to its own usage rows and
    // status 2.
    if (args[0] == "--to-qhc" && args.size() == 3)
        return toDocument(args[1], args[2], err);
    if (args[0] == "--from-qhc" && args.size() == 2)
        return fromDocument(args[1], out, err);
    err << console::UsageOf(args[0]);
    return 2;
}

std::optional<std::string> readDocumentSheet(const std::string& path, std::ostream& err) {
    const auto document = readDocument(path, err);
    if (!document)
        return std::nullopt;
    return document->text.toStdString();
}
