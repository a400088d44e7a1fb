/*
 * Keeps every command form of the console in one table and derives from it the help and usage
 * texts, the list of option names and the choice of whether the arguments need Qt. Usage lines and
 * the option list follow the table's order, so moving a row moves it in every output. The
 * whole-number parsers at the end do not use the table, and they refuse any value out of range
 * rather than clamp it.
 */
#include "ConsoleOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace console {

// Row order is the order of the usage lines. An empty second command means the row has one option.
// Only the --lite row sets the anywhere flag.
const std::vector<CommandForm> kCommandForms = {
    {{"", ""}, "[--decimals N] [FILE...]", "", Needs::Engine},
    {{"-e", ""}, "[--decimals N] -e TEXT", "", Needs::Engine},
    {{"--raw", ""}, "--raw [--ops]", "", Needs::Engine},
    {{"--long", ""}, "--long add|sub|mul|div A B [--digits P]", "", Needs::Engine},
    {{"--perm", "--comb"}, "--perm N M | --comb N M", "", Needs::Engine},
    {{"--base", ""},
     "--base CODE TEXT",
     "    CODE: 2->8 2->10 2->16 8->2 8->10 8->16 10->2 10->8 10->16 16->2 16->8 16->10\n",
     Needs::Qt},
    {{"--measure", ""}, "--measure INDEX NUMBER", "    INDEX: 0 to 41\n", Needs::Qt},
    {{"--loan", ""},
     "--loan AMOUNT YEARS RATE ADJUSTMENT",
     "    AMOUNT: 0 to 99999999, YEARS: 0 to 99,\n"
     "    ADJUSTMENT: 0 to 16 (6 is the base rate)\n",
     Needs::Qt},
    {{"--lite", ""}, "--lite [--decimals N] [--comma] [--keep-space]", "", Needs::Qt, true},
    {{"--to-qhc", ""}, "--to-qhc TEXT-FILE OUT.qhc", "", Needs::Qt},
    {{"--from-qhc", ""}, "--from-qhc FILE.qhc", "", Needs::Qt},
    {{"--pdf", ""}, "--pdf SHEET-FILE OUT.pdf [--paper A4|Letter]", "", Needs::Qt},
    {{"--help", "--version"}, "--help | --version", "", Needs::Engine},
};

namespace {

constexpr std::string_view kModes =
    "\n"
    "Sheets are calculated as the full edition's Calculate does; a FILE ending in\n"
    ".qhc is read as a document. --raw prints the engine's own results; --long,\n"
    "--perm, --comb, --base, --measure and --loan print what the matching tool\n"
    "window shows; --lite calculates lines as the lite edition does.\n"
    "Sheets, documents and standard input hold at most 8 MiB.\n"
    "Exit status: 0 done, 1 an invalid sheet, a refused input or an output that\n"
    "could not be written, 2 bad arguments or an input that cannot be read.\n"
    "Every mode with examples: man qhcalc-cli\n";

// A dash followed by a dash or a letter counts: "-e" and "--raw" do, while "-" alone and a
// negative number such as "-1" do not.
bool isOptionStart(std::string_view word) {
    return word.size() > 1 && word[0] == '-' &&
           (word[1] == '-' || std::isalpha(static_cast<unsigned char>(word[1])));
}

// The options written in a synopsis: words starting with "-", cut before
// brackets and bars.
void addOptions(std::string_view synopsis, std::vector<std::string>& options) {
    std::size_t at = 0;
    while (at < synopsis.size()) {
        const std::size_t start = synopsis.find('-', at);
        if (start == std::string_view::npos)
            break;
        // A word runs over dashes, letters and digits, so "--paper" ends at the space before
        // "A4|Letter".
        std::size_t end = start;
        while (end < synopsis.size() &&
               (synopsis[end] == '-' || std::isalnum(static_cast<unsigned char>(synopsis[end]))))
            ++end;
        const std::string_view word = synopsis.substr(start, end - start);
        // Only a dash after a space or a '[' starts an option, so the dash inside "TEXT-FILE" or
        // "OUT.pdf" is passed over.
        const bool wordStart =
            start == 0 || synopsis[start - 1] == ' ' || synopsis[start - 1] == '[';
        if (wordStart && isOptionStart(word) &&
            std::find(options.begin(), options.end(), word) == options.end())
            options.emplace_back(word);
        // The scan always advances, because end is past start (synopsis[start] is a dash). The
        // character skipped after the word cannot belong to one.
        at = end + 1;
    }
}

std::string usageLines(bool (*wanted)(const CommandForm&, std::string_view),
                       std::string_view command, bool withDetails) {
    std::string out;
    for (const CommandForm& form : kCommandForms) {
        if (!wanted(form, command))
            continue;
        // The continuation prefix is seven spaces, the length of "usage: ", so the synopses line
        // up. When no row is wanted, the result is an empty string.
        out += out.empty() ? "usage: qhcalc-cli " : "       qhcalc-cli ";
        out.append(form.synopsis);
        out += '\n';
        if (withDetails)
            out.append(form.details);
    }
    return out;
}

} // namespace

std::vector<std::string> OptionsOfTable() {
    std::vector<std::string> options;
    for (const CommandForm& form : kCommandForms)
        addOptions(form.synopsis, options);
    return options;
}

std::string UsageText() {
    return usageLines([](const CommandForm&, std::string_view) { return true; }, {}, false);
}

std::string HelpText() {
    return UsageText() + std::string(kModes);
}

std::string UsageOf(std::string_view command) {
    return usageLines(
        [](const CommandForm& form, std::string_view wanted) {
            // A row matches when either of its commands equals the option, so "--comb" prints the
            // shared "--perm N M | --comb N M" row with its details.
            return std::find(form.commands.begin(), form.commands.end(), wanted) !=
                   form.commands.end();
        },
        command, true);
}

bool SelectsQtCommand(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    for (const CommandForm& form : kCommandForms) {
        if (form.needs != Needs::Qt)
            continue;
        for (std::string_view command : form.commands) {
            if (command.empty())
                continue;
            // For example, {"--decimals", "3", "--lite"} selects Qt through --lite's anywhere
            // flag, while "--base" counts only as the first argument.
            if (args[0] == command ||
                (form.anywhere && std::find(args.begin(), args.end(), command) != args.end()))
                return true;
        }
    }
    return false;
}

std::optional<long long> ParseWhole(std::string_view text, long long smallest, long long largest) {
    long long value = 0;
    // from_chars takes an optional leading minus but no plus or space. For "3x" the end pointer
    // stops short, and for "" or a value past long long's range it reports an error; each of these
    // gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < smallest ||
        value > largest)
        return std::nullopt;
    return value;
}

std::optional<int> ParseDecimals(std::string_view text) {
    const auto decimals = ParseWhole(text, 0, 8);
    if (!decimals)
        return std::nullopt;
    // The narrowing is exact because the range is 0 to 8.
    return int(*decimals);
}

} // namespace console
