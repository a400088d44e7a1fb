// Every way the console can fail ends with a message on standard error and
// exit status 1 or 2 (never an abort), and inputs beyond the limits are
// refused before they are read whole. The program runs as a script runs it;
// `{dir}` in a row stands for a fresh folder, and a row's input is a shell
// command whose output becomes standard input.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// One row of the table, named so a failing row is easy to find.
struct ConsoleCase {
    const char* name;
    std::string arguments; // may redirect standard output
    std::string input;     // a shell command feeding standard input; empty: none
    int exitStatus;
    // Only a prefix is compared, so a usage row needs just its first line and the start of the
    // usage text.
    std::string message; // the start of standard error
};

// The 8 MiB rows use inputs with no end or a size above the limit: /dev/zero, twenty-gigabyte
// sparse files and a gigabyte on a pipe. /dev/full makes every write fail with "No space left on
// device".
const ConsoleCase kConsoleCases[] = {
    {"FolderAsSheet", "/etc", "", 2, "qhcalc-cli: cannot read /etc: Is a directory\n"},
    {"EndlessDeviceAsSheet", "/dev/zero", "", 2,
     "qhcalc-cli: cannot read /dev/zero: larger than 8 MiB\n"},
    {"EndlessStandardInput", "", "cat /dev/zero", 2,
     "qhcalc-cli: cannot read standard input: larger than 8 MiB\n"},
    {"GigabyteOfSheetOnStandardInput", "-", "yes 1+1 | head -c 1073741824", 2,
     "qhcalc-cli: cannot read standard input: larger than 8 MiB\n"},
    {"SparseHugeSheet", "{dir}/huge.txt", "", 2,
     "qhcalc-cli: cannot read {dir}/huge.txt: larger than 8 MiB\n"},
    {"SparseHugeDocument", "{dir}/huge.qhc", "", 1,
     "Cannot open file \"{dir}/huge.qhc\". The file is larger than 8 MiB.\n"},
    {"EndlessDeviceToDocument", "--to-qhc /dev/zero {dir}/out.qhc", "", 2,
     "qhcalc-cli: cannot read /dev/zero: larger than 8 MiB\n"},
    {"FolderToDocument", "--to-qhc /etc {dir}/out.qhc", "", 2,
     "qhcalc-cli: cannot read /etc: Is a directory\n"},
    {"EndlessDeviceFromDocument", "--from-qhc /dev/zero", "", 1,
     "Cannot open file \"/dev/zero\". Not a regular file.\n"},
    {"QuotientDigitsBeyondTheLimit", "--long div 1 7 --digits 9223372036854775807", "", 2,
     "--digits takes a whole number from 1 to 10000000\nusage:"},
    {"PermutationTakingMoreThanAvailable", "--perm 10 20 >/dev/null", "", 1,
     "M只能小于或者等于N。\n"},
    {"SheetToAFullDisk", "-e 1+1 >/dev/full", "", 1,
     "qhcalc-cli: cannot write the output: No space left on device\n"},
    {"DocumentLinesToAFullDisk", "--from-qhc {dir}/small.qhc >/dev/full", "", 1,
     "qhcalc-cli: cannot write the output: No space left on device\n"},
    {"RawLinesToAFullDisk", "--raw >/dev/full", "echo 1+1", 1,
     "qhcalc-cli: cannot write the output: No space left on device\n"},
    {"LoanScheduleToAFullDisk", "--loan 100000 20 6.80 6 >/dev/full", "", 1,
     "qhcalc-cli: cannot write the output: No space left on device\n"},
    {"HelpToAFullDisk", "--help >/dev/full", "", 1,
     "qhcalc-cli: cannot write the output: No space left on device\n"},
};

// Replaces every placeholder, searching again from the start after each replacement.
std::string replaced(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, dir);
    return text;
}

// Lets gtest show a failing row by its name instead of its bytes.
void PrintTo(const ConsoleCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsoleFailureTest : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleFailureTest, EndsWithAMessageAndAStatus) {
    const ConsoleCase& c = GetParam();
    // A fresh folder for each row, removed with this object when the test ends.
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    // Both huge files are made for every row and sized 20 GiB by resize, so they stay sparse and
    // the program must refuse them by size.
    for (const char* name : {"huge.txt", "huge.qhc"}) { // sparse: no disk used
        QFile huge(folder.filePath(name));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(20) << 30));
    }
    {
        // A one-line document for the full-disk row. The block closes the file, so its bytes are
        // written before the program runs.
        QFile small(folder.filePath("small.qhc"));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write("263C25\r\n");
    }
    const std::string errFile = dir + "/stderr.txt";
    // Standard error goes to a file so the message can be read back after the shell ends.
    std::string command = QHCALC_CLI " " + replaced(c.arguments, dir) + " 2>'" + errFile + "'";
    // Rows that redirect standard output themselves keep their target, such as /dev/full; the
    // others discard it.
    if (c.arguments.find('>') == std::string::npos)
        command += " >/dev/null";
    // Without a feeding command, standard input is /dev/null, so the program never waits on a
    // terminal.
    command = c.input.empty() ? command + " </dev/null" : c.input + " | " + command;
    // exec 2>/dev/null silences the shell's and the feeding command's own errors, while the
    // program's later 2> still sends its messages to errFile.
    const int status = std::system(("exec 2>/dev/null; " + command).c_str());
    // A signal such as an abort fails the row before the status is read.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), c.exitStatus);
    QFile err(QString::fromStdString(errFile));
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    const std::string message = err.readAll().toStdString();
    // The full message is printed when its start differs.
    EXPECT_EQ(message.substr(0, replaced(c.message, dir).size()), replaced(c.message, dir))
        << message;
    // No row may leave out.qhc behind, including the --to-qhc rows that fail while reading.
    EXPECT_FALSE(QFile::exists(folder.filePath("out.qhc"))) << "nothing is written";
}

// Each instance is named after its row, so every name must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Console, ConsoleFailureTest, testing::ValuesIn(kConsoleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
