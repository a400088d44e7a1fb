// The main window as a frame: start state, menus, toolbar, labels, resizing,
// help and web site, and the windows its commands show.
#include "ClickLabel.h"
#include "ImageList.h"
#include "MainMenuTable.h"
#include "MainWindowFixture.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Startup.h"
#include "WorkbenchTools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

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
    EXPECT_EQ(window->pnlCalcTypeLabel->text(), "[全文]");
    EXPECT_EQ(window->pnlRowColumnLabel->text(), "行:1  列:1");
    EXPECT_EQ(window->edtResult->text(), "0");
    EXPECT_EQ(window->setXsws->minimum(), 0);
    EXPECT_EQ(window->setXsws->maximum(), 8);
    EXPECT_EQ(window->setXsws->value(), 3);
    EXPECT_TRUE(window->chkAutoCopy->isChecked());
    EXPECT_EQ(window->stbStatusPanel->text(), "文件: 无");
    EXPECT_EQ(window->stbStatusPanel->width(), 300);
    EXPECT_FALSE(window->mmiSave->isEnabled());
    EXPECT_FALSE(window->tbnSave->isEnabled());
    EXPECT_FALSE(window->IgnoreNextChange) << "the set-up's own change notification is used up";
    EXPECT_EQ(window->CalcType, 0);
    EXPECT_TRUE(window->CurrentFile.isEmpty());
    EXPECT_FALSE(window->retSelect->isVisible());
    EXPECT_EQ(window->retText->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(window->pnlBottom->height(), 61);
}

TEST_F(MainWindowTest, FirstKeystrokeIsAChange) {
    window->edtResult->setText("5");
    QTest::keyClicks(window->retText, "1");
    EXPECT_TRUE(window->mmiSave->isEnabled());
    EXPECT_TRUE(window->tbnSave->isEnabled());
    EXPECT_EQ(result(), "0");
}

TEST_F(MainWindowTest, EveryMenuItemHasItsNameCaptionShortcutAndPicture) {
    QSet<QKeySequence> shortcuts;
    int items = 0;
    for (const MenuRow& row : MainMenuRows()) {
        if (row.kind != MenuRowKind::Item)
            continue;
        ++items;
        QAction* action = window->findChild<QAction*>(QLatin1String(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action, window.get()->*row.item) << row.name;
        EXPECT_EQ(action->text(), row.caption) << row.name;
        EXPECT_EQ(action->shortcut(), row.shortcut) << row.name;
        if (row.image >= 0)
            EXPECT_TRUE(hasVisiblePixels(action->icon(), 16)) << row.name;
        if (!row.shortcut.isEmpty())
            EXPECT_FALSE(shortcuts.contains(row.shortcut)) << "shortcut used twice: " << row.name;
        shortcuts.insert(row.shortcut);
    }
    EXPECT_EQ(items, 30);
}

TEST_F(MainWindowTest, MenuBarHoldsTheFiveMenusInOrder) {
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"文件(&F)", "编辑(&E)", "界面(&S)", "工具(&T)", "帮助(&H)"}));
    EXPECT_TRUE(window->mmiRootSkin->actions().isEmpty());
    QStringList demos;
    for (QAction* action : window->mmiDemo->actions())
        demos << action->text();
    EXPECT_EQ(demos, QStringList({"简单计算", "复杂运算", "计算机配件"}));
}

TEST_F(MainWindowTest, SpotCheckedCaptionsAndShortcuts) {
    const struct {
        QAction* TfrmMain::*item;
        const char* caption;
        QKeySequence shortcut;
    } expected[] = {
        {&TfrmMain::mmiCalculate, "计算", QKeySequence(Qt::Key_F5)},
        {&TfrmMain::mmiCalculateB, "计算", QKeySequence(Qt::Key_F9)},
        {&TfrmMain::mmiSaveas, "另存为(&E)", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {&TfrmMain::mmiClear, "清空(&D)", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {&TfrmMain::mmiHelpDocument, "帮助文档", QKeySequence(Qt::Key_F1)},
        {&TfrmMain::mmiStartup, "启动界面(&S)", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {&TfrmMain::mmiToolLongIntCalc, "超长整数四则运算(&L)", QKeySequence()},
    };
    for (const auto& e : expected) {
        EXPECT_EQ((window.get()->*e.item)->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ((window.get()->*e.item)->shortcut(), e.shortcut) << e.caption;
    }
    EXPECT_TRUE(window->mmiWebsite->text().startsWith("访问 "));
    EXPECT_TRUE(window->mmiWebsite->text().endsWith(" (&W)"));
}

TEST_F(MainWindowTest, ToolbarButtonsInOrderWithHintsAndPictures) {
    QStringList layout;
    for (QAction* action : window->tblTools->actions()) {
        if (action->isSeparator()) {
            layout << "|";
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(window->tblTools->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        layout << button->objectName();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_TRUE(hasVisiblePixels(button->icon(), 24)) << button->objectName().toStdString();
    }
    EXPECT_EQ(layout.join(' '),
              "tbnNew tbnOpen tbnSave | tbnSaveas | tbnPrint | tbnCalculate | tbnCopy tbnPaste | "
              "tbnFind tbnReplace | tbnClear | tbnHelpDocument | tbnWebsite | tbnAbout | tbnExit");
    EXPECT_EQ(window->tbnCalculate->toolTip(), "计算");
    EXPECT_EQ(window->tbnHelpDocument->toolTip(), "帮助文档");
    EXPECT_EQ(window->tbnWebsite->toolTip(), window->mmiWebsite->text().chopped(5));
}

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
    QTest::keyClicks(window->retText, "12");
    QTest::keyClick(window->retText, Qt::Key_Return);
    QTest::keyClicks(window->retText, "345");
    EXPECT_EQ(window->pnlRowColumnLabel->text(), "行:2  列:4");
    QTest::keyClick(window->retText, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(window->pnlCalcTypeLabel->text(), "[选择]");
    EXPECT_EQ(window->pnlRowColumnLabel->text(), "行:2  列:4") << "the end of the selection";
    QTest::keyClick(window->retText, Qt::Key_Home);
    EXPECT_EQ(window->pnlCalcTypeLabel->text(), "[全文]");
    EXPECT_EQ(window->pnlRowColumnLabel->text(), "行:2  列:1");
}

TEST_F(MainWindowTest, LabelsFollowTheMouse) {
    setSheet({"1390     'CPU", "+1090"});
    const QRect caret = window->retText->cursorRect([&] {
        QTextCursor c = window->retText->textCursor();
        c.setPosition(position(1, 3));
        return c;
    }());
    QTest::mouseClick(window->retText->viewport(), Qt::LeftButton, {}, caret.center());
    EXPECT_EQ(window->pnlRowColumnLabel->text(), "行:2  列:4");
    EXPECT_EQ(window->pnlCalcTypeLabel->text(), "[全文]");
}

TEST_F(MainWindowTest, ClickingTheAutoCopyCaptionTogglesTheBox) {
    QTest::mouseClick(window->pnlAutoCopyLabel, Qt::LeftButton);
    EXPECT_FALSE(window->chkAutoCopy->isChecked());
    QTest::mouseClick(window->pnlAutoCopyLabel, Qt::LeftButton);
    EXPECT_TRUE(window->chkAutoCopy->isChecked());
}

// ---- size ----

TEST_F(MainWindowTest, ResultFieldFollowsTheWidthAndTheClientNeverShrinksBelowMinimum) {
    for (const QSize size : {QSize(640, 480), QSize(900, 600), QSize(700, 500)}) {
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window->edtResult->width(), window->pnlBottomClient->width() - 322)
            << size.width();
    }
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height() - window->menuBar()->height(), 320);
    EXPECT_EQ(window->edtResult->width(), window->pnlBottomClient->width() - 322);
}

// ---- help, web site, windows ----

TEST_F(MainWindowTest, HelpOpensTheHelpFileOnlyWhenPresent) {
    const QString helpFile = QCoreApplication::applicationDirPath() + "/Help.chm";
    QFile::remove(helpFile);
    press(Qt::Key_F1);
    EXPECT_TRUE(ui.openedUrls.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());

    QFile file(helpFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::mouseClick(window->tbnHelpDocument, Qt::LeftButton);
    QFile::remove(helpFile);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    EXPECT_EQ(ui.openedUrls[0], QUrl::fromLocalFile(helpFile));
}

TEST_F(MainWindowTest, WebSiteOpensTheMakersAddress) {
    QTest::mouseClick(window->tbnWebsite, Qt::LeftButton);
    window->mmiWebsite->trigger();
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], QUrl(MakerInfo::kWebsiteUrl));
    EXPECT_EQ(ui.openedUrls[0].scheme(), "https");
}

TEST_F(MainWindowTest, WindowMenuEndsWithTheFiveDisplayOnlyEntries) {
    std::unique_ptr<QMenu> menu(window->createPopupMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 6);
    EXPECT_TRUE(actions[actions.size() - 6]->isSeparator());
    const QStringList prefixes = {"软件：青禾计算器", "版本：v6.6", "作者：", "网站：", "邮件："};
    for (int i = 0; i < 5; ++i) {
        QAction* entry = actions[actions.size() - 5 + i];
        EXPECT_TRUE(entry->text().startsWith(prefixes[i])) << entry->text().toStdString();
        EXPECT_EQ(entry->data().toInt(), 901 + i);
        entry->trigger(); // does nothing
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.openedUrls.isEmpty());
}

class CompanionWindowsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TWorkbenchWindows windows{&startup, &about, &donate};
        windows.frmToolLongIntCalc = &tools[0];
        windows.frmToolMeasurementConvert = &tools[1];
        windows.frmToolDigitallyConvert = &tools[2];
        windows.frmToolPermutation = &tools[3];
        windows.frmToolCombination = &tools[4];
        windows.frmToolLoanCalc = &tools[5];
        window->SetWorkbenchWindows(windows);
    }
    TfrmStartup startup;
    TfrmAbout about;
    TfrmDonate donate;
    QWidget tools[6];
};

TEST_F(CompanionWindowsTest, AboutDonateAndSplashAreShownModally) {
    QTest::mouseClick(window->tbnAbout, Qt::LeftButton);
    press(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(startup.edtAllowClose->text(), "0");
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(ui.modalWindows, (QList<QDialog*>{&about, &donate, &startup}));
    EXPECT_EQ(startup.edtAllowClose->text(), "1");
}

TEST_F(CompanionWindowsTest, ToolItemsShowTheirWindowsWithoutModality) {
    QAction* TfrmMain::*items[] = {
        &TfrmMain::mmiToolLongIntCalc,      &TfrmMain::mmiToolMeasurementConvert,
        &TfrmMain::mmiToolDigitallyConvert, &TfrmMain::mmiToolPermutation,
        &TfrmMain::mmiToolCombination,      &TfrmMain::mmiToolLoanCalc};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(tools[i].isVisible());
        (window.get()->*items[i])->trigger();
        EXPECT_TRUE(tools[i].isVisible()) << i;
    }
    EXPECT_TRUE(ui.modalWindows.isEmpty());
}

TEST(SplashWindowTest, ClosesOnAClickOnlyWhenAllowed) {
    TfrmStartup splash;
    EXPECT_EQ(splash.size(), QSize(400, 300));
    EXPECT_FALSE(splash.imgStartup->pixmap().isNull());
    EXPECT_EQ(splash.imgStartup->pixmap().size(), QSize(400, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    splash.show();
    QTest::mouseClick(splash.imgStartup, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible()) << "at start-up a click does not close it";
    splash.edtAllowClose->setText("1");
    QTest::mouseClick(splash.imgStartup, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

TEST(AboutAndDonateTest, FixedSizesCaptionsAndDonationLinks) {
    testsupport::ScriptedUiServices ui;
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), "关于");
    EXPECT_EQ(about.size(), QSize(250, 186));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    TfrmDonate donate;
    EXPECT_EQ(donate.windowTitle(), "捐助");
    EXPECT_EQ(donate.size(), QSize(479, 264));
    donate.show();
    QTest::mouseClick(donate.btnDonate, Qt::LeftButton);
    QTest::mouseClick(donate.lblDonateUrl, Qt::LeftButton);
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], QUrl(MakerInfo::kDonateUrl));
    EXPECT_EQ(ui.openedUrls[1], QUrl(MakerInfo::kDonateUrl));
    EXPECT_EQ(donate.lblDonateUrl->text(), MakerInfo::kDonateUrl);
    QTest::mouseClick(donate.btnClose, Qt::LeftButton);
    EXPECT_FALSE(donate.isVisible());
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    QTest::mouseClick(window->tbnExit, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

TEST_F(MainWindowTest, ToolItemsShowTheToolWindowsOfThisBuild) {
    TWorkbenchWindows windows;
    const auto owned = CreateToolWindows(windows);
    window->SetWorkbenchWindows(windows);
    ASSERT_NE(windows.frmToolPermutation, nullptr);
    window->mmiToolPermutation->trigger();
    window->mmiToolCombination->trigger();
    window->mmiToolLongIntCalc->trigger();
    EXPECT_TRUE(windows.frmToolPermutation->isVisible());
    EXPECT_TRUE(windows.frmToolCombination->isVisible());
    EXPECT_TRUE(windows.frmToolLongIntCalc->isVisible());
    window->mmiToolLoanCalc->trigger(); // no window yet: nothing happens
    EXPECT_TRUE(ui.modalWindows.isEmpty());
}

} // namespace
