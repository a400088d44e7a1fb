// qhcalc-cli --pdf: the pages the preview shows, as a PDF whose text is the
// sheet's, from a text sheet or a document, on A4 or Letter; and its refusals.
#include "PrintedPdf.h"
#include "QhcDocument.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines mix CJK text, full-width punctuation and quoted comments. The same list is the
// expected result of PdfTextLines, so each line must come back from the PDF exactly.
const QStringList kChineseSheet = {
    QStringLiteral("行一用面长页 '第一行"),
    QStringLiteral("100*(1+5%) '本金一年后的金额"),
    QStringLiteral("方日月人大小心水火金言门马"),
    QStringLiteral("SQRT(2)+PI '平方根与圆周率，（全角）"),
};

struct Outcome {
    int exitCode = -1;
    QString err;
};

class PdfModeTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    void writeText(const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // QProcess passes the arguments without a shell, so paths need no quoting, unlike the
    // popen-based tests. Standard output is not kept. If the wait times out, the expectation fails
    // but the exit code is still read.
    Outcome run(const QStringList& arguments) {
        QProcess cli;
        cli.start(QStringLiteral(QHCALC_CLI), arguments);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
    }
    QTemporaryDir folder;
};

TEST_F(PdfModeTest, ATextSheetGivesBackItsLinesOnA4) {
    // Lines are joined with CRLF and a final CRLF is added. The text read back must still be
    // exactly the four lines, with no extra empty line.
    writeText("sheet.txt", kChineseSheet.join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    const Outcome outcome = run({"--pdf", path("sheet.txt"), path("sheet.pdf")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err, QString());
    EXPECT_EQ(testsupport::PdfTextLines(path("sheet.pdf")), kChineseSheet);
    EXPECT_TRUE(testsupport::PdfInfoField(path("sheet.pdf"), QStringLiteral("Page size"))
                    .contains(QLatin1String("A4")));
    // The title is the sheet's file name alone, without its folder.
    EXPECT_EQ(testsupport::PdfInfoField(path("sheet.pdf"), QStringLiteral("Title")), "sheet.txt");
}

TEST_F(PdfModeTest, ADocumentOnLetterPaper) {
    ASSERT_EQ(qhc::WriteDocumentFile(path("sheet.qhc"), kChineseSheet, qhc::kDefaultDocumentKey),
              QString());
    // --paper comes after both paths. "Letter" is given capitalised, while the page-size field is
    // checked for lower-case "letter".
    const Outcome outcome =
        run({"--pdf", path("sheet.qhc"), path("sheet.pdf"), "--paper", "Letter"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(testsupport::PdfTextLines(path("sheet.pdf")), kChineseSheet);
    EXPECT_TRUE(testsupport::PdfInfoField(path("sheet.pdf"), QStringLiteral("Page size"))
                    .contains(QLatin1String("letter")));
}

struct RefusalCase {
    const char* name;
    QByteArray sheet; // written to sheet.txt first
    QStringList arguments;
    int exitCode;
    const char* message; // the start of standard error
};

class PdfModeRefusalTest : public PdfModeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PdfModeRefusalTest, WritesNoPdf) {
    writeText("sheet.txt", GetParam().sheet);
    QStringList arguments;
    // Every "DIR" in the case's arguments is replaced by the temporary folder, so the case table
    // can stay constant.
    for (const QString& argument : GetParam().arguments)
        arguments << QString(argument).replace(QLatin1String("DIR"), folder.path());
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
    EXPECT_TRUE(outcome.err.startsWith(QString::fromUtf8(GetParam().message)))
        << outcome.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

// A sheet of only blanks and tabs gives exit 1. A missing sheet, an unknown paper size or a
// missing output path gives exit 2. An output folder that does not exist gives exit 1, starting
// with "Cannot create file".
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfModeRefusalTest,
    ::testing::Values(
        RefusalCase{
            "BlankSheet", " \n\t\n", {"--pdf", "DIR/sheet.txt", "DIR/out.pdf"}, 1, "qhcalc-cli: "},
        RefusalCase{"MissingSheet",
                    "1",
                    {"--pdf", "DIR/none.txt", "DIR/out.pdf"},
                    2,
                    "qhcalc-cli: cannot read"},
        RefusalCase{"UnknownPaper",
                    "1",
                    {"--pdf", "DIR/sheet.txt", "DIR/out.pdf", "--paper", "A3"},
                    2,
                    "usage: qhcalc-cli --pdf"},
        RefusalCase{"NoOutputFile", "1", {"--pdf", "DIR/sheet.txt"}, 2, "usage: qhcalc-cli --pdf"},
        RefusalCase{"UnwritableFolder",
                    "1",
                    {"--pdf", "DIR/sheet.txt", "/nonexistent-folder/out.pdf"},
                    1,
                    "Cannot create file"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
