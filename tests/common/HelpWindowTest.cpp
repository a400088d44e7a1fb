// The help window over both help pages: contents, internal links, web links,
// search, and how the editions open it.
#include "DesktopOpen.h"
#include "HelpPageElements.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_Help.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

// The build's help folder with a trailing slash, so a page name can be appended.
const QString kHelpFolder = QStringLiteral(QHCALC_HELP_DIR "/");

// One help page under test: name labels the instance, file is the page in the help folder, title
// the window title it must give, and lateChapter an anchor a link can jump to.
struct PageCase {
    const char* name;
    const char* file;
    const char* title;
    const char* lateChapter; // an anchor far down the page
};

const PageCase kPages[] = {
    {"FullEdition", "qhcalc-help.htm", "青禾计算器 v6.6 帮助", "tools"},
    {"LiteEdition", "help.htm", "青禾计算器 简易版 帮助", "settings"},
};

// ui is declared before window, so the scripted services exist while the window is built and are
// destroyed after it.
class HelpPageTest : public ::testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        window.OpenPage(kHelpFolder + QLatin1String(GetParam().file));
        window.show();
        // Lets the shown window lay out its page before a test measures scrolling or focus.
        QApplication::processEvents();
    }
    // Found by object name, so renaming the widget breaks these lookups.
    QTextBrowser* browser() { return child<QTextBrowser>(window, "brwHelp"); }
    QTreeWidget* contents() { return child<QTreeWidget>(window, "lvwContents"); }

    testsupport::ScriptedUiServices ui;
    TfrmHelp window;
};

TEST_P(HelpPageTest, ChineseTitleAndTextAreRead) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(GetParam().title));
    // The plain text must hold this phrase in Chinese, which shows that the page's characters were
    // read correctly.
    EXPECT_TRUE(browser()->toPlainText().contains(QStringLiteral("计算结果")));
}

// The contents list every chapter (h2 with an id) of the page, in order.
TEST_P(HelpPageTest, ContentsListEveryChapter) {
    // Chapters are read from the page file itself, independently of the window, as each h2 that
    // carries an id; text is simplified so line breaks inside a heading do not count.
    const testsupport::HelpElement page =
        testsupport::ReadHelpPage(kHelpFolder + QLatin1String(GetParam().file));
    QStringList chapters;
    for (const testsupport::HelpElement& element :
         testsupport::ElementsWithAttribute(page, QStringLiteral("id")))
        if (element.tag == QLatin1String("h2"))
            chapters << element.text.simplified();
    ASSERT_FALSE(chapters.isEmpty());
    QStringList listed;
    for (int i = 0; i < contents()->topLevelItemCount(); ++i)
        listed << contents()->topLevelItem(i)->text(0);
    // Only top-level items are compared, in order.
    EXPECT_EQ(listed, chapters);
}

// Every link inside the page names an anchor the browser finds.
TEST_P(HelpPageTest, EveryInternalLinkResolves) {
    QSet<QString> anchors;
    QStringList links;
    const QTextDocument& document = *browser()->document();
    // Every fragment of every block is visited, because an anchor name or href is a character
    // format and not an element of its own.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links << format.anchorHref();
        }
    for (const QString& link : links) {
        // A link leaving the page stops the test at once; internal links must start with "#".
        ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << "a link out of the page: " << link;
        // mid(1) drops the "#" to get the anchor name.
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link;
    }
}

TEST_P(HelpPageTest, AChapterOfTheContentsAndALinkMoveThePage) {
    QScrollBar* scroll = browser()->verticalScrollBar();
    // The page must open at its top, or the scroll checks below prove nothing.
    ASSERT_EQ(scroll->value(), 0);
    QTreeWidgetItem* last = contents()->topLevelItem(contents()->topLevelItemCount() - 1);
    // Emitting the signal directly does what activating the item does, without needing a mouse
    // position.
    emit contents()->itemActivated(last, 0);
    EXPECT_GT(scroll->value(), 0) << "the last chapter is below the first screen";

    emit browser()->anchorClicked(QUrl(QStringLiteral("#%1").arg(GetParam().lateChapter)));
    const int atChapter = scroll->value();
    EXPECT_GT(atChapter, 0);
    // A "#" link must be handled inside the window, with nothing opened on the desktop and no
    // message.
    EXPECT_TRUE(ui.openedUrls.isEmpty()) << "a link inside the page stays in the window";
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_P(HelpPageTest, CtrlFFindsTextAndGoesRoundTheEnd) {
    // Ctrl+F in the browser moves focus to the find field.
    QTest::keyClick(browser(), Qt::Key_F, Qt::ControlModifier);
    auto* field = child<QLineEdit>(window, "edtFind");
    EXPECT_TRUE(field->hasFocus());
    field->insert(QStringLiteral("计算")); // typed (QTest types ASCII only)
    QTest::keyClick(field, Qt::Key_Return);
    const int first = browser()->textCursor().selectionStart();
    EXPECT_EQ(browser()->textCursor().selectedText(), QStringLiteral("计算"));
    // The first hit is the first place the word occurs in the page's plain text.
    EXPECT_EQ(first, browser()->toPlainText().indexOf(QStringLiteral("计算")));

    // Backwards from the first match goes round to the last one, and on to the first.
    QTest::mouseClick(child<QPushButton>(window, "btnFindPrevious"), Qt::LeftButton);
    // Going back from the first hit wraps to a later one.
    EXPECT_GT(browser()->textCursor().selectionStart(), first);
    QTest::mouseClick(child<QPushButton>(window, "btnFindNext"), Qt::LeftButton);
    // Going forward from the last hit wraps to the first.
    EXPECT_EQ(browser()->textCursor().selectionStart(), first);
    // After a hit the status label stays empty.
    EXPECT_TRUE(child<QLabel>(window, "lblFindStatus")->text().isEmpty());

    field->clear();
    field->insert(QStringLiteral("没有这几个字"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(window, "lblFindStatus")->text(),
              QStringLiteral("找不到“没有这几个字”"));
    EXPECT_EQ(browser()->textCursor().selectionStart(), first) << "the last match stays selected";
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_P(HelpPageTest, EnterOnAChapterOfTheContentsShowsItWithoutSearching) {
    child<QLineEdit>(window, "edtFind")->setText(QStringLiteral("计算"));
    contents()->setFocus();
    contents()->setCurrentItem(contents()->topLevelItem(contents()->topLevelItemCount() - 1));
    QTest::keyClick(contents(), Qt::Key_Return);
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(browser()->textCursor().hasSelection()) << "no search ran";
}

// Instances take the row's name, such as "FullEdition".
INSTANTIATE_TEST_SUITE_P(BothHelpPages, HelpPageTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- web addresses handed to the desktop ----

TEST(DesktopOpenTest, AnAddressTheDesktopCannotOpenIsShownInAMessage) {
    testsupport::ScriptedUiServices ui;
    const QUrl page(QStringLiteral("https://www.example.org/a.html"));
    // The scripted services report success by default, and no message is shown.
    EXPECT_TRUE(OpenOnDesktop(nullptr, page));
    EXPECT_TRUE(ui.messages.isEmpty());

    // The desktop is now made to fail; the warning must carry the program's name as caption and
    // the address.
    ui.openUrlSucceeds = false;
    EXPECT_FALSE(OpenOnDesktop(nullptr, page));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("青禾计算器"));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("https://www.example.org/a.html")));
    // Both calls tried the address, the failing one too, so it is recorded twice.
    EXPECT_EQ(ui.openedUrls, (QList<QUrl>{page, page}));
}

TEST(DesktopOpenTest, AFileIsNamedByItsPath) {
    const QString message = DesktopOpenFailureMessage(QUrl::fromLocalFile("/tmp/说明 书.pdf"));
    EXPECT_TRUE(message.contains(QStringLiteral("/tmp/说明 书.pdf"))) << message;
    // A local file is named by its path and not as a file: URL.
    EXPECT_FALSE(message.contains(QStringLiteral("file:"))) << message;
}

TEST(HelpWindowTest, AWebLinkGoesToTheDesktopAndAFailureSaysWhere) {
    testsupport::ScriptedUiServices ui;
    TfrmHelp window;
    window.OpenPage(kHelpFolder + QStringLiteral("help.htm"));
    auto* browser = child<QTextBrowser>(window, "brwHelp");
    const QUrl source = browser->source();
    const QUrl site(QStringLiteral("https://www.example.org/"));
    // The desktop fails, so the link must be tried once and produce one message naming it.
    ui.openUrlSucceeds = false;
    emit browser->anchorClicked(site);
    EXPECT_EQ(ui.openedUrls, QList<QUrl>{site});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(site.toString()));
    // Following a web link leaves the browser on the help page.
    EXPECT_EQ(browser->source(), source) << "the help page stays";
}

// ---- opening the help from an edition ----

TEST(ShowHelpWindowTest, OneWindowPerOwnerShownOnThePageFoundBesideTheProgram) {
    testsupport::ScriptedUiServices ui;
    QTemporaryDir folder;
    // A copy of the page in a new folder stands for the folder beside the program.
    ASSERT_TRUE(QFile::copy(kHelpFolder + QStringLiteral("help.htm"), folder.filePath("help.htm")));
    QWidget owner;
    ShowHelpWindow(owner, folder.path() + QLatin1Char('/'), QStringLiteral("help.htm"));
    // The help window is created as a child of its owner, which is how it is found and counted.
    const QList<TfrmHelp*> windows = owner.findChildren<TfrmHelp*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    // Not modal, so the edition stays usable while the help is open.
    EXPECT_FALSE(windows[0]->isModal());
    EXPECT_EQ(child<QTextBrowser>(windows[0], "brwHelp")->source(),
              QUrl::fromLocalFile(folder.filePath("help.htm")));

    windows[0]->close();
    ShowHelpWindow(owner, folder.path() + QLatin1Char('/'), QStringLiteral("help.htm"));
    // A second call after closing shows the same window again instead of adding a new one.
    EXPECT_EQ(owner.findChildren<TfrmHelp*>(), windows) << "shown again, not made again";
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.openedUrls.isEmpty()) << "the help does not depend on a browser";
}

TEST(ShowHelpWindowTest, AMissingPageIsReportedWithTheFoldersLookedIn) {
    testsupport::ScriptedUiServices ui;
    QTemporaryDir folder;
    QWidget owner;
    ShowHelpWindow(owner, folder.path() + QLatin1Char('/'), QStringLiteral("help.htm"));
    // No window is made for a page that is not found.
    EXPECT_TRUE(owner.findChildren<TfrmHelp*>().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("help.htm")));
    // The warning names both the page and the folder it was looked for in.
    EXPECT_TRUE(ui.messages[0].text.contains(folder.path())) << ui.messages[0].text;
}

} // namespace
