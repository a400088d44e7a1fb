// The key table's rows for the full edition's windows: the main window, the
// print preview, the six tool windows, about and donation; and the focus mark
// of every control of them under every skin that comes with the program.
#include "FocusMark.h"
#include "KeyTableDriver.h"
#include "PreviewLayout.h"
#include "QHsoftPreview.h"
#include "SkinEngine.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Main.h"
#include "U_Preview.h"
#include "U_ToolCombination.h"
#include "U_ToolDigitallyConvert.h"
#include "U_ToolLoanCalc.h"
#include "U_ToolLongIntCalc.h"
#include "U_ToolMeasurementConvert.h"
#include "U_ToolPermutation.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPicture>
#include <QToolButton>

using workbench::TfrmMain;

namespace {

using namespace keytable;
using testsupport::ScriptedUiServices;

// Wraps a default-constructed window as a factory that ignores the scripted services.
template <typename Window> WindowFactory make() {
    return
        [](ScriptedUiServices&) -> std::unique_ptr<QWidget> { return std::make_unique<Window>(); };
}

// A preview of exactly three pages.
std::unique_ptr<QWidget> threePagePreview(ScriptedUiServices& ui) {
    // The preview's default printer is set on the services before the form is made.
    ui.setDefaultPrinter(QStringLiteral("Office"));
    auto form = std::make_unique<TQHsoftPreviewForm>();
    const auto* view = testsupport::child<TQHsoftPreview>(*form, "npvNicePreview");
    QPicture page;
    // Measures one line in the preview print font on a QPicture, with a sample holding a digit, a
    // CJK character and tall and low Latin letters. The height divided into the page height less
    // both margins gives the lines per page.
    const int lineHeight = PreviewLineHeight(
        QFontMetrics(PreviewPrintFont(), &page).size(0, QStringLiteral("9大Ag")).height());
    const int linesPerPage =
        (view->PageHeight() - view->MarginTop() - view->MarginBottom()) / lineHeight;
    QStringList lines;
    // Two full pages plus one line: with 25 lines per page, 51 lines fill pages 1 and 2 and put
    // one line on page 3. That is the "of 3 pages" the preview rows expect.
    for (int i = 0; i < 2 * linesPerPage + 1; ++i)
        lines << QStringLiteral("%1+1").arg(i);
    form->LayOutLines(lines);
    return form;
}

// One static map, built once, serves both the parameterised rows and the check that every row
// names a known window.
const WindowFactories& fullEditionWindows() {
    static const WindowFactories windows = {
        {"main", make<TfrmMain>()},
        {"preview", threePagePreview},
        {"base",
         [](ScriptedUiServices&) -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<TfrmToolDigitallyConvert>();
             // The base window starts with 255 in edtSource rather than empty.
             testsupport::child<QLineEdit>(*window, "edtSource")->setText(QStringLiteral("255"));
             return window;
         }},
        {"measurement", make<TfrmToolMeasurementConvert>()},
        {"loan", make<TfrmToolLoanCalc>()},
        {"longint", make<TfrmToolLongIntCalc>()},
        {"permutation", make<TfrmToolPermutation>()},
        {"combination", make<TfrmToolCombination>()},
        {"about", make<TfrmAbout>()},
        {"donate", make<TfrmDonate>()},
    };
    return windows;
}

class FullEditionKeys : public ::testing::TestWithParam<KeyRow> {
  protected:
    // Each test gets fresh scripted services, which the factories and RunKeyRow receive.
    ScriptedUiServices ui;
};

TEST_P(FullEditionKeys, HaveTheirEffect) {
    RunKeyRow(ui, GetParam(), fullEditionWindows());
}

// Only the rows whose window is in this map; the lite rows run in the other program.
INSTANTIATE_TEST_SUITE_P(Table, FullEditionKeys, ::testing::ValuesIn(RowsOf(fullEditionWindows())),
                         RowName);

// Every window of the table is in one of the two programs: this one, or the
// lite edition's (its main window).
TEST(KeyTable, NamesOnlyWindowsOfTheTwoPrograms) {
    // RowsOf silently drops a row whose window no program holds, so a misspelt window name would
    // skip the row without this check.
    for (const KeyRow& row : KeyRows())
        EXPECT_TRUE(fullEditionWindows().count(row.window) || row.window == std::string("lite"))
            << row.name;
}

TEST(FullEditionWindows, ToolbarButtonsTakeNoFocus) {
    ScriptedUiServices ui;
    TfrmMain window;
    const auto buttons = window.findChildren<QToolButton*>();
    // Asserted first so an empty search cannot pass the loop vacuously.
    ASSERT_FALSE(buttons.isEmpty());
    for (const QToolButton* button : buttons)
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

// Every control Tab reaches shows the focus, under every skin and without one,
// and an editor or view still shows its content then.
class FocusMarkUnderSkin : public ::testing::TestWithParam<QString> {
  protected:
    void SetUp() override {
        if (!GetParam().isEmpty()) {
            // An empty parameter means the default look; otherwise the test requires ApplySkinFile
            // to return an empty QString.
            ASSERT_EQ(ApplySkinFile(GetParam()), QString());
        }
    }
    // Clears the skin's style sheet so the next parameter starts from the default look.
    void TearDown() override { qApp->setStyleSheet(QString()); }
    ScriptedUiServices ui;
};

TEST_P(FocusMarkUnderSkin, OnEveryControlOfEveryWindow) {
    for (const auto& [name, factory] : fullEditionWindows()) {
        const std::unique_ptr<QWidget> window = factory(ui);
        window->show();
        window->activateWindow();
        // ShowsFocus returns false for a window that is not active, so activation has to succeed
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << name;
        const QWidgetList stops = TabStopsOf(*window);
        // EXPECT rather than ASSERT, so the other windows are still checked.
        EXPECT_FALSE(stops.isEmpty()) << name;
        for (QWidget* control : stops) {
            const std::string what = name + ": " + control->objectName().toStdString() + " (" +
                                     control->metaObject()->className() + ")";
            EXPECT_TRUE(ShowsFocus(*control)) << what;
            EXPECT_TRUE(KeepsItsContentWithTheFocus(*control)) << what;
        }
    }
}

QStringList skinsAndNone() {
    // The empty first entry is the no-skin run.
    QStringList skins{QString()};
    const QDir folder(QStringLiteral(QHCALC_SKIN_FOLDER));
    for (const QString& file : folder.entryList({QStringLiteral("*.skn")}, QDir::Files))
        skins << folder.filePath(file);
    return skins;
}

INSTANTIATE_TEST_SUITE_P(Skins, FocusMarkUnderSkin, ::testing::ValuesIn(skinsAndNone()),
                         [](const auto& info) {
                             const QString base = QFileInfo(info.param).baseName();
                             // The test name is the file's base name, e.g. Blue.skn gives Blue;
                             // the empty entry becomes NoSkin.
                             return base.isEmpty() ? std::string("NoSkin") : base.toStdString();
                         });

} // namespace
