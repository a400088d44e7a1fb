// Every worked example of both help pages, calculated by the routines the
// program uses for it: the sheet calculation, the lite edition's calculation
// and the tool routines. An example gives the value its page says.
#include "BaseConversion.h"
#include "HelpPageElements.h"
#include "LiteCalculation.h"
#include "LoanScheduleText.h"
#include "MDParser10.h"
#include "Operations.h"
#include "QStringPrinting.h"
#include "SheetCalculation.h"
#include "qhCombinatorics.h"
#include "qhLoanSchedule.h"
#include "qhLongIntCalc.h"
#include "qhLongIntCalcInput.h"
#include "qhMeasurement.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using qhengine::operations::FunctionEntry;
using qhengine::operations::FunctionsOneBegin;
using qhengine::operations::FunctionsOneEnd;
using qhengine::operations::FunctionsTwoBegin;
using qhengine::operations::FunctionsTwoEnd;
using testsupport::HelpExample;
using Outcome = QMap<QString, QString>; // output name -> the text the program shows

// The build supplies QHCALC_HELP_DIR as a string literal; joined with "/" it gives a folder that
// page names can be appended to directly.
const QString kHelpFolder = QStringLiteral(QHCALC_HELP_DIR "/");
const QString kEllipsis = QStringLiteral("…");
// A result written with a trailing "…" is calculated with this many decimals, so the page's digits
// can be compared with the start of the program's text.
const int kLargestDecimals = 8;

// The result stored under the empty name; examples with only named outputs, such as loans, give an
// empty string here.
QString unnamedOutput(const HelpExample& example) {
    return example.outputs.value(QString());
}

// The decimals a page's result is written with ("6.2832" has 4). A result
// that ends in "…" shows only its leading digits; the program shows it with
// the most decimals, of which the page's digits must be the start.
int decimalsOf(const QString& shown) {
    // "3.1415…" gives 8 whatever its digits, since only its start is compared.
    if (shown.endsWith(kEllipsis))
        return kLargestDecimals;
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    // "6.2832": point at 1, size 6, so 6 - 1 - 1 = 4 decimals; "12" has no point and gives 0.
    return point < 0 ? 0 : int(shown.size() - point - 1);
}

// The decimals an example is calculated with: its data-decimals, else those
// its result is written with.
int decimalsFor(const HelpExample& example) {
    const QString given = example.settings.value(QStringLiteral("decimals"));
    // A non-numeric data-decimals becomes 0 through toInt.
    return given.isEmpty() ? decimalsOf(unnamedOutput(example)) : given.toInt();
}

// Trims the program's text to the page's form. For expected "3.1415…" (7 characters), the shown
// "3.14159265" is cut to its first 6 characters and "…" is appended, giving "3.1415…"; without a
// trailing "…" the text is compared whole.
QString asPageWritesIt(const QString& shown, const QString& expected) {
    if (!expected.endsWith(kEllipsis))
        return shown;
    return shown.left(expected.size() - kEllipsis.size()) + kEllipsis;
}

Outcome sheetOutcome(const HelpExample& example) {
    const QString expected = unnamedOutput(example);
    TMDParser parser;
    // The sheet routine gets the example's first input split into lines, as a sheet of several
    // lines is calculated.
    const SheetResult result =
        CalculateSheet(parser, SplitIntoLines(example.inputs.value(0)), decimalsFor(example));
    // An invalid sheet is compared as the same message the program shows, so a page can document
    // an error.
    return {{QString(),
             result.valid ? asPageWritesIt(result.text, expected) : kInvalidExpressionMessage}};
}

Outcome liteOutcome(const HelpExample& example) {
    const QString expected = unnamedOutput(example);
    LiteTextOptions options;
    // Only the exact setting "1" turns comma filtering on; a missing or other value leaves it off.
    options.filtrateComma = example.settings.value(QStringLiteral("comma")) == QLatin1String("1");
    TMDParser parser;
    const LiteCalculation result =
        CalculateLite(parser, example.inputs.value(0), decimalsFor(example), options);
    switch (result.outcome) {
    case LiteOutcome::Calculated:
        return {{QString(), asPageWritesIt(result.resultText, expected)}};
    case LiteOutcome::Invalid:
        return {{QString(), kInvalidExpressionMessage}};
    // An empty outcome leaves the switch and yields a marker text instead of a result.
    case LiteOutcome::Empty:
        break;
    }
    return {{QString(), QStringLiteral("(nothing calculated)")}};
}

Outcome baseOutcome(const HelpExample& example) {
    const std::string code = example.settings.value(QStringLiteral("code")).toStdString();
    // A null result means the code names no conversion; the marker text then carries the code so
    // the failure shows which one.
    const qhDigitally::MeasConvType* conversion = qhDigitally::FindConversion(code);
    if (!conversion)
        return {
            {QString(), QStringLiteral("(no conversion %1)").arg(QString::fromStdString(code))}};
    const auto result = qhDigitally::Convert(*conversion, example.inputs.value(0).toStdString());
    // An empty result text means the conversion refused the input, and the refusal's message is
    // what the page must show.
    return {{QString(),
             QString::fromStdString(result.text.empty()
                                        ? std::string(qhDigitally::RefusalMessage(result.refusal))
                                        : result.text)}};
}

Outcome measureOutcome(const HelpExample& example) {
    // toUInt gives 0 for a missing or non-numeric index, so such an example uses the first
    // conversion.
    const std::size_t index = example.settings.value(QStringLiteral("index")).toUInt();
    if (index >= qhMeasurement::kConversions.size())
        return {{QString(), QStringLiteral("(no conversion %1)").arg(index)}};
    const auto result =
        qhMeasurement::ConvertMeasurement(index, example.inputs.value(0).toStdString());
    // A non-empty error takes the place of the result text.
    return {{QString(), QString::fromStdString(result.error.empty() ? result.text : result.error)}};
}

// Linear search of the rate adjustments by their entry text; size() means none matched, which
// loanOutcome checks before calculating.
std::size_t adjustmentIndex(const QString& entry) {
    const auto& entries = qhLoanSchedule::kRateAdjustments;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (QString::fromUtf8(entries[i].Entry.data(), qsizetype(entries[i].Entry.size())) == entry)
            return i;
    return entries.size();
}

Outcome loanOutcome(const HelpExample& example) {
    // A missing named input gives an empty string, which toInt turns into 0.
    const auto input = [&](const char* name) {
        return example.namedInputs.value(QLatin1String(name));
    };
    qhLoanSchedule::LoanInputs inputs;
    inputs.amount = input("amount").toInt();
    inputs.years = input("years").toInt();
    inputs.rateText = input("rate").toStdString();
    inputs.adjustment = adjustmentIndex(input("adjustment"));
    if (inputs.adjustment >= qhLoanSchedule::kRateAdjustments.size())
        return {{QString(), QStringLiteral("(no rate adjustment %1)").arg(input("adjustment"))}};
    const qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(inputs);
    Outcome outcome;
    // Both repayment methods are reported; keys such as "instalment-total" or "principal-first"
    // are what a page names its outputs.
    const std::map<QString, const qhLoanSchedule::Schedule*> methods = {
        {QStringLiteral("instalment"), &result.equalInstalments},
        {QStringLiteral("principal"), &result.equalPrincipal}};
    for (const auto& [method, schedule] : methods) {
        // A schedule without rows has no "-first" output, so a page asking for one gets the "(not
        // calculated)" marker.
        if (!schedule->rows.empty())
            outcome[method + QStringLiteral("-first")] =
                LoanScheduleText::FormatAmount(schedule->rows.front().payment);
        outcome[method + QStringLiteral("-total")] =
            LoanScheduleText::FormatAmount(schedule->totalRepaid);
        outcome[method + QStringLiteral("-interest")] =
            LoanScheduleText::FormatAmount(schedule->totalInterest);
    }
    return outcome;
}

Outcome longOutcome(const HelpExample& example) {
    using Routine = std::function<std::string(std::string_view, std::string_view)>;
    // std::function lets the four routines share one table keyed by the example's op setting;
    // "div" uses the division that limits the result to the operands' length.
    const std::map<QString, Routine> routines = {
        {QStringLiteral("add"), qhLongIntCalc::LongAdd},
        {QStringLiteral("sub"), qhLongIntCalc::LongSub},
        {QStringLiteral("mul"), qhLongIntCalc::LongMul},
        {QStringLiteral("div"), qhLongIntCalc::LongDivToOperandLength},
    };
    const auto routine = routines.find(example.settings.value(QStringLiteral("op")));
    // An unknown op or any count of inputs other than two gives a marker text instead of calling a
    // routine.
    if (routine == routines.end() || example.inputs.size() != 2)
        return {{QString(), QStringLiteral("(no such calculation)")}};
    return {{QString(), QString::fromStdString(routine->second(example.inputs[0].toStdString(),
                                                               example.inputs[1].toStdString()))}};
}

Outcome permutationOutcome(const HelpExample& example) {
    // Missing n or m become 0 through toInt.
    return {{QString(), QString::fromStdString(qhLongIntCalc::PermutationProduct(
                            example.namedInputs.value(QStringLiteral("n")).toInt(),
                            example.namedInputs.value(QStringLiteral("m")).toInt()))}};
}

Outcome combinationOutcome(const HelpExample& example) {
    return {{QString(), QString::fromStdString(qhLongIntCalc::CombinationQuotient(
                            example.namedInputs.value(QStringLiteral("n")).toInt(),
                            example.namedInputs.value(QStringLiteral("m")).toInt()))}};
}

// The kinds of example and the routine that calculates each.
const std::map<QString, std::function<Outcome(const HelpExample&)>>& Calculators() {
    // Built once on first use; each key is an example kind as read from a page.
    static const std::map<QString, std::function<Outcome(const HelpExample&)>> table = {
        {QStringLiteral("sheet"), sheetOutcome},      {QStringLiteral("lite"), liteOutcome},
        {QStringLiteral("base"), baseOutcome},        {QStringLiteral("measure"), measureOutcome},
        {QStringLiteral("loan"), loanOutcome},        {QStringLiteral("long"), longOutcome},
        {QStringLiteral("perm"), permutationOutcome}, {QStringLiteral("comb"), combinationOutcome},
    };
    return table;
}

QList<HelpExample> AllExamples() {
    QList<HelpExample> examples;
    // Both pages are read into one list, the full edition's page first.
    for (const char* page : {"qhcalc-help.htm", "help.htm"})
        examples << testsupport::ReadHelpExamples(kHelpFolder + QLatin1String(page));
    return examples;
}

class HelpExampleTest : public ::testing::TestWithParam<HelpExample> {};

TEST_P(HelpExampleTest, GivesTheValueThePageSays) {
    const HelpExample& example = GetParam();
    // The example's kind chooses its routine; an unknown kind stops this example only.
    const auto calculator = Calculators().find(example.kind);
    ASSERT_NE(calculator, Calculators().end()) << "unknown kind " << example.kind;
    ASSERT_FALSE(example.inputs.isEmpty()) << "an example without input";
    ASSERT_FALSE(example.outputs.isEmpty()) << "an example without a result";
    const Outcome outcome = calculator->second(example);
    // Every output the page names must come out equal; an output the routine did not produce reads
    // as "(not calculated)" so it cannot match by being empty.
    for (auto it = example.outputs.cbegin(); it != example.outputs.cend(); ++it)
        EXPECT_EQ(outcome.value(it.key(), QStringLiteral("(not calculated)")), it.value())
            << example.inputs.join(QLatin1Char('|')) << " (output \"" << it.key() << "\")";
}

std::string ExampleName(const ::testing::TestParamInfo<HelpExample>& info) {
    QString name = info.param.page.section(QLatin1Char('.'), 0, 0) +
                   QStringLiteral("_line%1_").arg(info.param.line) + info.param.kind;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    // Two examples on one line are told apart by their place.
    static std::map<QString, int> seen;
    // The count per name is kept across calls, so a second example with the same name gets "_2", a
    // third "_3".
    const int count = seen[name]++;
    return (count == 0 ? name : name + QStringLiteral("_%1").arg(count + 1)).toStdString();
}

// AllExamples runs when the suite is registered, so a page that cannot be read leaves no examples
// rather than failing here.
INSTANTIATE_TEST_SUITE_P(BothHelpPages, HelpExampleTest, ::testing::ValuesIn(AllExamples()),
                         ExampleName);

// A page from which no example could be read would pass every test above.
TEST(HelpPagesTest, EachPageHasExamplesOfEveryKindItDescribes) {
    const QList<HelpExample> full = testsupport::ReadHelpExamples(kHelpFolder + "qhcalc-help.htm");
    QSet<QString> kinds;
    for (const HelpExample& example : full)
        kinds.insert(example.kind);
    // Every kind calculated from the full page must appear in it at least once; "lite" belongs to
    // the other page.
    for (const char* kind : {"sheet", "base", "measure", "loan", "long", "perm", "comb"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind;
    const QList<HelpExample> lite = testsupport::ReadHelpExamples(kHelpFolder + "help.htm");
    // The lite page must give at least one example, each of kind "lite".
    ASSERT_FALSE(lite.isEmpty());
    for (const HelpExample& example : lite)
        EXPECT_EQ(example.kind, "lite") << example.line;
}

// Each built-in function of the engine is shown at work in the full edition's page.
TEST(HelpPagesTest, EveryBuiltInFunctionHasAnExample) {
    QStringList calculated;
    for (const HelpExample& example :
         testsupport::ReadHelpExamples(kHelpFolder + "qhcalc-help.htm"))
        if (example.kind == QLatin1String("sheet"))
            calculated << example.inputs.value(0).toUpper();
    // One text with a newline between sheets, searched once per function.
    const QString sheets = calculated.join(QLatin1Char('\n'));
    const auto check = [&](const FunctionEntry* begin, const FunctionEntry* end) {
        for (const FunctionEntry* function = begin; function != end; ++function) {
            const QString name =
                QString::fromLatin1(function->name.data(), qsizetype(function->name.size()));
            // The name must follow the text's start or a character that is not a capital letter or
            // digit, and be followed by "(", so "SIN(" is not counted inside "ASIN(". Because a
            // newline is such a character, the names at the start of later sheets count too.
            const QRegularExpression call(QStringLiteral("(^|[^A-Z0-9])%1\\(").arg(name));
            EXPECT_TRUE(call.match(sheets).hasMatch()) << name;
        }
    };
    // Both function tables are checked, each from its begin to its end pointer.
    check(FunctionsOneBegin(), FunctionsOneEnd());
    check(FunctionsTwoBegin(), FunctionsTwoEnd());
}

} // namespace
