// The key table's rows for the lite edition's main window, and the focus mark
// of its controls under its own skin.
#include "FocusMark.h"
#include "KeyTableDriver.h"
#include "U_MainS.h"

using lite::TfrmMain;

namespace {

using namespace keytable;
using testsupport::ScriptedUiServices;

// Only the lite main window, so RowsOf keeps just the table's lite rows.
const WindowFactories& liteEditionWindows() {
    static const WindowFactories windows = {
        {"lite",
         [](ScriptedUiServices&) -> std::unique_ptr<QWidget> {
             return std::make_unique<TfrmMain>();
         }},
    };
    return windows;
}

class LiteEditionKeys : public ::testing::TestWithParam<KeyRow> {
  protected:
    ScriptedUiServices ui;
};

TEST_P(LiteEditionKeys, HaveTheirEffect) {
    RunKeyRow(ui, GetParam(), liteEditionWindows());
}

// Instantiates only the lite rows; the full edition's program runs the rest.
INSTANTIATE_TEST_SUITE_P(Table, LiteEditionKeys, ::testing::ValuesIn(RowsOf(liteEditionWindows())),
                         RowName);

TEST(LiteEditionWindow, EveryControlShowsTheFocus) {
    ScriptedUiServices ui;
    TfrmMain window;
    window.show();
    window.activateWindow();
    // ShowsFocus fails on an inactive window, so activation comes before any control is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QWidgetList stops = TabStopsOf(window);
    // Stops at once if no control is a Tab stop, since the loop would otherwise pass having
    // checked nothing.
    ASSERT_FALSE(stops.isEmpty());
    for (QWidget* control : stops) {
        const std::string what =
            control->objectName().toStdString() + " (" + control->metaObject()->className() + ")";
        EXPECT_TRUE(ShowsFocus(*control)) << what;
        EXPECT_TRUE(KeepsItsContentWithTheFocus(*control)) << what;
    }
}

} // namespace
