// "qhCalcS.ini": reading and writing the keys, and the window that loads them
// at its creation and writes them when it closes.
#include "LiteSettings.h"
#include "ClampingSpinBox.h"
#include "DamagedPlacements.h"
#include "IniFile.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "SettingsValueForms.h"
#include "U_MainS.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using lite::TfrmMain;

using testsupport::child;

namespace {

// Returns an empty array when the file cannot be opened, so a check on a file that was never
// written finds no keys.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT only returns from this helper on failure; the calling test goes on running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Calls the shared reader with the lite section name and key table. It returns an empty string on
// success, or else the text of the first value that failed.
QString ReadLiteSettings(const TIniFile& ini, WindowSettings& settings) {
    return ReadWindowSettings(ini, kLiteSettingsSection, LiteSettingsKeys(), settings);
}

// The writing counterpart of ReadLiteSettings, with the same section and key table so that both
// agree on key names and order.
void WriteLiteSettings(TIniFile& ini, const WindowSettings& settings) {
    WriteWindowSettings(ini, kLiteSettingsSection, LiteSettingsKeys(), settings);
}

// Sample values that can each be recognised in the written file, with bold and underline both set
// to exercise the style field.
WindowSettings sampleSettings() {
    WindowSettings settings;
    settings.placement = QRect(100, 50, 800, 600);
    settings.background = QColor(0xE7, 0xEF, 0xFF);
    settings.text = QColor(0, 0, 0xA0);
    settings.font = QFont(QStringLiteral("宋体"), 14);
    settings.font.setBold(true);
    settings.font.setUnderline(true);
    settings.decimals = 3;
    settings.clearInputAndResult = true;
    settings.autoAdd = false;
    settings.keepSpace = true;
    return settings;
}

// The expected bytes fix the key order, the CRLF endings, colours as six uppercase hex digits in
// red-green-blue order, and booleans as 0 or 1. The size is not written as stored: an 800×600
// placement is written as width 802 and height 595, and reading undoes this adjustment.
TEST(LiteSettingsFile, AllSixteenKeysInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    TIniFile ini(path);
    WriteLiteSettings(ini, sampleSettings());
    ini.UpdateFile();
    QByteArray expected = "[qhCalcS]\r\n"
                          "MainFormWindowState=wsNormal\r\n"
                          "MainFormLeft=100\r\n"
                          "MainFormTop=50\r\n"
                          "MainFormWidth=802\r\n"
                          "MainFormHeight=595\r\n"
                          "BgColor=E7EFFF\r\n"
                          "FontColor=0000A0\r\n"
                          "FontSize=14\r\n"
                          "FontName=\xcb\xce\xcc\xe5\r\n"
                          "FontStyle=13\r\n"
                          "Decimals=3\r\n"
                          "ClearInputAndResult=1\r\n"
                          "AutoAdd=0\r\n"
                          "AutoCopy=1\r\n"
                          "FiltrateComma=0\r\n"
                          "KeepSpace=1\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

TEST(LiteSettingsFile, FontInPixelsWrittenInPoints) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    WindowSettings settings = sampleSettings();
    settings.font.setPixelSize(24);
    TIniFile ini(path);
    WriteLiteSettings(ini, settings);
    ini.UpdateFile();
    // A 24-pixel font is written as size 18, a 3/4 ratio, so the file always holds a point size
    // even when the font was set in pixels.
    EXPECT_TRUE(readBytes(path).contains("\r\nFontSize=18\r\n")) << readBytes(path).toStdString();
}

TEST(LiteSettingsFile, RoundTripKeepsTheWindowsSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    const WindowSettings written = sampleSettings();
    {
        // The inner scope destroys this TIniFile before the reading one is made, so the read sees
        // only what reached the file.
        TIniFile ini(path);
        WriteLiteSettings(ini, written);
        ini.UpdateFile();
    }
    WindowSettings read;
    EXPECT_EQ(ReadLiteSettings(TIniFile(path), read), QString());
    EXPECT_EQ(read.placement, written.placement);
    EXPECT_EQ(read.background, written.background);
    EXPECT_EQ(read.text, written.text);
    EXPECT_EQ(read.font.family(), QStringLiteral("宋体"));
    EXPECT_EQ(read.font.pointSize(), 14);
    EXPECT_TRUE(read.font.bold());
    EXPECT_FALSE(read.font.italic());
    EXPECT_TRUE(read.font.underline());
    EXPECT_EQ(read.decimals, 3);
    EXPECT_TRUE(read.clearInputAndResult);
    EXPECT_FALSE(read.autoAdd);
    EXPECT_TRUE(read.autoCopy);
    EXPECT_FALSE(read.filtrateComma);
    EXPECT_TRUE(read.keepSpace);
}

TEST(LiteSettingsFile, MissingKeysGiveTheirDefaultsAndEveryOptionOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    writeBytes(path, "[qhCalcS]\r\nDecimals=5\r\n");
    WindowSettings read;
    // autoAdd is set to false beforehand to prove that a missing key overwrites the field with its
    // default rather than leaving it as it was.
    read.autoAdd = false;
    EXPECT_EQ(ReadLiteSettings(TIniFile(path), read), QString());
    // With no placement keys the window is 640×480 at (10, 10); the other colour, font and decimal
    // defaults below apply in the same way.
    EXPECT_EQ(read.placement, QRect(10, 10, 640, 480));
    EXPECT_EQ(read.background, QColor(0xE7, 0xEF, 0xFF));
    EXPECT_EQ(read.text, QColor(0, 0, 0xA0));
    EXPECT_EQ(read.font.pointSize(), 14);
    EXPECT_EQ(read.font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(read.font.bold());
    EXPECT_EQ(read.decimals, 5);
    // LiteOptionKeys pairs each key name with a pointer to a bool member of WindowSettings, and
    // `read.*option.option` reads that member, so every option is checked without naming each one.
    for (const LiteOptionKey& option : LiteOptionKeys())
        EXPECT_TRUE(read.*option.option) << option.key;
}

// A maximized window returns to the placement stored before it was maximized:
// the placement is read, and none is written over it.
TEST(LiteSettingsFile, MaximizedReadsThePlacementToRestoreAndWritesNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    writeBytes(path, "[qhCalcS]\r\nMainFormWindowState=wsMaximized\r\nMainFormLeft=30\r\n"
                     "MainFormWidth=902\r\n");
    WindowSettings read;
    EXPECT_EQ(ReadLiteSettings(TIniFile(path), read), QString());
    EXPECT_TRUE(read.maximized);
    // MainFormWidth=902 reads back as width 900, the 2 taken off on reading matching the 2 added
    // on writing. The missing top and height fall back to 10 and 480.
    EXPECT_EQ(read.placement, QRect(30, 10, 900, 480));

    // Because `maximized` is set, the writer must leave the placement keys already in the file
    // untouched and add none, so no "MainFormTop" appears even though this placement has one.
    read.placement = QRect(1, 2, 390, 500); // what a maximized window would report
    TIniFile ini(path);
    WriteLiteSettings(ini, read);
    ini.UpdateFile();
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.contains("MainFormLeft=30\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("MainFormWidth=902\r\n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("MainFormTop")) << bytes.toStdString();
}

TEST(LiteSettingsFile, LowerCaseStateCountsAsNormal) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    // The state value is compared with its case: "wsmaximized" is not "wsMaximized", so the window
    // counts as normal while the other keys still load.
    writeBytes(path, "[qhCalcS]\r\nMainFormWindowState=wsmaximized\r\nMainFormLeft=30\r\n");
    WindowSettings read;
    EXPECT_EQ(ReadLiteSettings(TIniFile(path), read), QString());
    EXPECT_FALSE(read.maximized);
    EXPECT_EQ(read.placement.left(), 30);
}

TEST(LiteSettingsFile, BadValueStopsReadingAtItsKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kLiteSettingsFileName);
    // Keys are read in table order and reading stops at the first bad value. BgColor comes before
    // FontSize, so it is applied; FontName, Decimals and AutoAdd come after, so they keep the
    // values set before the call.
    writeBytes(path, "[qhCalcS]\r\nBgColor=FF0000\r\nFontSize=big\r\nFontName=Serif\r\n"
                     "Decimals=6\r\nAutoAdd=0\r\n");
    WindowSettings read;
    read.font = QFont(QStringLiteral("Sans"), 9);
    read.decimals = 2;
    const QString error = ReadLiteSettings(TIniFile(path), read);
    // The error is the integer conversion's own message, with the offending text in single quotes.
    EXPECT_EQ(error, QStringLiteral("'big' is not a valid integer value"));
    EXPECT_EQ(read.background, QColor(Qt::red));           // before: applied
    EXPECT_EQ(read.font.family(), QStringLiteral("Sans")); // after: not
    EXPECT_EQ(read.decimals, 2);
    EXPECT_TRUE(read.autoAdd);
}

TEST(LiteSettingsFile, MessagesCarryTheErrorsOwnText) {
    // Each message joins its summary and the detail label with "\r", then appends the error text
    // unchanged.
    EXPECT_EQ(SettingsReadFailure(QStringLiteral("E")),
              QStringLiteral("程序初始化配置信息失败.\r详细信息为:E"));
    EXPECT_EQ(SettingsWriteFailure(QStringLiteral("E")),
              QStringLiteral("程序配置信息保存失败.\r详细信息为:E"));
}

// The window with a settings file in a temporary folder.
class LiteWindowSettingsTest : public ::testing::Test {
  protected:
    // The window is destroyed first and pending events are handled, so nothing posted while it
    // closes is left over for the next test.
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }
    QString settingsPath() const { return dir.filePath(kLiteSettingsFileName); }
    // Both the program folder and the settings file point into the temporary folder, so the
    // settings are read only from there, when the window is constructed.
    void open() {
        TProgramContext context;
        context.exeFolder = dir.path() + QLatin1Char('/');
        context.settingsFile = settingsPath();
        window = std::make_unique<TfrmMain>(context);
    }
    template <typename Control> Control* control(const char* name) const {
        return child<Control>(*window, name);
    }

    // Members are destroyed in reverse order, so the window goes before `ui` and `dir`; `ui` is
    // built first and so records any warning the window's constructor shows.
    QTemporaryDir dir;
    testsupport::ScriptedUiServices ui;
    std::unique_ptr<TfrmMain> window;
};

// No file exists until close. The history keeps its designed white background rather than the read
// default. Each expected key is matched right after a CRLF, so it must start a line.
TEST_F(LiteWindowSettingsTest, FirstStartKeepsTheDesignAndCloseWritesEveryKey) {
    open();
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
    EXPECT_EQ(control<QPlainTextEdit>("memHistory")->palette().color(QPalette::Base),
              QColor(Qt::white));
    window->show();
    window->close();
    const QByteArray bytes = readBytes(settingsPath());
    for (const char* key :
         {"MainFormWindowState=wsNormal",
          "MainFormLeft=", "MainFormTop=", "MainFormWidth=", "MainFormHeight=", "BgColor=FFFFFF",
          "FontColor=800000", "FontSize=", "FontName=", "FontStyle=", "Decimals=2",
          "ClearInputAndResult=0", "AutoAdd=1", "AutoCopy=1", "FiltrateComma=0", "KeepSpace=0"})
        EXPECT_TRUE(bytes.contains(QByteArray("\r\n") + key)) << key;
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LiteWindowSettingsTest, SettingsComeBackAtTheNextStart) {
    open();
    window->show();
    window->resize(500, 600);
    // Values changed through the controls are the ones close() must write.
    control<ClampingSpinBox>("setXsws")->setValue(6);
    control<QCheckBox>("chkKeepSpace")->setChecked(true);
    control<QCheckBox>("chkAutoCopy")->setChecked(false);
    window->close();
    // The window is destroyed so that the second open() builds a new one, which reads the file
    // written at close.
    window.reset();

    open();
    EXPECT_EQ(window->size(), QSize(500, 600));
    EXPECT_EQ(control<ClampingSpinBox>("setXsws")->value(), 6);
    EXPECT_TRUE(control<QCheckBox>("chkKeepSpace")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkAutoCopy")->isChecked());
    // This box stays off because close wrote 0 for it; a key that is missing would read as on.
    EXPECT_FALSE(control<QCheckBox>("chkClearInputAndResult")->isChecked());
}

TEST_F(LiteWindowSettingsTest, WithoutSizeKeysTheWindowIs640By480At10And10) {
    // Decimals=12 shows as 8 in the spin box, and the missing option keys read as on, unlike the
    // designed defaults of a first start.
    writeBytes(settingsPath(), "[qhCalcS]\r\nDecimals=12\r\n");
    open();
    EXPECT_EQ(window->pos(), QPoint(10, 10));
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(control<ClampingSpinBox>("setXsws")->value(), 8);
    EXPECT_TRUE(control<QCheckBox>("chkClearInputAndResult")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkFiltrateComma")->isChecked());
}

TEST_F(LiteWindowSettingsTest, MaximizedStartRestoresToTheStoredPlacement) {
    writeBytes(settingsPath(), "[qhCalcS]\r\nMainFormWindowState=wsMaximized\r\n"
                               "MainFormLeft=20\r\nMainFormTop=30\r\nMainFormWidth=502\r\n"
                               "MainFormHeight=395\r\n");
    open();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // Leaving the maximized state shows the stored restore placement: height 395 from the file
    // becomes 400 on screen, and width 502 becomes 500.
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window->size(), QSize(500, 400));
    EXPECT_EQ(window->pos(), QPoint(20, 30));
}

// A damaged or stale file never makes a window off the screen or larger than
// it, and what is written back is what was shown.
TEST_F(LiteWindowSettingsTest, DamagedPlacementShowsTheWindowWhollyOnTheScreen) {
    // Each damaged placement gets a new window. After it closes, the stored placement must equal
    // the geometry shown, so a corrected placement is also what reaches the file.
    for (const QByteArray& placement : testsupport::kDamagedPlacements) {
        writeBytes(settingsPath(), "[qhCalcS]\r\n" + placement);
        open();
        window->show();
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << placement.toStdString();
        const QRect shown(window->pos(), window->size());
        window->close();
        window.reset();
        WindowSettings stored;
        EXPECT_EQ(ReadLiteSettings(TIniFile(settingsPath()), stored), QString());
        EXPECT_EQ(stored.placement, shown) << placement.toStdString();
    }
}

TEST_F(LiteWindowSettingsTest, UnreadableValueWarnsAndKeepsWhatCameBefore) {
    // "#00FF00" is accepted as a colour, while FontStyle "b" fails. The background read before it
    // turns green, and the keys after it keep the designed values: 2 decimals and AutoAdd on.
    writeBytes(settingsPath(),
               "[qhCalcS]\r\nBgColor=#00FF00\r\nFontStyle=b\r\nDecimals=5\r\nAutoAdd=0\r\n");
    open();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(
        ui.messages[0].text,
        QStringLiteral("程序初始化配置信息失败.\r详细信息为:'b' is not a valid integer value"));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(control<QPlainTextEdit>("memHistory")->palette().color(QPalette::Base),
              QColor(Qt::green));
    EXPECT_EQ(control<ClampingSpinBox>("setXsws")->value(), 2);
    EXPECT_TRUE(control<QCheckBox>("chkAutoAdd")->isChecked());
}

TEST_F(LiteWindowSettingsTest, UnwritableFileWarnsAndTheWindowStillCloses) {
    // A folder named like the settings file makes both the read at construction and the write at
    // close fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kLiteSettingsFileName)); // a folder in the file's place
    open();
    window->show();
    // close() still returns true after the write failure, so a settings error never keeps the
    // window open.
    EXPECT_TRUE(window->close());
    // A folder is no settings file: the reading warning at the start, then the writing one.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("程序初始化配置信息失败.\r详细信息为:")))
        << ui.messages[0].text;
    EXPECT_TRUE(
        ui.messages[1].text.startsWith(QStringLiteral("程序配置信息保存失败.\r详细信息为:")))
        << ui.messages[1].text;
    EXPECT_FALSE(window->isVisible());
}

} // namespace
