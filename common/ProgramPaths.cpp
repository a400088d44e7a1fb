#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Where the installed data folder lies seen from the installed executables'
// folder; the build sets it from the install directories.
#ifndef QHCALC_DATA_FROM_BIN
#define QHCALC_DATA_FROM_BIN "../share/qhcalc"
#endif

namespace {

QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString GetExePath() {
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString SettingsFilePathFor(const QString& exeFolder, const QString& configFolder,
                            const QString& fileName) {
    // An installed copy (its data folder is there) keeps its settings per user
    // even where it may write its own folder, as root may write /usr/bin.
    const QStringList dataFolders = DataFoldersFor(exeFolder);
    const bool installed = dataFolders.size() > 1 && QFileInfo(dataFolders.constLast()).isDir();
    const QFileInfo folder(exeFolder);
    if (!installed && folder.isDir() && folder.isWritable())
        return withSeparator(exeFolder) + fileName;
    return withSeparator(configFolder) + QStringLiteral("qhcalc/") + fileName;
}

QString SettingsFilePath(const QString& fileName) {
    return SettingsFilePathFor(
        GetExePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        fileName);
}

QStringList DataFoldersFor(const QString& exeFolder) {
    const QString own = withSeparator(exeFolder);
    // An installed program: <prefix>/bin/qhCalc finds <prefix>/share/qhcalc/.
    const QString installed =
        withSeparator(QDir::cleanPath(own + QStringLiteral(QHCALC_DATA_FROM_BIN)));
    return installed == own ? QStringList{own} : QStringList{own, installed};
}

QStringList DataFolders() {
    return DataFoldersFor(GetExePath());
}

QString FindDataFile(const QStringList& folders, const QString& fileName) {
    for (const QString& folder : folders) {
        const QString path = withSeparator(folder) + fileName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QStringList SkinFolders() {
    QStringList folders{GetExePath() + QStringLiteral("Skin")};
    const QString installed = DataFolders().constLast() + QStringLiteral("Skin");
    if (QFileInfo(installed).isDir() && !folders.contains(installed))
        folders << installed;
    return folders;
}
