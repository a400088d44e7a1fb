// The console calculator: raw engine lines, sheets, and the program's exit codes.
#include "RawMode.h"
#include "SheetMode.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string raw(const std::string& input, bool ops = false) {
    std::istringstream in(input);
    std::ostringstream out;
    EXPECT_EQ(runRawMode(in, out, ops), 0);
    return out.str();
}

TEST(RawMode, OneLinePerExpressionInTheDocumentedForm) {
    EXPECT_EQ(raw("1+2*3-6+2^3+9/3\n", true), "ok 12 calcerror=0 ops=5,12,6,4,3,3,3\n");
    EXPECT_EQ(raw("1/0\nx\n", true), "ok 0 calcerror=1 ops=6\nok 0 calcerror=0 ops=0\n");
    EXPECT_EQ(raw("\n", true), "ok 0 calcerror=0 ops=\n");
    EXPECT_EQ(raw("2^3^2\n"), "error ESyntaxError Error parsing expression:\\r2^3\\r2\n");
    EXPECT_EQ(raw("(1\n"), "error EMissMatchingBracket Missing brackets in expression\n");
    EXPECT_EQ(raw("arcsin(2)\nexp(99999)\ncot(0)\n"),
              "fault InvalidOp\nfault Overflow\nfault ZeroDivide\n");
    EXPECT_EQ(raw("1E5000\n"), "fault Overflow\n");
    EXPECT_EQ(raw("PI\n1/3\n"), "ok 3.14159265358979323851 calcerror=0\n"
                                "ok 0.333333333333333333342 calcerror=0\n");
}

TEST(RawMode, BadBytesGetALineEach) {
    const std::string binary("\x01\xff\xfe(\x80)\n\0\0\n", 10);
    EXPECT_EQ(raw(binary), "error ESyntaxError Error parsing expression:\\r\x01\xff\xfe(\x80)\n"
                           "error ESyntaxError Error parsing expression:\\r" +
                               std::string(2, '\0') + "\n");
    const std::string huge(1 << 20, '(');
    EXPECT_EQ(raw(huge + "\n"), "error EMissMatchingBracket Missing brackets in expression\n");
}

std::string sheets(const std::vector<std::string>& texts, int decimals, int* status,
                   std::string* errors) {
    std::ostringstream out, err;
    *status = runSheets(texts, decimals, out, err);
    *errors = err.str();
    return out.str();
}

TEST(SheetMode, PrintsTheResultFieldText) {
    int status = -1;
    std::string errors;
    EXPECT_EQ(sheets({"1390 'CPU\n+1090 '主板\r\n+1180\n"}, 2, &status, &errors), "3660.00\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sheets({"2.5", "-0.004"}, 0, &status, &errors), "3\n0\n");
    EXPECT_EQ(sheets({"1+", "2"}, 1, &status, &errors), "0\n2.0\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, "表达式无效,无法计算结果!\n");
}

// A sheet that is not valid UTF-8 is read as GB18030, the code page of texts
// written on a Chinese Windows system; a UTF-8 byte-order mark is no character.
TEST(SheetMode, ReadsGb18030WhenNotUtf8) {
    int status = -1;
    std::string errors;
    EXPECT_EQ(sheets({"50\xa3\xa5 '\xd6\xf7\xb0\xe5\n+1\n"}, 2, &status, &errors), "1.50\n");
    EXPECT_EQ(sheets({"\xef\xbb\xbf"
                      "50％+1"},
                     2, &status, &errors),
              "1.50\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "");
}

// The program itself, started as a script would.
std::string run(const std::string& arguments, const std::string& input, int* exitCode) {
    const std::string command = "printf '" + input + "' | " QHCALC_CLI " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(Program, ExitCodesAndFreshRandomSeed) {
    int code = -1;
    EXPECT_EQ(run("-e '1+2*3'", "", &code), "7.00\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(run("--decimals 4 -e 2*PI", "", &code), "6.2832\n");
    EXPECT_EQ(run("-e 'sin(' ", "", &code), "0\n表达式无效,无法计算结果!\n");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(run("--decimals 9 -e 1", "", &code).find("--decimals"), 12u);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(run("--raw", "RANDOM(0)\\nRANDOM(0)\\n", &code),
              "ok 2.32830643653869628906e-10 calcerror=0\n"
              "ok 0.0313799395225942134857 calcerror=0\n");
    EXPECT_EQ(run("", "10%%\\n+5", &code), "5.10\n");
    EXPECT_EQ(run("/nonexistent/sheet.txt", "", &code),
              "qhcalc-cli: cannot read /nonexistent/sheet.txt: No such file or directory\n");
    EXPECT_EQ(code, 2);
    // A document that cannot be read is a damaged document.
    EXPECT_EQ(run("/nonexistent/sheet.qhc", "", &code),
              "Cannot open file \"/nonexistent/sheet.qhc\". No such file or directory\n");
    EXPECT_EQ(code, 1);
}

// The project's version, the copyright holder and the licence as LICENSE names them.
TEST(Program, VersionNamesTheLicense) {
    int code = -1;
    EXPECT_EQ(run("--version", "", &code), "qhcalc-cli " QHCALC_VERSION "\n"
                                           "Copyright (c) 2026 the qhCalc authors\nLicense: MIT\n");
    EXPECT_EQ(code, 0);
}

// The front end reads UTF-8 alone: a sheet in GB18030 ("50％+1" below) goes to
// the Qt program with the same arguments and what was read of the standard
// input, which it then reads again.
struct Gb18030Case {
    const char* name;
    std::string arguments; // FILE stands for a file holding the sheet
    std::string input;     // for printf, so in octal escapes
    int exitCode;
    std::string out;
};

TEST(Program, HandsSheetsInGb18030ToTheQtProgram) {
    const std::string sheet = "50\xa3\xa5 '\xd6\xf7\xb0\xe5\n+1\n";
    const std::string file = testing::TempDir() + "gb18030-sheet.txt";
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(sheet.data(), 1, sheet.size(), out);
    std::fclose(out);
    const Gb18030Case cases[] = {
        {"file", "FILE", "", 0, "1.50\n"},
        {"standard_input", "", "50\\243\\245+1", 0, "1.50\n"},
        {"utf8_input_then_file", "- FILE", "2+3", 0, "5.00\n1.50\n"},
        {"invalid_input_then_file", "- FILE", "1+", 1, "0\n表达式无效,无法计算结果!\n1.50\n"},
        {"expression", "-e '50\xa3\xa5+1' --decimals 1", "", 0, "1.5\n"},
    };
    for (const Gb18030Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string arguments = c.arguments;
        if (const auto at = arguments.find("FILE"); at != std::string::npos)
            arguments.replace(at, 4, file);
        int code = -1;
        EXPECT_EQ(run(arguments, c.input, &code), c.out);
        EXPECT_EQ(code, c.exitCode);
    }
    std::remove(file.c_str());
}

TEST(Program, IgnoresACommaDecimalLocale) {
    int code = -1;
    EXPECT_EQ(run("--raw", "1.5*2\\n", &code), "ok 3 calcerror=0\n");
    const std::string out = run("-e 1/4", "", &code);
    EXPECT_EQ(out, "0.25\n");
}

} // namespace
