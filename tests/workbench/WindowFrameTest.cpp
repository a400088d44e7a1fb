// The main window as a frame: start state, menus, toolbar, labels, resizing,
// help and web site, and the windows its commands show.
#include "ClickLabel.h"
#include "HelpPageElements.h"
#include "ImageList.h"
#include "MainWindowFixture.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Help.h"
#include "U_Startup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

using workbench::TfrmMain;

namespace {

using platform::MsgButtons;
using platform::MsgResult;

// Counts every pixel with nonzero alpha in the icon rendered at size by size. It returns true only
// when more than an eighth of that area is covered: at 16 that means over 32 of 256 pixels. An
// empty or nearly blank icon therefore counts as no picture.
bool hasVisiblePixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0;
    return opaque > size * size / 8;
}

TEST_F(MainWindowTest, StartsInItsDesignState) {
    EXPECT_EQ(window->windowTitle(), "青禾计算器 v6.6");
    EXPECT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[全文]");
    EXPECT_EQ(control<QLabel>("pnlRowColumnLabel")->text(), "行:1  列:1");
    EXPECT_EQ(control<QLineEdit>("edtResult")->text(), "0");
    EXPECT_EQ(control<QSpinBox>("setXsws")->minimum(), 0);
    EXPECT_EQ(control<QSpinBox>("setXsws")->maximum(), 8);
    EXPECT_EQ(control<QSpinBox>("setXsws")->value(), 3);
    EXPECT_TRUE(control<QCheckBox>("chkAutoCopy")->isChecked());
    EXPECT_EQ(control<QLabel>("stbStatusPanel")->text(), "文件: 无");
    EXPECT_EQ(control<QLabel>("stbStatusPanel")->width(), 300);
    EXPECT_FALSE(action("mmiSave")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("tbnSave")->isEnabled());
    // The set-up's own change notification must have used up this flag by the time the window is
    // ready, so that a first keystroke counts as a change, as the next test checks.
    EXPECT_FALSE(window->IgnoresNextChange()) << "the set-up's own change notification is used up";
    EXPECT_EQ(window->CalcMode(), 0);
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    EXPECT_FALSE(control<TPlainRichEdit>("retSelect")->isVisible());
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(control<QWidget>("pnlBottom")->height(), 61);
}

TEST_F(MainWindowTest, FirstKeystrokeIsAChange) {
    // The result is set to 5 first, so the final check shows that typing in the sheet brings it
    // back to 0. The same keystroke already marks the sheet as changed.
    control<QLineEdit>("edtResult")->setText("5");
    ASSERT_FALSE(window->HasUnsavedChanges());
    QTest::keyClicks(editor(), "1");
    EXPECT_TRUE(window->HasUnsavedChanges());
    EXPECT_EQ(result(), "0");
}

// The menus as the user sees them, walked from the menu bar, against the list
// of items the window is meant to have.
struct ExpectedItem {
    // Object name looked up in the window. A null caption means the text is checked separately.
    const char* name;
    const char* caption;
    // An empty QKeySequence means the item must have no shortcut.
    QKeySequence shortcut;
    // Whether the icon must have visible pixels at 16 pixels.
    bool picture;
};

// Listed in the order collectCommands meets them: menus from left to right, with submenu items in
// place. mmiWebsite's caption holds the web address, so only its prefix and suffix are checked.
const ExpectedItem kExpectedItems[] = {
    {"mmiNew", "新建(&N)", QKeySequence(Qt::CTRL | Qt::Key_N), true},
    {"mmiOpen", "打开(&O)", QKeySequence(Qt::CTRL | Qt::Key_O), true},
    {"mmiSave", "保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S), true},
    {"mmiSaveas", "另存为(&E)", QKeySequence(Qt::CTRL | Qt::Key_E), true},
    {"mmiCalculate", "计算", QKeySequence(Qt::Key_F5), true},
    {"mmiCalculateB", "计算", QKeySequence(Qt::Key_F9), true},
    {"mmiPrint", "打印(&P)", QKeySequence(Qt::CTRL | Qt::Key_P), true},
    {"mmiExportPdf", "导出PDF(&D)…", {}, false},
    {"mmiExit", "退出(&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
    {"mmiCopy", "复制(&C)", QKeySequence(Qt::CTRL | Qt::Key_C), true},
    {"mmiPaste", "粘贴(&V)", QKeySequence(Qt::CTRL | Qt::Key_V), true},
    {"mmiFont", "字体(&T)", QKeySequence(Qt::CTRL | Qt::Key_T), true},
    {"mmiBgColor", "背景色(&B)", QKeySequence(Qt::CTRL | Qt::Key_B), true},
    {"mmiFind", "查找(&F)", QKeySequence(Qt::CTRL | Qt::Key_F), true},
    {"mmiReplace", "替换(&R)", QKeySequence(Qt::CTRL | Qt::Key_R), true},
    {"mmiSelectAll", "全选(&A)", QKeySequence(Qt::CTRL | Qt::Key_A), true},
    {"mmiClear", "清空(&D)", QKeySequence(Qt::CTRL | Qt::Key_D), true},
    {"mmiToolDigitallyConvert", "进制转换(&D)", {}, true},
    {"mmiToolMeasurementConvert", "度量转换(&M)", {}, true},
    {"mmiToolLoanCalc", "房贷计算器(&F)", {}, true},
    {"mmiToolLongIntCalc", "超长整数四则运算(&L)", {}, true},
    {"mmiToolPermutation", "排列公式(&P)", {}, true},
    {"mmiToolCombination", "组合公式(&C)", {}, true},
    {"mmiHelpDocument", "帮助文档", QKeySequence(Qt::Key_F1), true},
    {"mmiDemo1", "简单计算", {}, false},
    {"mmiDemo2", "复杂运算", {}, false},
    {"mmiDemo3", "计算机配件", {}, false},
    {"mmiDonate", "捐助(&J)", QKeySequence(Qt::CTRL | Qt::Key_J), true},
    {"mmiWebsite", nullptr, QKeySequence(Qt::CTRL | Qt::Key_W), true}, // caption below
    {"mmiStartup", "启动界面(&S)", QKeySequence(Qt::CTRL | Qt::Key_I), true},
    {"mmiAbout", "关于(&M)", QKeySequence(Qt::CTRL | Qt::Key_M), true},
};

// Depth-first walk that puts submenu items in place and drops separators. The result follows the
// order in which a user meets the items opening each menu from top to bottom.
void collectCommands(const QMenu* menu, QList<QAction*>& commands) {
    for (QAction* action : menu->actions()) {
        if (action->menu())
            collectCommands(action->menu(), commands);
        else if (!action->isSeparator())
            commands << action;
    }
}

TEST_F(MainWindowTest, MenusHoldEveryCommandInOrderWithCaptionShortcutAndPicture) {
    QList<QAction*> commands;
    for (QAction* root : window->menuBar()->actions())
        collectCommands(root->menu(), commands);
    // ASSERT on the size first, so the loop cannot index kExpectedItems past its end when the
    // window has extra commands.
    ASSERT_EQ(commands.size(), std::ssize(kExpectedItems));
    for (int i = 0; i < commands.size(); ++i) {
        const ExpectedItem& expected = kExpectedItems[i];
        // Tags each failure inside the loop with the item name rather than only an index.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(commands[i]->objectName(), expected.name);
        if (expected.caption) {
            EXPECT_EQ(commands[i]->text(), QString::fromUtf8(expected.caption));
        }
        EXPECT_EQ(commands[i]->shortcut(), expected.shortcut);
        EXPECT_EQ(hasVisiblePixels(commands[i]->icon(), 16), expected.picture);
    }
    EXPECT_TRUE(action("mmiWebsite")->text().startsWith("访问 "));
    EXPECT_TRUE(action("mmiWebsite")->text().endsWith(" (&W)"));
}

// Nothing the user can choose does nothing: commands not in this build yet are
// disabled, with their toolbar buttons; the rest are enabled.
TEST_F(MainWindowTest, CommandsNotInThisBuildAreDisabledWithTheirButtons) {
    // Companion and tool windows are supplied first. Some commands are enabled only once their
    // window exists, as the About check further down shows.
    window->SetCompanionWindows({&startup, &about, &donate, &preview});
    window->CreateToolWindows();
    // Save waits for a change.
    const QSet<QString> disabled = {"mmiSave"};
    for (const ExpectedItem& expected : kExpectedItems)
        EXPECT_EQ(action(expected.name)->isEnabled(), !disabled.contains(expected.name))
            << expected.name;
    EXPECT_FALSE(control<QToolButton>("tbnSave")->isEnabled());
    // One keystroke marks the sheet as changed and must enable both the Save action and tbnSave.
    QTest::keyClicks(editor(), "1");
    EXPECT_TRUE(action("mmiSave")->isEnabled()) << "a change enables Save";
    EXPECT_TRUE(control<QToolButton>("tbnSave")->isEnabled()) << "with its button";
}

TEST_F(MainWindowTest, MenuBarHoldsTheFiveMenusInOrder) {
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"文件(&F)", "编辑(&E)", "界面(&S)", "工具(&T)", "帮助(&H)"}));
    // The skin menu holds no items in this setup.
    EXPECT_TRUE(control<QMenu>("mmiRootSkin")->actions().isEmpty());
    QStringList demos;
    for (QAction* item : control<QMenu>("mmiDemo")->actions())
        demos << item->text();
    EXPECT_EQ(demos, QStringList({"简单计算", "复杂运算", "计算机配件"}));
}

TEST_F(MainWindowTest, ToolbarButtonsInOrderWithHintsAndPictures) {
    QStringList layout;
    // Each separator is written as "|" and each button as its object name, so one string
    // comparison checks order and grouping. Every button must also have a tooltip and a visible
    // 24-pixel icon.
    for (QAction* action : control<QToolBar>("tblTools")->actions()) {
        if (action->isSeparator()) {
            layout << "|";
            continue;
        }
        // widgetForAction gives the widget the toolbar made for the action. A null cast means the
        // item is not a tool button, and the ASSERT stops the test there.
        auto* button =
            qobject_cast<QToolButton*>(control<QToolBar>("tblTools")->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        layout << button->objectName();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_TRUE(hasVisiblePixels(button->icon(), 24)) << button->objectName().toStdString();
    }
    EXPECT_EQ(layout.join(' '),
              "tbnNew tbnOpen tbnSave | tbnSaveas | tbnPrint | tbnCalculate | tbnCopy tbnPaste | "
              "tbnFind tbnReplace | tbnClear | tbnHelpDocument | tbnWebsite | tbnAbout | tbnExit");
    EXPECT_EQ(control<QToolButton>("tbnCalculate")->toolTip(), "计算");
    EXPECT_EQ(control<QToolButton>("tbnHelpDocument")->toolTip(), "帮助文档");
    // chopped(5) drops the five characters " (&W)" that the menu caption ends with, so the tooltip
    // is the caption without its accelerator.
    EXPECT_EQ(control<QToolButton>("tbnWebsite")->toolTip(),
              action("mmiWebsite")->text().chopped(5));
}

// Every index below kImageListCount must render a visible 24-pixel picture. The raw pixel bytes of
// each are hashed, and the set's size equals the count only if no two pictures are alike. The
// index one past the end must give a null icon.
TEST(ImageListTest, EveryIndexHasADistinctPicture) {
    QSet<size_t> seen; // content hashes: no picture is used twice
    for (int i = 0; i < kImageListCount; ++i) {
        const QIcon icon = iltList(i);
        ASSERT_TRUE(hasVisiblePixels(icon, 24)) << i;
        const QImage image = icon.pixmap(24, 24).toImage();
        seen.insert(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), kImageListCount);
    EXPECT_TRUE(iltList(kImageListCount).isNull());
}

// ---- labels ----

TEST_F(MainWindowTest, LabelsFollowTypingAndCaretKeys) {
    QTest::keyClicks(editor(), "12");
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "345");
    EXPECT_EQ(control<QLabel>("pnlRowColumnLabel")->text(), "行:2  列:4");
    // Shift+Left selects one character and moves the caret to column 3. The label still reports
    // column 4, the selection's end, while the mode label changes.
    QTest::keyClick(editor(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[选择]");
    EXPECT_EQ(control<QLabel>("pnlRowColumnLabel")->text(), "行:2  列:4")
        << "the end of the selection";
    // Home drops the selection, which brings back the whole-text mode and column 1.
    QTest::keyClick(editor(), Qt::Key_Home);
    EXPECT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[全文]");
    EXPECT_EQ(control<QLabel>("pnlRowColumnLabel")->text(), "行:2  列:1");
}

TEST_F(MainWindowTest, LabelsFollowTheMouse) {
    setSheet({"1390     'CPU", "+1090"});
    // The lambda, run at once, builds a cursor at that spot only to ask cursorRect where it is
    // drawn. Clicking the rectangle's center then moves the caret there by mouse.
    const QRect caret = editor()->cursorRect([&] {
        QTextCursor c = editor()->textCursor();
        c.setPosition(position(1, 3));
        return c;
    }());
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, caret.center());
    // The label counts from one, so the caret placed with position(1, 3) shows as row 2, column 4.
    EXPECT_EQ(control<QLabel>("pnlRowColumnLabel")->text(), "行:2  列:4");
    EXPECT_EQ(control<QLabel>("pnlCalcTypeLabel")->text(), "[全文]");
}

TEST_F(MainWindowTest, ClickingTheAutoCopyCaptionTogglesTheBox) {
    // Each click on the caption label flips the check box, so two clicks bring it back to checked.
    QTest::mouseClick(control<TClickLabel>("pnlAutoCopyLabel"), Qt::LeftButton);
    EXPECT_FALSE(control<QCheckBox>("chkAutoCopy")->isChecked());
    QTest::mouseClick(control<TClickLabel>("pnlAutoCopyLabel"), Qt::LeftButton);
    EXPECT_TRUE(control<QCheckBox>("chkAutoCopy")->isChecked());
}

// ---- size ----

TEST_F(MainWindowTest, ResultFieldFollowsTheWidthAndTheClientNeverShrinksBelowMinimum) {
    // At each size the result field must stay 322 pixels narrower than pnlBottomClient.
    // processEvents lets the layout settle before measuring.
    for (const QSize size : {QSize(640, 480), QSize(900, 600), QSize(700, 500)}) {
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(control<QLineEdit>("edtResult")->width(),
                  control<QWidget>("pnlBottomClient")->width() - 322)
            << size.width();
    }
    // A resize to 300 by 200 must be held at a minimum: at least 640 wide, and at least 320 high
    // below the menu bar.
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height() - window->menuBar()->height(), 320);
    EXPECT_EQ(control<QLineEdit>("edtResult")->width(),
              control<QWidget>("pnlBottomClient")->width() - 322);
}

// ---- help, web site, windows ----

TEST_F(MainWindowTest, HelpWithoutItsPageSaysWhichFileIsMissing) {
    // The fixture window has no help page beside it. F1 must give one warning naming the file, and
    // no help window may be created.
    press(Qt::Key_F1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains("qhcalc-help.htm")) << ui.messages[0].text;
    EXPECT_TRUE(window->findChildren<TfrmHelp*>().isEmpty());
}

// F1, the menu item and the toolbar's ? button show one help window inside the
// program, on the page beside it; no browser is involved.
TEST_F(MainWindowTest, HelpShowsTheHelpWindowOnThePageBesideTheProgram) {
    QTemporaryDir folder;
    // The help page is copied into a temporary folder, and a new window is built whose exeFolder
    // points there. Assigning to the unique_ptr destroys the fixture's first window.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QHCALC_HELP_DIR "/qhcalc-help.htm"),
                            folder.filePath("qhcalc-help.htm")));
    TProgramContext context;
    context.exeFolder = folder.path() + QLatin1Char('/');
    window = std::make_unique<TfrmMain>(context);
    window->show();
    // Waiting for activation lets the key presses from press reach the new window, with focus in
    // the editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    editor()->setFocus();

    press(Qt::Key_F1);
    const QList<TfrmHelp*> help = window->findChildren<TfrmHelp*>();
    ASSERT_EQ(help.size(), 1);
    EXPECT_TRUE(help[0]->isVisible());
    EXPECT_EQ(child<QTextBrowser>(help[0], "brwHelp")->source(),
              QUrl::fromLocalFile(folder.filePath("qhcalc-help.htm")));
    // After the help window is closed, the toolbar button and the menu item must show that same
    // window again. findChildren must still return the one earlier window, with no URL opened and
    // no message.
    help[0]->close();
    QTest::mouseClick(control<QToolButton>("tbnHelpDocument"), Qt::LeftButton);
    action("mmiHelpDocument")->trigger();
    EXPECT_EQ(window->findChildren<TfrmHelp*>(), help);
    EXPECT_TRUE(help[0]->isVisible());
    EXPECT_TRUE(ui.openedUrls.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The help page's menu tables name every command of the menu table with its
// caption and shortcut.
TEST(HelpPageMenuTest, EveryMenuCommandIsDescribedWithItsShortcut) {
    // Maps each object name to the text the page gives for it. An item the page leaves out is
    // looked up as an empty string.
    const QMap<QString, QString> described =
        testsupport::DescribedMenuItems(QStringLiteral(QHCALC_HELP_DIR "/qhcalc-help.htm"));
    const TfrmMain window;
    const QList<QAction*> items = testsupport::MenuItems(window);
    ASSERT_FALSE(items.isEmpty());
    for (const QAction* item : items) {
        // Skin items depend on what is found beside the program, so they have no fixed
        // description.
        if (item->parent()->objectName() == "mmiRootSkin")
            continue; // the skins found beside the program
        const QString text = described.value(item->objectName());
        // The shortcut is compared as its portable text, the same on every platform, and an empty
        // sequence gives an empty string.
        EXPECT_TRUE(testsupport::DescribesMenuItem(
            text, item->text(), item->shortcut().toString(QKeySequence::PortableText)))
            << item->objectName().toStdString() << ": " << text.toStdString();
    }
}

TEST_F(MainWindowTest, WebSiteOpensTheMakersAddress) {
    QTest::mouseClick(control<QToolButton>("tbnWebsite"), Qt::LeftButton);
    action("mmiWebsite")->trigger();
    // Both the toolbar button and the menu item open the site, so two URLs are recorded. The first
    // must be kWebsiteUrl over https, with no message.
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], QUrl(MakerInfo::kWebsiteUrl));
    EXPECT_EQ(ui.openedUrls[0].scheme(), "https");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, AWebSiteTheDesktopCannotOpenIsShownWithItsAddress) {
    // The scripted services now report that the URL could not be opened. The window must warn and
    // include the address in the warning.
    ui.openUrlSucceeds = false;
    action("mmiWebsite")->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(MakerInfo::kWebsiteUrl)) << ui.messages[0].text;
}

TEST_F(MainWindowTest, WindowMenuEndsWithTheFiveDisplayOnlyEntries) {
    // createPopupMenu hands the menu to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(window->createPopupMenu());
    const QList<QAction*> actions = menu->actions();
    // At least six entries keep the indexing from the end in range.
    ASSERT_GE(actions.size(), 6);
    EXPECT_TRUE(actions[actions.size() - 6]->isSeparator());
    const QStringList prefixes = {"软件：青禾计算器", "版本：v6.6", "作者：", "网站：", "邮件："};
    for (int i = 0; i < 5; ++i) {
        QAction* entry = actions[actions.size() - 5 + i];
        EXPECT_TRUE(entry->text().startsWith(prefixes[i])) << entry->text().toStdString();
        // Data values run 901 to 905 in order, one for each prefix.
        EXPECT_EQ(entry->data().toInt(), 901 + i);
        EXPECT_FALSE(entry->isEnabled()) << "shown only, no command behind it";
    }
}

TEST_F(MainWindowTest, AboutDonateAndSplashAreShownModally) {
    // About stays disabled until the companion windows are supplied.
    EXPECT_FALSE(action("mmiAbout")->isEnabled()) << "no window to show yet";
    window->SetCompanionWindows({&startup, &about, &donate});
    QTest::mouseClick(control<QToolButton>("tbnAbout"), Qt::LeftButton);
    press(Qt::Key_J, Qt::ControlModifier);
    auto* allowClose = child<QLineEdit>(startup, "edtAllowClose");
    EXPECT_EQ(allowClose->text(), "0");
    press(Qt::Key_I, Qt::ControlModifier);
    // The scripted services record each modal show, so this also checks the order: About, Donate,
    // then the splash.
    EXPECT_EQ(ui.modalWindows, (QList<QDialog*>{&about, &donate, &startup}));
    EXPECT_EQ(allowClose->text(), "1");
}

TEST_F(MainWindowTest, ToolItemsShowTheirWindowsWithoutModality) {
    window->CreateToolWindows();
    for (const char* item : {"mmiToolLongIntCalc", "mmiToolPermutation", "mmiToolCombination"}) {
        QWidget* tool = nullptr;
        // The lambda, run at once, takes a snapshot of the visible top-level windows before the
        // trigger. Afterwards any newly visible top-level window is the tool window; if there are
        // several, the last one found is used.
        const QSet<QWidget*> shownBefore = [] {
            QSet<QWidget*> shown;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    shown.insert(top);
            return shown;
        }();
        action(item)->trigger();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !shownBefore.contains(top))
                tool = top;
        ASSERT_NE(tool, nullptr) << item;
        EXPECT_FALSE(tool->isModal());
        // Closing a tool window must not end the application.
        EXPECT_FALSE(tool->testAttribute(Qt::WA_QuitOnClose)) << "only the main window ends";
        // Triggering again must reuse the one window and keep it visible.
        action(item)->trigger();
        EXPECT_TRUE(tool->isVisible()) << "showing again keeps the one window";
    }
    EXPECT_TRUE(ui.modalWindows.isEmpty());
}

TEST(SplashWindowTest, ClosesOnAClickOnlyWhenAllowed) {
    // The splash is 400 by 300, frameless, with a picture of the same size.
    TfrmStartup splash;
    EXPECT_EQ(splash.size(), QSize(400, 300));
    auto* picture = child<QLabel>(splash, "imgStartup");
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(400, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    auto* state = child<QLabel>(splash, "lblState");
    splash.show();
    EXPECT_EQ(state->text(), "正在启动……");
    // A click is ignored until AllowClickToClose. That call changes the state label, and the next
    // click hides the splash.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible()) << "at start-up a click does not close it";
    splash.AllowClickToClose();
    EXPECT_FALSE(state->text().contains("正在启动")) << "shown from the menu after start-up";
    EXPECT_EQ(state->text(), "单击图片关闭");
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

// Every line of the small fixed-size windows fits: nothing is cut off.
TEST(AboutAndDonateTest, NoTextIsCutOff) {
    TfrmAbout about;
    TfrmDonate donate;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &donate}) {
        // Showing the dialog and processing events gives the labels their final geometry before
        // they are measured.
        dialog->show();
        QApplication::processEvents();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            // A wrapped label needs heightForWidth at its own width; an unwrapped one needs its
            // size hint. Either must fit the label, and the label must lie inside the dialog.
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), label->height());
            EXPECT_TRUE(dialog->rect().contains(label->geometry()));
        }
    }
}

TEST(AboutAndDonateTest, FixedSizesCaptionsAndDonationLinks) {
    // This local ScriptedUiServices collects the URLs and messages that the dialogs pass on.
    testsupport::ScriptedUiServices ui;
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), "关于");
    EXPECT_EQ(about.size(), QSize(250, 186));
    // Equal minimum and maximum sizes keep About from being resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(child<QLabel>(about, "lblLicense")->text(), "许可证：MIT");

    TfrmDonate donate;
    EXPECT_EQ(donate.windowTitle(), "捐助");
    EXPECT_EQ(donate.size(), QSize(479, 264));
    donate.show();
    // The button and the address label both open the donation page, so two equal URLs are
    // recorded. The label shows the address itself, and Close hides the dialog.
    QTest::mouseClick(child<QPushButton>(donate, "btnDonate"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(donate, "lblDonateUrl"), Qt::LeftButton);
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], QUrl(MakerInfo::kDonateUrl));
    EXPECT_EQ(ui.openedUrls[1], QUrl(MakerInfo::kDonateUrl));
    EXPECT_EQ(child<QLabel>(donate, "lblDonateUrl")->text(), MakerInfo::kDonateUrl);
    QTest::mouseClick(child<QPushButton>(donate, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(donate.isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST(AboutAndDonateTest, ADonationPageTheDesktopCannotOpenIsShownWithItsAddress) {
    testsupport::ScriptedUiServices ui;
    // Opening fails, so the donate button must give one warning that includes the address.
    ui.openUrlSucceeds = false;
    TfrmDonate donate;
    donate.show();
    QTest::mouseClick(child<QPushButton>(donate, "btnDonate"), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(MakerInfo::kDonateUrl)) << ui.messages[0].text;
}

TEST_F(MainWindowTest, ExitClosesAnUnchangedWindowWithoutAQuestion) {
    // With no unsaved change, the Exit button closes the window without asking anything.
    QTest::mouseClick(control<QToolButton>("tbnExit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
