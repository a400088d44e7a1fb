// Where the programs look for their own files: beside the executable first,
// then in the data folder of an installed copy.
#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

struct RowName {
    template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
};

TEST(DataFolders, ExecutableFolderThenInstalledDataFolder) {
    const QStringList expected{QStringLiteral("/opt/qh/bin/"),
                               QStringLiteral("/opt/qh/share/qhcalc/")};
    EXPECT_EQ(DataFoldersFor(QStringLiteral("/opt/qh/bin/")), expected);
    EXPECT_EQ(DataFoldersFor(QStringLiteral("/opt/qh/bin")), expected);
}

// A copy in a build folder or a portable folder: <folder>/qhCalc.
struct FindCase {
    const char* name;
    bool besideProgram;       // <prefix>/bin/<file>
    bool inDataFolder;        // <prefix>/share/qhcalc/<file>
    bool folderBesideProgram; // <prefix>/bin/<file> is a folder, not a file
    const char* expected;     // relative to <prefix>; "" when nothing is found
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindsDataFile : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindsDataFile, InTheFirstFolderThatHoldsIt) {
    const FindCase& c = GetParam();
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/qhcalc")));
    const auto touch = [&](const QString& relative) {
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    if (c.besideProgram)
        touch(QStringLiteral("bin/help.htm"));
    if (c.inDataFolder)
        touch(QStringLiteral("share/qhcalc/help.htm"));
    if (c.folderBesideProgram) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin/help.htm")));
    }

    const QString found = FindDataFile(DataFoldersFor(root.filePath(QStringLiteral("bin"))),
                                       QStringLiteral("help.htm"));
    const QString expected = *c.expected ? root.filePath(QString::fromUtf8(c.expected)) : QString();
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FindsDataFile,
    ::testing::Values(FindCase{"BesideTheProgram", true, false, false, "bin/help.htm"},
                      FindCase{"InstalledDataFolder", false, true, false, "share/qhcalc/help.htm"},
                      FindCase{"BesideTheProgramComesFirst", true, true, false, "bin/help.htm"},
                      FindCase{"NowhereIsEmpty", false, false, false, ""},
                      FindCase{"FolderOfThatNameIsPassedOver", false, true, true,
                               "share/qhcalc/help.htm"}),
    RowName());

// Where the settings file goes: beside a copy run from its own writable folder,
// per user for an installed copy, even one whose folder may be written.
struct SettingsCase {
    const char* name;
    const char* exeFolder; // relative to a temporary folder
    bool dataFolder;       // <temporary>/share/qhcalc exists
    bool beside;           // the file goes beside the program
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacesSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(PlacesSettings, BesideOrPerUser) {
    const SettingsCase& c = GetParam();
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("build/workbench")));
    if (c.dataFolder) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/qhcalc")));
    }
    const QString exeFolder = root.filePath(QString::fromUtf8(c.exeFolder)) + QLatin1Char('/');
    const QString config = root.filePath(QStringLiteral("config"));

    const QString path = SettingsFilePathFor(exeFolder, config, QStringLiteral("qhCalc.ini"));
    EXPECT_EQ(path, c.beside ? exeFolder + QStringLiteral("qhCalc.ini")
                             : config + QStringLiteral("/qhcalc/qhCalc.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, PlacesSettings,
    ::testing::Values(SettingsCase{"BuildFolder", "build/workbench", false, true},
                      SettingsCase{"PortableCopy", "bin", false, true},
                      SettingsCase{"InstalledCopyInWritableFolder", "bin", true, false},
                      SettingsCase{"MissingFolder", "gone", false, false}),
    RowName());

} // namespace
