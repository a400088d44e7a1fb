// Documents on the console: a .qhc file as a sheet, --to-qhc and --from-qhc,
// and damaged documents, through the program as a script runs it.
#include "QhcDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// out and err hold the program's standard output and standard error. exitCode stays -1 unless the
// process exited normally.
struct Outcome {
    std::string out, err;
    int exitCode = -1;
};

class DocumentCommandTest : public testing::Test {
  protected:
    // Each test gets a fresh temporary folder that is removed with the fixture, so stderr.txt and
    // the written documents never carry over between tests.
    QTemporaryDir folder;

    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    void writeBytes(const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readBytes(const char* name) const {
        QFile file(folder.filePath(name));
        // A file that cannot be opened reads as "<unreadable>" rather than as empty bytes. This
        // keeps a missing output from passing a comparison with an expected empty file, as in the
        // empty.qhc check.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    void writeDocument(const char* name, const QStringList& lines) {
        // Writes the file with the same writer and default key the program uses. An empty QString
        // is the writer's success result.
        ASSERT_EQ(qhc::WriteDocumentFile(folder.filePath(name), lines, qhc::kDefaultDocumentKey),
                  QString());
    }
    Outcome run(const std::string& arguments) const {
        const std::string errFile = path("stderr.txt");
        // popen captures only standard output, so standard error is redirected into stderr.txt
        // inside the temporary folder. Paths are wrapped in single quotes for the shell.
        const std::string command = QHCALC_CLI " " + arguments + " 2>'" + errFile + "'";
        FILE* pipe = popen(command.c_str(), "r");
        Outcome outcome;
        std::array<char, 4096> buffer{};
        // Standard output is drained to end of file before pclose, so the child cannot stall on a
        // full pipe.
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            outcome.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A child ended by a signal gets -1, which matches none of the expected exit codes.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // stderr.txt is read only after pclose has waited for the child, so the file is complete.
        outcome.err = readBytes("stderr.txt").toStdString();
        return outcome;
    }
};

TEST_F(DocumentCommandTest, ADocumentIsCalculatedLikeATextSheetInAnyCaseOfItsExtension) {
    // The document is named with an upper-case extension. Its lines must total 1390 + 1090 + 1180
    // = 3660, printed with two decimals. The blank line and the quoted comments add nothing, and
    // the matching .txt sheet must print the same text.
    writeDocument("parts.QHC", {"1390 'CPU", "", "+1090 '主板", "+1180"});
    writeBytes("parts.txt", "1390 'CPU\n\n+1090 '主板\n+1180\n");
    const Outcome document = run("'" + path("parts.QHC") + "'");
    EXPECT_EQ(document.out, "3660.00\n");
    EXPECT_EQ(document.exitCode, 0);
    EXPECT_EQ(run("'" + path("parts.txt") + "'").out, document.out);
}

TEST_F(DocumentCommandTest, TextToDocumentWritesWhatSaveWritesAndBackAgain) {
    // The text mixes CRLF and LF endings. The document must equal EncodeDocument of the bare
    // lines, so both kinds of line end are stripped, and --from-qhc prints each line back with LF.
    writeBytes("sheet.txt", "1+1 '一\r\n\r\n2*3\n");
    const Outcome to = run("--to-qhc '" + path("sheet.txt") + "' '" + path("sheet.qhc") + "'");
    EXPECT_EQ(to.exitCode, 0) << to.err;
    EXPECT_EQ(readBytes("sheet.qhc"),
              qhc::EncodeDocument({"1+1 '一", "", "2*3"}, qhc::kDefaultDocumentKey));
    const Outcome from = run("--from-qhc '" + path("sheet.qhc") + "'");
    EXPECT_EQ(from.out, "1+1 '一\n\n2*3\n");
    EXPECT_EQ(from.exitCode, 0);

    // An empty text sheet must become a zero-byte document, and decoding that document prints
    // nothing while still exiting with 0.
    writeBytes("empty.txt", "");
    EXPECT_EQ(run("--to-qhc '" + path("empty.txt") + "' '" + path("empty.qhc") + "'").exitCode, 0);
    EXPECT_EQ(readBytes("empty.qhc"), QByteArray()) << "an empty document is an empty file";
    EXPECT_EQ(run("--from-qhc '" + path("empty.qhc") + "'").out, "");
}

struct DamageCase {
    const char* name;
    QByteArray bytes;
    const char* message;
};

// The fixture supplies the folder and run(). The parameter supplies the damaged bytes and the
// exact message expected.
class DamagedDocumentTest : public DocumentCommandTest,
                            public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDocumentTest, PrintsTheMessageCalculatesNothingAndExitsWithOne) {
    writeBytes("damaged.qhc", GetParam().bytes);
    // The damage is tried three ways: as a sheet, through --from-qhc, and after a valid -e
    // expression. Each must print nothing on standard output, so no partial result leaks out
    // before the error.
    for (const std::string& arguments :
         {"'" + path("damaged.qhc") + "'", "--from-qhc '" + path("damaged.qhc") + "'",
          "-e 1+1 '" + path("damaged.qhc") + "'"}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err, std::string(GetParam().message) + "\n") << arguments;
        EXPECT_EQ(outcome.exitCode, 1) << arguments;
    }
}

// Each message must appear on standard error verbatim, followed by one newline, for every one of
// the three invocations above.
INSTANTIATE_TEST_SUITE_P(
    Documents, DamagedDocumentTest,
    testing::Values(
        DamageCase{"OddLine", "2E2\r\n", "密文错误！第 1 行的密文长度为奇数（共 1 行有此错误）。"},
        DamageCase{"NotHexadecimal", "26\r\n2G\r\n", "'$2G' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCommandTest, UnreadableAndUnwritableFiles) {
    // A directory named like a document cannot be opened as a file. rfind(..., 0) == 0 checks that
    // standard error starts with the message and the quoted path.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.qhc"));
    const Outcome folderAsDocument = run("'" + path("folder.qhc") + "'");
    EXPECT_EQ(folderAsDocument.exitCode, 1);
    EXPECT_EQ(folderAsDocument.err.rfind("Cannot open file \"" + path("folder.qhc") + "\"", 0), 0u)
        << folderAsDocument.err;

    const Outcome missing = run("--from-qhc '" + path("missing.qhc") + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.rfind("Cannot open file", 0), 0u) << missing.err;

    writeBytes("in.txt", "1");
    writeBytes("kept.qhc", "26\r\n");
    const Outcome onFolder = run("--to-qhc '" + path("in.txt") + "' '" + path("folder.qhc") + "'");
    EXPECT_EQ(onFolder.exitCode, 1);
    EXPECT_EQ(onFolder.err.rfind("Cannot create file \"" + path("folder.qhc") + "\"", 0), 0u)
        << onFolder.err;
    // A missing input for --to-qhc gives exit 2, not 1. The existing kept.qhc must keep its
    // original bytes, so the output is not touched before the input has been read.
    EXPECT_EQ(run("--to-qhc '" + path("none.txt") + "' '" + path("kept.qhc") + "'").exitCode, 2);
    EXPECT_EQ(readBytes("kept.qhc"), "26\r\n");
    // With only one path, --to-qhc is a usage error and exits with 2.
    EXPECT_EQ(run("--to-qhc '" + path("in.txt") + "'").exitCode, 2) << "missing argument";
}

} // namespace
