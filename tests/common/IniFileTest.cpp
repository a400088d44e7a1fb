/*
 * Checks that TIniFile reads settings with keys and sections matched regardless of case, keeps
 * sections and keys it was not asked about, writes GBK text with CRLF line ends on UpdateFile, and
 * throws EIniFileError naming the path when the write fails. Each test gets its own temporary
 * folder, and writeBytes and readBytes let it set up or inspect the raw file around the TIniFile
 * under test.
 */
#include "IniFile.h"
#include "QStringPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public testing::Test {
  protected:
    QTemporaryDir folder;
    // folder is declared before path, so it exists when path is built from it.
    QString path = folder.filePath("qhCalc.ini");

    void writeBytes(const QByteArray& bytes) {
        QFile file(path);
        // ASSERT in a void helper returns from the helper only; the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readBytes() {
        QFile file(path);
        // A file that cannot be opened reads as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, WritesKeysInOrderWithGbkValuesAndCrLf) {
    TIniFile ini(path);
    ini.WriteString("qhCalc", "FontName", "宋体");
    ini.WriteString("qhCalc", "Decimals", "2");
    ini.UpdateFile();
    // Keys in the order first written, the value in GBK bytes rather than UTF-8, and CRLF after
    // every line.
    const QByteArray expected = "[qhCalc]\r\nFontName=\xCB\xCE\xCC\xE5\r\nDecimals=2\r\n";
    EXPECT_EQ(readBytes(), expected);
    EXPECT_EQ(TIniFile(path).ReadString("qhCalc", "FontName", ""), "宋体");
}

TEST_F(IniFileTest, KeysAndSectionsIgnoreCaseAndOtherSectionsSurvive) {
    writeBytes("[Other]\r\nKeep=me\r\n[QHCALC]\r\ndecimals=5\r\nUnknown=x\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("qhCalc", "Decimals", "2"), "5");
    EXPECT_TRUE(ini.ValueExists("qhcalc", "DECIMALS"));
    EXPECT_FALSE(ini.ValueExists("qhCalc", "AutoCopy"));
    EXPECT_EQ(ini.ReadString("qhCalc", "AutoCopy", "1"), "1");
    ini.WriteString("qhCalc", "Decimals", "3");
    ini.UpdateFile();
    TIniFile again(path);
    EXPECT_EQ(again.ReadString("Other", "Keep", ""), "me");
    EXPECT_EQ(again.ReadString("qhCalc", "Unknown", ""), "x");
    EXPECT_EQ(again.ReadString("qhCalc", "Decimals", ""), "3");
}

TEST_F(IniFileTest, FirstOfDuplicateKeysIsReadAndAWriteReplacesAll) {
    // Bare LF line ends are read as well.
    writeBytes("[qhCalc]\nDecimals=4\nDecimals=7\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("qhCalc", "Decimals", ""), "4");
    ini.WriteString("qhCalc", "Decimals", "1");
    ini.UpdateFile();
    // The write leaves one key where the file had two.
    EXPECT_EQ(readBytes().count("Decimals="), 1);
    EXPECT_EQ(TIniFile(path).ReadString("qhCalc", "Decimals", ""), "1");
}

TEST_F(IniFileTest, CharactersBeyondGbkSurviveAndLineBreaksCannotAddKeys) {
    TIniFile ini(path);
    ini.WriteString("qhCalc", "FontName", "𠀀 Font");
    // The line break in this value must not start a new key on reading.
    ini.WriteString("qhCalc", "FormSkin", "bl\r\nDecimals=9");
    ini.UpdateFile();
    TIniFile again(path);
    EXPECT_EQ(again.ReadString("qhCalc", "FontName", ""), "𠀀 Font");
    EXPECT_EQ(again.ReadString("qhCalc", "FormSkin", ""), "bl");
    EXPECT_FALSE(again.ValueExists("qhCalc", "Decimals"));
    // A character that GBK cannot hold must not be replaced with "?".
    EXPECT_FALSE(readBytes().contains('?'));
}

TEST_F(IniFileTest, UnreadableOrGarbageFilesReadAsEmptyOrPartial) {
    EXPECT_EQ(TIniFile(folder.filePath("missing.ini")).ReadString("qhCalc", "A", "d"), "d");
    // One megabyte of bytes that do not form an ini file; reading must not fail, and the file is
    // then replaced.
    QByteArray garbage(1 << 20, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) >> 3);
    writeBytes(garbage);
    TIniFile ini(path);
    ini.WriteString("qhCalc", "Decimals", "2");
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(path).ReadString("qhCalc", "Decimals", ""), "2");
}

TEST_F(IniFileTest, FailedWriteThrowsWithThePathAndKeepsTheOldFile) {
    writeBytes("[qhCalc]\r\nDecimals=4\r\n");
    // A folder that cannot be made: its place is taken by a file.
    TIniFile ini(path + "/inside.ini");
    ini.WriteString("qhCalc", "Decimals", "1");
    EXPECT_THROW(ini.UpdateFile(), EIniFileError);

    // A folder where the file should be cannot be replaced.
    const QString blocked = folder.filePath("blocked.ini");
    ASSERT_TRUE(QDir(folder.path()).mkdir("blocked.ini"));
    TIniFile onFolder(blocked);
    onFolder.WriteString("qhCalc", "Decimals", "1");
    try {
        onFolder.UpdateFile();
        FAIL() << "no error";
    } catch (const EIniFileError& error) {
        // The message begins with the path that could not be written.
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Unable to write to " + blocked));
    }
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    // The folder stays a folder, and the file written at the start is unchanged.
    EXPECT_EQ(readBytes(), "[qhCalc]\r\nDecimals=4\r\n");
}

TEST_F(IniFileTest, MissingConfigurationFolderIsCreated) {
    // Two levels of folders that do not exist yet are made on UpdateFile.
    const QString nested = folder.filePath("config/qhcalc/qhCalc.ini");
    TIniFile ini(nested);
    ini.WriteString("qhCalc", "AutoCopy", "1");
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(nested).ReadString("qhCalc", "AutoCopy", ""), "1");
}

} // namespace
