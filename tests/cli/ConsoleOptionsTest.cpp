// The argument table of qhcalc-cli: the manual page and the README name every
// option in it, the front end hands over exactly the commands the Qt program
// runs, and the rules the console keeps without Qt agree with the Qt ones.
#include "ConsoleOptions.h"
#include "InputFiles.h"
#include "QhcDocument.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

// Opens the file in binary mode so the text, including any CR bytes, is searched exactly as
// stored. If the file cannot be opened, the iterator pair yields an empty string, which the
// callers' ASSERT_FALSE(...empty()) turns into a failure.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The manual page's text with its escapes of "-" undone.
std::string manualText() {
    // The pattern matches a backslash followed by a hyphen, so a roff-escaped option written as
    // \-\-raw in the page becomes --raw before it is searched for.
    return std::regex_replace(fileText(QHCALC_SOURCE_DIR "/packaging/qhcalc-cli.1"),
                              std::regex(R"(\\-)"), "-");
}

// Checks only that these ten options are present in the table. The table may hold more, such as
// --help or --long, and nothing here refuses extras.
TEST(ConsoleOptionsTest, TheTableHoldsTheOptions) {
    const std::vector<std::string> options = console::OptionsOfTable();
    for (const char* option : {"-e", "--decimals", "--raw", "--ops", "--digits", "--comb", "--lite",
                               "--keep-space", "--paper", "--version"})
        EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;
}

TEST(ConsoleOptionsTest, TheManualPageNamesEveryOption) {
    const std::string manual = manualText();
    ASSERT_FALSE(manual.empty());
    // The regex requires that neither a hyphen nor a lowercase letter sits directly before or
    // after the option. That stops "-e" from counting where it only appears inside "--e..." or
    // "-ex", and stops "--raw" from counting inside a longer option.
    for (const std::string& option : console::OptionsOfTable())
        EXPECT_TRUE(std::regex_search(manual, std::regex("(^|[^-a-z])" + option + "($|[^-a-z])")))
            << "qhcalc-cli.1 does not name " << option;
}

TEST(ConsoleOptionsTest, TheReadmeNamesEveryOption) {
    const std::string readme = fileText(QHCALC_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    // This is the same whole-option match as for the manual page, run on the README's raw text,
    // which has no escapes to undo.
    for (const std::string& option : console::OptionsOfTable())
        EXPECT_TRUE(std::regex_search(readme, std::regex("(^|[^-a-z])" + option + "($|[^-a-z])")))
            << "README.md does not name " << option;
}

TEST(ConsoleOptionsTest, HelpShowsEveryFormAndTheExitStatuses) {
    const std::string help = console::HelpText();
    // Each synopsis must appear as a complete line that starts with "qhcalc-cli " and ends in a
    // newline, so a form printed inside a longer line does not count.
    for (const console::CommandForm& form : console::kCommandForms)
        EXPECT_NE(help.find("qhcalc-cli " + std::string(form.synopsis) + "\n"), std::string::npos)
            << form.synopsis;
    // Only the start of the exit-status line is fixed, through the meaning given to status 1. The
    // rest of that line may change without failing this test.
    EXPECT_NE(help.find("Exit status: 0 done, 1 "), std::string::npos);
}

// name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P. needsQt is
// the answer SelectsQtCommand must give for args.
struct RoutingCase {
    const char* name;
    std::vector<std::string> args;
    bool needsQt;
};

class HandOverTest : public testing::TestWithParam<RoutingCase> {};

TEST_P(HandOverTest, TheQtCommandsAndOnlyThem) {
    EXPECT_EQ(console::SelectsQtCommand(GetParam().args), GetParam().needsQt);
}

// The cases show that routing depends on the option and not on its position. "--lite" after
// "--decimals 3" still needs Qt. "--pdf" given as the text after -e is an expression, so it stays
// on the console.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HandOverTest,
    testing::Values(RoutingCase{"Sheet", {"sheet.txt"}, false},
                    RoutingCase{"Text", {"--decimals", "3", "-e", "1+2"}, false},
                    RoutingCase{"TextNamingACommand", {"-e", "--pdf"}, false},
                    RoutingCase{"Raw", {"--raw", "--ops"}, false},
                    RoutingCase{"Long", {"--long", "add", "1", "2"}, false},
                    RoutingCase{"Combinations", {"--comb", "5", "2"}, false},
                    RoutingCase{"Help", {"--help"}, false},
                    RoutingCase{"Base", {"--base", "16->10", "ff"}, true},
                    RoutingCase{"Measure", {"--measure", "1", "100"}, true},
                    RoutingCase{"Loan", {"--loan", "1", "1", "1", "1"}, true},
                    RoutingCase{"LiteFirst", {"--lite"}, true},
                    RoutingCase{"LiteAfterDecimals", {"--decimals", "3", "--lite"}, true},
                    RoutingCase{"ToDocument", {"--to-qhc", "a", "b"}, true},
                    RoutingCase{"FromDocument", {"--from-qhc", "a.qhc"}, true},
                    RoutingCase{"Pdf", {"--pdf", "a", "b.pdf"}, true}),
    [](const testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

TEST(ConsoleOptionsTest, ParsesWholeNumbersInRange) {
    EXPECT_EQ(console::ParseDecimals("8"), 8);
    // Only plain digits within range are accepted: "8" passes and "9" does not. A sign is refused
    // even for "+1", as are a fraction, a leading blank, the empty string and a 20-digit number
    // too large for an int.
    for (const char* refused : {"9", "-1", "+1", "1.0", "", " 1", "99999999999999999999"})
        EXPECT_FALSE(console::ParseDecimals(refused).has_value()) << refused;
}

// The console reads sheets without Qt; its size limit, the reason it gives and
// its test for documents are the document routines'.
TEST(ConsoleOptionsTest, InputRulesAgreeWithTheDocumentRoutines) {
    // The console's byte limit must equal the document limit. Its fixed message must be exactly
    // the text SizeLimitText builds for that limit, compared as std::string.
    EXPECT_EQ(kMaxInputBytes, qhc::kMaxDocumentBytes);
    EXPECT_EQ(std::string(kInputTooLarge), SizeLimitText(kMaxInputBytes).toStdString());
    // Only agreement is checked, not the answer. The names probe letter case of the extension, a
    // bare "qhc" with no dot, a name that is only ".qhc", and near-miss extensions such as ".qhcx"
    // and ".qh".
    for (const char* name : {"a.qhc", "A.QHC", "b.Qhc", "qhc", ".qhc", "a.qhcx", "a.txt", "a.qh"})
        EXPECT_EQ(isDocumentFile(name), qhc::IsDocumentPath(QString::fromUtf8(name))) << name;
}

} // namespace
