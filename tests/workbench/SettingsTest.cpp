// The main window's settings file and skin menu: what a first run writes, the
// placement round trip, the value forms as read, reading and writing errors,
// damaged files, and the skins found, clicked and remembered.
#include "DamagedPlacements.h"
#include "IniFile.h"
#include "PlainRichEdit.h"
#include "QStringPrinting.h"
#include "QhcDocument.h"
#include "ScriptedUiServices.h"
#include "U_Main.h"
#include "WidgetLookup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using workbench::TfrmMain;

namespace {

using platform::MsgIcon;
using platform::MsgResult;
using testsupport::child;

// The reading and writing messages begin with these leads, joined to the detail by '\r'. Tests
// compare or match prefixes against them.
const QString kReadError = QStringLiteral("程序初始化配置信息失败.\r详细信息为:");
const QString kWriteError = QStringLiteral("程序配置信息保存失败.\r详细信息为:");

class SettingsTest : public ::testing::Test {
  protected:
    // The window is destroyed before the stylesheet is cleared because a skin sets the
    // application-wide sheet. Processing events then flushes any deletions that are still queued
    // before the next test.
    void TearDown() override {
        window.reset();
        qApp->setStyleSheet({});
        QApplication::processEvents();
    }

    // Any earlier window is destroyed before the new one is built. The new window reads its
    // settings from the temporary INI file and finds its skins in the temporary Skin folder.
    void start() {
        window.reset();
        TProgramContext context;
        context.settingsFile = iniPath;
        context.skinFolders = {skinFolder};
        window = std::make_unique<TfrmMain>(context);
    }
    void startShown() {
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Closes the window the way Ctrl+Q does; true when it closed.
    bool closeWindow() { return window->close(); }

    // The parent folders are created first, so skins in subfolders such as "dark/Night.skn" can be
    // written.
    void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Each body is placed under the "[qhCalc]" section with CRLF line ends, as the program writes
    // it.
    void writeIni(const QByteArray& body) { writeFile(iniPath, "[qhCalc]\r\n" + body); }
    // The file's bytes, as Latin-1 text so that a difference reads well.
    QString iniBytes() const {
        QFile file(iniPath);
        return QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    QString stored(const char* key) const {
        return TIniFile(iniPath).ReadString("qhCalc", key, "<none>");
    }
    void addSkin(const QString& relativePath, const QByteArray& styleSheet) {
        writeFile(skinFolder + "/" + relativePath, styleSheet);
    }

    template <typename Control> Control* control(const char* name) const {
        return child<Control>(*window, name);
    }
    TPlainRichEdit* editor() const { return control<TPlainRichEdit>("retText"); }
    QStringList skinCaptions() const {
        QStringList captions;
        for (QAction* item : control<QMenu>("mmiRootSkin")->actions())
            captions << item->text();
        return captions;
    }
    QAction* skinItem(int index) const {
        return control<QMenu>("mmiRootSkin")->actions().at(index);
    }
    QStringList ticks() const {
        QStringList ticked;
        for (QAction* item : control<QMenu>("mmiRootSkin")->actions())
            if (item->isChecked())
                ticked << item->text();
        return ticked;
    }
    int messagesWith(const QString& lead) const {
        int count = 0;
        for (const auto& message : ui.messages)
            count += message.text.startsWith(lead) ? 1 : 0;
        return count;
    }

    QTemporaryDir folder;
    // Members are initialised in declaration order. The folder is created before the two paths
    // that are built from it.
    QString iniPath = folder.filePath("qhCalc.ini");
    QString skinFolder = folder.filePath("Skin");
    // The scripted services are declared before the window, so they outlive it and still record
    // anything the window reports while it is destroyed.
    testsupport::ScriptedUiServices ui;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(SettingsTest, FirstRunAppliesTheFirstSkinAndClosingWritesEveryKeyInOrder) {
    addSkin("Classic.skn", "QWidget { color: #123456; }");
    addSkin("Ocean.skn", "QWidget { color: #654321; }");
    startShown();
    // On a first run, the first skin in sorted order is applied and ticked, and its caption is
    // lower-cased.
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #123456; }");
    EXPECT_EQ(ticks(), QStringList{"classic(&A)"});
    EXPECT_EQ(control<QSpinBox>("setXsws")->value(), 3) << "design value kept";

    window->move(100, 50);
    window->resize(800, 600);
    ASSERT_TRUE(closeWindow());
    // The stored width and height differ from the window's own size. 800 × 600 is written as
    // MainFormWidth 802 and MainFormHeight 595, which is width + 2 and height − 5. Every key is
    // written, in this order.
    const QByteArray expected = "[qhCalc]\r\n"
                                "MainFormWindowState=wsNormal\r\n"
                                "MainFormLeft=100\r\n"
                                "MainFormTop=50\r\n"
                                "MainFormWidth=802\r\n"
                                "MainFormHeight=595\r\n"
                                "BgColor=FFFFFF\r\n"
                                "FontColor=000080\r\n"
                                "FontSize=" +
                                QByteArray::number(QFontInfo(editor()->font()).pointSize()) +
                                "\r\n"
                                "FontName=" +
                                editor()->font().family().toUtf8() +
                                "\r\n"
                                "FontStyle=1\r\n"
                                "FormSkin=cl\r\n"
                                "Decimals=3\r\n"
                                "AutoCopy=1\r\n";
    EXPECT_EQ(iniBytes(), QString::fromLatin1(expected));
}

TEST_F(SettingsTest, PlacementSurvivesRunAfterRun) {
    startShown();
    window->move(50, 40);
    window->resize(700, 450);
    ASSERT_TRUE(closeWindow());
    const QString first = iniBytes();
    // Two more start-and-close runs must leave the file's bytes exactly the same. Reading and
    // writing the placement keep it stable.
    for (int run = 0; run < 2; ++run) {
        startShown();
        EXPECT_EQ(window->pos(), QPoint(50, 40));
        EXPECT_EQ(window->size(), QSize(700, 450));
        ASSERT_TRUE(closeWindow());
        EXPECT_EQ(iniBytes(), first) << "run " << run;
    }
}

TEST_F(SettingsTest, MaximizedWindowKeepsTheEarlierPlacementLines) {
    // By the +2 and −5 rule, 702 × 495 stored means a 700 × 500 window. The maximized close must
    // leave these lines untouched.
    writeIni("MainFormWindowState=wsNormal\r\nMainFormLeft=7\r\nMainFormTop=8\r\n"
             "MainFormWidth=702\r\nMainFormHeight=495\r\n");
    startShown();
    window->showMaximized();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(stored("MainFormWindowState"), "wsMaximized");
    EXPECT_EQ(stored("MainFormLeft"), "7");
    EXPECT_EQ(stored("MainFormWidth"), "702");
    // The restarted window opens maximized. Leaving that state restores the placement read from
    // the file.
    start();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window->pos(), QPoint(7, 8)) << "restored to the placement before maximizing";
    EXPECT_EQ(window->size(), QSize(700, 500));
}

// A damaged or stale file never makes a window off the screen or larger than
// it, and what is written back is what was shown.
TEST_F(SettingsTest, DamagedPlacementShowsTheWindowWhollyOnTheScreen) {
    // Each damaged placement must produce no message and a frame wholly inside the screen's
    // available area. Whatever was shown is written back with the same ±2/−5 offsets between the
    // stored and the shown size.
    for (const QByteArray& placement : testsupport::kDamagedPlacements) {
        writeIni(placement);
        startShown();
        EXPECT_TRUE(ui.messages.isEmpty()) << placement.toStdString();
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << placement.toStdString();
        const QPoint shownAt = window->pos();
        const QSize shownSize = window->size();
        ASSERT_TRUE(closeWindow());
        EXPECT_EQ(stored("MainFormLeft").toInt(), shownAt.x());
        EXPECT_EQ(stored("MainFormTop").toInt(), shownAt.y());
        EXPECT_EQ(stored("MainFormWidth").toInt() - 2, shownSize.width());
        EXPECT_EQ(stored("MainFormHeight").toInt() + 5, shownSize.height());
    }
}

// A key that cannot scramble would write every line as nothing: it is refused
// with the settings warning, and the default key is used.
TEST_F(SettingsTest, AnEmptyDocumentKeyIsRefusedAndTheDefaultKeyUsed) {
    // The empty key is rejected with a reading warning that names DocumentKey. The saved document
    // can then be read with the default key.
    writeIni("DocumentKey=\r\n");
    start();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(ui.messages[0].text.startsWith("程序初始化配置信息失败."));
    EXPECT_TRUE(ui.messages[0].text.contains("DocumentKey")) << ui.messages[0].text;

    editor()->setPlainText("1+2");
    const QString path = folder.filePath("k.qhc");
    ui.answerFileName(path);
    child<QAction>(*window, "mmiSaveas")->trigger();
    EXPECT_EQ(qhc::ReadDocumentFile(path, qhc::kDefaultDocumentKey).lines(), QStringList{"1+2"});
}

struct ValueCase {
    const char* name;
    const char* lines;
    // Run on the started window to check the state that the lines produced.
    std::function<void(TfrmMain&)> check;
};

class SettingsValueTest : public SettingsTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, IsReadAsItsFormSays) {
    writeIni(GetParam().lines);
    start();
    EXPECT_TRUE(ui.messages.isEmpty());
    GetParam().check(*window);
}

QColor editorBackground(TfrmMain& w) {
    return child<TPlainRichEdit>(w, "retText")->palette().color(QPalette::Base);
}
QFont editorFont(TfrmMain& w) {
    return child<TPlainRichEdit>(w, "retText")->font();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SettingsValueTest,
    testing::Values(
        ValueCase{"HashRed", "BgColor=#FF0000\r\n",
                  [](TfrmMain& w) { EXPECT_EQ(editorBackground(w), QColor(Qt::red)); }},
        ValueCase{"PlainRed", "BgColor=FF0000\r\n",
                  [](TfrmMain& w) { EXPECT_EQ(editorBackground(w), QColor(Qt::red)); }},
        ValueCase{"UnreadableColourIsWhite", "BgColor=xyz\r\n",
                  [](TfrmMain& w) { EXPECT_EQ(editorBackground(w), QColor(Qt::white)); }},
        ValueCase{"FontColour", "FontColor=#0000A0\r\n",
                  [](TfrmMain& w) {
                      EXPECT_EQ(
                          child<TPlainRichEdit>(w, "retText")->palette().color(QPalette::Text),
                          QColor(0, 0, 0xA0));
                  }},
        ValueCase{"EmptyStyleIsPlain", "FontStyle=\r\n",
                  [](TfrmMain& w) {
                      EXPECT_FALSE(editorFont(w).bold());
                      EXPECT_FALSE(editorFont(w).italic());
                  }},
        ValueCase{"AllFourStyles", "FontStyle=1234\r\n",
                  [](TfrmMain& w) {
                      const QFont f = editorFont(w);
                      EXPECT_TRUE(f.bold() && f.italic() && f.underline() && f.strikeOut());
                  }},
        ValueCase{"OtherDigitStyleIsPlain", "FontStyle=5\r\n",
                  [](TfrmMain& w) { EXPECT_FALSE(editorFont(w).bold()); }},
        ValueCase{"FontNameAndSize", "FontSize=20\r\nFontName=DejaVu Serif\r\n",
                  [](TfrmMain& w) {
                      EXPECT_EQ(editorFont(w).pointSize(), 20);
                      EXPECT_EQ(editorFont(w).family(), "DejaVu Serif");
                  }},
        ValueCase{"DecimalsAboveRangeGiveEight", "Decimals=12\r\n",
                  [](TfrmMain& w) { EXPECT_EQ(child<QSpinBox>(w, "setXsws")->value(), 8); }},
        ValueCase{"NegativeDecimalsGiveZero", "Decimals=-1\r\n",
                  [](TfrmMain& w) { EXPECT_EQ(child<QSpinBox>(w, "setXsws")->value(), 0); }},
        ValueCase{
            "AutoCopyYesUnchecks", "AutoCopy=yes\r\n",
            [](TfrmMain& w) { EXPECT_FALSE(child<QCheckBox>(w, "chkAutoCopy")->isChecked()); }},
        ValueCase{"LowerCaseMaximizedIsNormal",
                  "MainFormWindowState=wsmaximized\r\nMainFormWidth=702\r\n",
                  [](TfrmMain& w) {
                      EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
                      EXPECT_EQ(w.width(), 700);
                  }},
        ValueCase{"KeysIgnoreCase", "decimals=5\r\nAUTOCOPY=0\r\n",
                  [](TfrmMain& w) {
                      EXPECT_EQ(child<QSpinBox>(w, "setXsws")->value(), 5);
                      EXPECT_FALSE(child<QCheckBox>(w, "chkAutoCopy")->isChecked());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ReadingStopsAtTheFailingKeyWithOneMessage) {
    addSkin("Classic.skn", "QWidget { color: #123456; }");
    // FontStyle=b fails to parse as an integer. BgColor, which comes earlier, is applied.
    // FontStyle and everything after it (the skin, Decimals, AutoCopy) keep their design values.
    writeIni("BgColor=FF0000\r\nFontStyle=b\r\nFormSkin=cl\r\nDecimals=6\r\nAutoCopy=0\r\n");
    start();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, "青禾计算器");
    EXPECT_EQ(ui.messages[0].text, kReadError + "'b' is not a valid integer value");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(editorBackground(*window), QColor(Qt::red)) << "applied before the failing key";
    EXPECT_TRUE(editorFont(*window).bold()) << "the style keeps its design value";
    EXPECT_EQ(qApp->styleSheet(), "") << "no skin";
    EXPECT_EQ(control<QSpinBox>("setXsws")->value(), 3);
    EXPECT_TRUE(control<QCheckBox>("chkAutoCopy")->isChecked());
}

TEST_F(SettingsTest, AnUnwritableFileIsReportedAndTheWindowStillCloses) {
    // A folder stands at the file's path, so the write on close fails. The window must close
    // anyway, with one message.
    ASSERT_TRUE(QDir().mkpath(iniPath)); // a folder where the file should be
    startShown();
    ui.messages.clear();
    EXPECT_TRUE(closeWindow());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(kWriteError + "Unable to write to " + iniPath))
        << ui.messages[0].text;
}

TEST_F(SettingsTest, CancelInTheCloseQuestionStillWritesTheSettings) {
    startShown();
    editor()->setPlainText("1+1");
    // Cancel refuses the close, yet AutoCopy is already stored. The settings are written even
    // though the window stays open.
    ui.answerMessage(MsgResult::Cancel);
    EXPECT_FALSE(closeWindow());
    EXPECT_EQ(stored("AutoCopy"), "1");
}

TEST_F(SettingsTest, DamagedFilesNeverStopTheStart) {
    // 64 KiB of deterministic non-text bytes.
    QByteArray binary(64 * 1024, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) % 251);
    // A FontName value of ten mebibytes, since 10 << 20 is 10 × 1,048,576.
    const QByteArray huge = "[qhCalc]\r\nFontName=" + QByteArray(10 << 20, 'x') + "\r\n";
    const std::vector<std::pair<const char*, QByteArray>> corpus = {
        {"binary", binary},
        {"ten mebibytes", huge},
        {"duplicate keys", "[qhCalc]\nDecimals=1\nDecimals=x\nDecimals=2\n"},
        {"huge numbers", "[qhCalc]\nMainFormWidth=99999999999999999999\nFontSize=2147483647\n"},
        {"huge size", "[qhCalc]\nFontSize=2147483647\nMainFormWidth=2000000000\n"},
        {"invalid GB18030", "[qhCalc]\nFontName=\x81\x30\xFF\xFE\x80\nFormSkin=\xFF\xFF\n"},
        {"section only", "[qhCalc]"},
        {"no section", "Decimals=5\n"},
    };
    for (const auto& [name, bytes] : corpus) {
        writeFile(iniPath, bytes);
        ui.messages.clear();
        startShown();
        // For each damaged file, the start gives at most one message and a visible window, and the
        // editor ends with a usable point size.
        EXPECT_LE(ui.messages.size(), 1) << name;
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_GE(QFontInfo(editor()->font()).pointSize(), 1) << name;
    }
}

TEST_F(SettingsTest, SkinMenuListsSkinsSortedWithTheirLetters) {
    // Captions are expected as the lower-cased base name, in sorted order, with successive
    // accelerator letters. The search takes ".SKN" in any case and looks in subfolders.
    // "blue.skn.skn" loses one extension, "notes.txt" is ignored, and "a.skn" gets no item.
    addSkin("Blue.skn", "a");
    addSkin("a.skn", "b");
    addSkin("dark/Night.SKN", "c");
    addSkin("blue.skn.skn", "d");
    addSkin("notes.txt", "e");
    start();
    EXPECT_EQ(skinCaptions(), QStringList({"blue(&B)", "blue(&C)", "night(&D)"}));
}

TEST_F(SettingsTest, SkinsSharingTwoCharactersShareTheirTickAndTheSetting) {
    addSkin("blue.skn", "QWidget { color: #000001; }");
    addSkin("bluesky.skn", "QWidget { color: #000002; }");
    addSkin("ocean.skn", "QWidget { color: #000003; }");
    // Only the first two characters of a skin's name are stored. "oc" therefore ticks ocean.
    writeIni("FormSkin=oc\r\n");
    start();
    EXPECT_EQ(ticks(), QStringList{"ocean(&C)"});
    skinItem(0)->trigger();
    EXPECT_EQ(ticks(), QStringList{"blue(&A)"});
    // blue and bluesky share "bl", so both are ticked. The sheet is that of the item clicked last.
    skinItem(1)->trigger();
    EXPECT_EQ(ticks(), QStringList({"blue(&A)", "bluesky(&B)"})) << "same two characters";
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #000002; }");
    skinItem(1)->trigger();
    EXPECT_EQ(ticks(), QStringList({"blue(&A)", "bluesky(&B)"})) << "clicking a ticked item";

    window->show();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(stored("FormSkin"), "bl");
    qApp->setStyleSheet({});
    // Restarting with "bl" applies bluesky's sheet.
    start();
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #000002; }") << "both clicked, last wins";
}

TEST_F(SettingsTest, ASkinThatMatchesNothingOrIsGoneLeavesTheLookAlone) {
    addSkin("classic.skn", "QWidget { color: #000001; }");
    addSkin("ocean.skn", "QWidget { color: #000003; }");
    // "zz" matches no skin, so the look stays unskinned. A later click on a skin whose file was
    // deleted also changes nothing.
    writeIni("FormSkin=zz\r\n");
    start();
    EXPECT_EQ(qApp->styleSheet(), "");
    EXPECT_TRUE(ticks().isEmpty());
    ASSERT_TRUE(QFile::remove(skinFolder + "/ocean.skn"));
    skinItem(1)->trigger();
    EXPECT_EQ(qApp->styleSheet(), "");
    EXPECT_TRUE(ticks().isEmpty());
}

// Skin files whose url() names something that is not a regular file would
// block or never end each time the windows are drawn: refused with a message,
// the program falls back to no skin and remembers none.
struct SkinUrlCase {
    const char* name;
    // Creates the target of url() if needed and returns the path written into the skin.
    QString (*target)(const QTemporaryDir& folder); // what url() names
    bool applied;
};

const SkinUrlCase kSkinUrls[] = {
    {"RegularFile",
     [](const QTemporaryDir& f) {
         QFile(f.filePath("arrow.png")).open(QIODevice::WriteOnly);
         return f.filePath("arrow.png");
     },
     true},
    {"Resource", [](const QTemporaryDir&) { return QStringLiteral(":/skin/up-dark.png"); }, true},
    {"Fifo",
     [](const QTemporaryDir& f) {
         mkfifo(QFile::encodeName(f.filePath("pipe.png")).constData(), 0600);
         return f.filePath("pipe.png");
     },
     false},
    {"Device", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); }, false},
    {"Folder", [](const QTemporaryDir& f) { return f.path(); }, false},
    {"Missing", [](const QTemporaryDir& f) { return f.filePath("missing.png"); }, false},
};

// gtest prints a parameter's name instead of its raw bytes, which would include a function
// pointer.
void PrintTo(const SkinUrlCase& c, std::ostream* os) {
    *os << c.name;
}

class SkinUrlTest : public SettingsTest, public ::testing::WithParamInterface<SkinUrlCase> {};

TEST_P(SkinUrlTest, ASkinIsAppliedOnlyWhenEveryUrlNamesARegularFile) {
    const QString target = GetParam().target(folder);
    // One url() in a spin-box rule decides whether the whole skin is accepted.
    const QByteArray sheet = "QWidget { color: #000001; }\nQSpinBox::up-arrow { image: url(\"" +
                             target.toUtf8() + "\"); }\n";
    addSkin("ocean.skn", sheet);
    writeIni("FormSkin=oc\r\n");
    start();
    if (GetParam().applied) {
        EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(sheet));
        EXPECT_TRUE(ui.messages.isEmpty());
        return;
    }
    EXPECT_EQ(qApp->styleSheet(), "");
    EXPECT_TRUE(ticks().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    // The warning names the refused target. Closing then writes FormSkin as an empty value.
    EXPECT_TRUE(ui.messages[0].text.contains(target)) << ui.messages[0].text;
    window->show();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(stored("FormSkin"), "") << "the refused skin is not remembered";
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinUrlTest, ::testing::ValuesIn(kSkinUrls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ASkinNamedWithABarIsOneSkin) {
    addSkin("ab|cdefgh.skn", "QWidget { color: #000004; }");
    // The piece after the bar, in the working folder, must never be loaded.
    const QString stray = QDir::current().filePath("cdefgh.skn");
    ASSERT_FALSE(QFile::exists(stray));
    start();
    EXPECT_EQ(skinCaptions(), QStringList{"ab|cdefgh(&A)"});
    skinItem(0)->trigger();
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #000004; }");
}

// Settings are read only from a regular file of a sane size; anything else
// gives the reading warning and the defaults, and is never replaced.
struct SettingsKindCase {
    const char* name;
    void (*make)(const QString& iniPath);
};

const SettingsKindCase kSettingsKinds[] = {
    {"Fifo", [](const QString& p) { mkfifo(QFile::encodeName(p).constData(), 0600); }},
    {"LinkToAnEndlessDevice", [](const QString& p) { QFile::link("/dev/zero", p); }},
    {"Folder", [](const QString& p) { QDir().mkpath(p); }},
    {"SparseTwentyGigabytes",
     [](const QString& p) {
         QFile file(p);
         if (file.open(QIODevice::WriteOnly))
             file.write("[qhCalc]\r\nDecimals=5\r\n");
         // The shift is done in 64 bits because 20 << 30 is 21,474,836,480, which does not fit in
         // an int. The file becomes sparse rather than actually written.
         file.resize(qint64(20) << 30);
     }},
};

void PrintTo(const SettingsKindCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileKindTest : public SettingsTest,
                             public ::testing::WithParamInterface<SettingsKindCase> {};

TEST_P(SettingsFileKindTest, WarnsStartsWithTheDefaultsAndKeepsTheFile) {
    GetParam().make(iniPath);
    const QFileInfo before(iniPath);
    startShown();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(kReadError + "Cannot open file \"" + iniPath))
        << ui.messages[0].text;
    // After a failed open, Decimals falls to 2, not the design value of 3 that a first run with no
    // file keeps.
    EXPECT_EQ(control<QSpinBox>("setXsws")->value(), 2) << "the default";
    EXPECT_TRUE(control<QCheckBox>("chkAutoCopy")->isChecked());
    ASSERT_TRUE(closeWindow());
    // The close reports one write failure. The node at the path keeps its kind and size, so it is
    // never replaced.
    EXPECT_EQ(messagesWith(kWriteError), 1);
    const QFileInfo after(iniPath);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileKindTest, ::testing::ValuesIn(kSettingsKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheEditorKeepsItsColoursUnderASkin) {
    addSkin("Midnight.skn", "QPlainTextEdit { background-color: #101010; color: #EEEEEE; }");
    writeIni("BgColor=E7EFFF\r\nFontColor=0000A0\r\nFormSkin=mi\r\n");
    startShown();
    EXPECT_EQ(qApp->styleSheet().left(14), "QPlainTextEdit");
    const QImage shot = editor()->viewport()->grab().toImage();
    // The pixel in the middle of the viewport must show BgColor, even though the skin sets a dark
    // background for QPlainTextEdit.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(0xE7, 0xEF, 0xFF));
}

TEST_F(SettingsTest, DocumentKeyFromTheSettingsFileScramblesDocuments) {
    writeIni("DocumentKey=Zz012345\r\n");
    startShown();
    editor()->setPlainText("1");
    const QString path = folder.filePath("key.qhc");
    ui.answerFileName(path);
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "1" is 0x31; the key's scramble byte is the XOR of its characters.
    unsigned char scramble = 0;
    for (const char c : std::string("Zz012345"))
        scramble ^= static_cast<unsigned char>(c);
    EXPECT_EQ(file.readAll(),
              QByteArray::number(0x31 ^ scramble, 16).toUpper().rightJustified(2, '0') + "\r\n");
    ASSERT_TRUE(closeWindow());
    // The key read from the file is written back unchanged on close.
    EXPECT_EQ(stored("DocumentKey"), "Zz012345") << "kept, never written over";
}

} // namespace
