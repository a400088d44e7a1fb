// The settings record both editions keep their windows through: the window
// keys every edition writes first, read and written by the one routine. Where
// the editions' own copies once disagreed, a row says which behaviour stays.
#include "WindowSettings.h"
#include "IniFile.h"
#include "QStringPrinting.h"
#include "SettingsValueForms.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSection = QStringLiteral("window");

struct WindowKeysCase {
    const char* name;
    QByteArray fileBody; // the lines after the section header
    std::function<void(const WindowSettings& read, const QString& error)> check;
};

QString readInto(const QByteArray& body, WindowSettings& settings) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("[window]\r\n" + body);
    file.close();
    return ReadWindowSettings(TIniFile(path), kSection, WindowKeys(), settings);
}

const WindowKeysCase kCases[] = {
    // The full edition once subtracted the stored offsets from the defaults
    // too (638 x 485); a missing size is the window's default size itself.
    {"MissingSizeKeysGiveA640By480WindowAt10And10", "",
     [](const WindowSettings& read, const QString& error) {
         EXPECT_EQ(error, QString());
         EXPECT_EQ(read.placement, QRect(10, 10, 640, 480));
         EXPECT_FALSE(read.maximized);
     }},
    {"AStoredSizeUndoesItsOffset", "MainFormWidth=802\r\nMainFormHeight=595\r\n",
     [](const WindowSettings& read, const QString&) {
         EXPECT_EQ(read.placement.size(), QSize(800, 600));
     }},
    {"MissingLooksGiveTheirDefaults", "",
     [](const WindowSettings& read, const QString&) {
         EXPECT_EQ(read.background, QColor(0xE7, 0xEF, 0xFF));
         EXPECT_EQ(read.text, QColor(0, 0, 0xA0));
         EXPECT_EQ(read.font.pointSize(), 14);
         EXPECT_EQ(read.font.family(), QStringLiteral("MS Sans Serif"));
         EXPECT_TRUE(read.font.bold());
     }},
    {"ABadStyleKeepsTheStyleAndWhatCameBefore", "BgColor=FF0000\r\nFontStyle=1b\r\n",
     [](const WindowSettings& read, const QString& error) {
         EXPECT_EQ(error, QStringLiteral("'b' is not a valid integer value"));
         EXPECT_EQ(read.background, QColor(Qt::red));
         EXPECT_FALSE(read.font.bold()) << "not half applied";
     }},
};

class WindowKeysTest : public testing::TestWithParam<WindowKeysCase> {};

TEST_P(WindowKeysTest, ReadAsTheRowSays) {
    WindowSettings settings;
    settings.font.setBold(false);
    const QString error = readInto(GetParam().fileBody, settings);
    GetParam().check(settings, error);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowKeysTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lite edition once wrote a font sized in pixels as if every screen had 96
// dots per inch; the size written is the screen's, which setPointSize uses
// when the file is read back, so the font keeps its size on any screen.
TEST(WindowFontSize, AFontInPixelsComesBackAtItsSize) {
    for (const int pixels : {13, 19, 24, 40}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        QFont read(QStringLiteral("DejaVu Sans"));
        read.setPointSize(FontPointSize(font));
        EXPECT_NEAR(QFontInfo(read).pixelSize(), pixels, 1) << pixels;
    }
    EXPECT_EQ(FontPointSize(QFont(QStringLiteral("DejaVu Sans"), 14)), 14) << "points as set";
}

// The lite edition once kept its design look when its file could not be read;
// both editions now read such a file as an empty one: the warning and every
// key's default, as a file without the keys gives.
TEST(WindowSettingsFile, AnUnreadableFileGivesTheDefaultsAndItsReason) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    WindowSettings settings;
    settings.decimals = 5;
    settings.autoCopy = false;
    SettingsKeys keys = WindowKeys();
    keys.push_back(DecimalsKey());
    keys.push_back(OptionKey("AutoCopy", &WindowSettings::autoCopy));
    const QString error = ReadWindowSettings(TIniFile(folder), kSection, keys, settings);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"") + folder)) << error;
    EXPECT_EQ(settings.placement, QRect(10, 10, 640, 480));
    EXPECT_EQ(settings.decimals, 2);
    EXPECT_TRUE(settings.autoCopy);
}

TEST(WindowSettingsFile, AMaximizedWindowWritesNoPlacement) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    WindowSettings settings;
    settings.maximized = true;
    settings.placement = QRect(1, 2, 300, 400);
    TIniFile ini(path);
    WriteWindowSettings(ini, kSection, WindowKeys(), settings);
    ini.UpdateFile();
    const TIniFile written(path);
    EXPECT_EQ(written.ReadString(kSection, QStringLiteral("MainFormWindowState"), {}),
              kWindowStateMaximized);
    for (const char* key : {"MainFormLeft", "MainFormTop", "MainFormWidth", "MainFormHeight"})
        EXPECT_FALSE(written.ValueExists(kSection, QLatin1String(key))) << key;
}

} // namespace
