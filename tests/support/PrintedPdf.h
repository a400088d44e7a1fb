#pragma once
// Reads back a PDF that a print job wrote, with poppler's command-line tools
// (Debian's poppler-utils): its page count, title and text.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

// Standard output of a poppler tool; a missing tool fails the running test.
inline QString RunPopplerTool(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty()) {
        ADD_FAILURE() << tool << " not found: install poppler-utils (scripts/install-deps.sh)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One field of pdfinfo's report ("Pages", "Title"), empty when missing.
inline QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = RunPopplerTool("pdfinfo", {pdf});
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(field) +
                                      QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int PdfPageCount(const QString& pdf) {
    return PdfInfoField(pdf, QStringLiteral("Pages")).toInt();
}

// The text of one page (1-based), or of all pages for 0, in reading layout.
inline QString PdfText(const QString& pdf, int page = 0) {
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return RunPopplerTool("pdftotext", arguments);
}

// Lines as a PDF's text gives them back: blank lines left out, every run of
// blanks one space (a PDF keeps the characters and their places; the width of
// a gap reads back as one space).
inline QStringList ComparableLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (!line.simplified().isEmpty())
            kept << line.simplified();
    return kept;
}

// The text lines of one page (1-based), or of all pages for 0, as
// ComparableLines gives them.
inline QStringList PdfTextLines(const QString& pdf, int page = 0) {
    return ComparableLines(PdfText(pdf, page).split(QLatin1Char('\n')));
}

} // namespace testsupport
