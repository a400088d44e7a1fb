#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    const QFileInfo folder(exeFolder);
    if (folder.isDir() && folder.isWritable())
        return withSeparator(exeFolder) + fileName;
    return withSeparator(configFolder) + QStringLiteral("qhcalc/") + fileName;
}

QString SettingsFilePath(const QString& fileName) {
    return SettingsFilePathFor(
        GetExePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        fileName);
}

QStringList SkinFolders() {
    QStringList folders{GetExePath() + QStringLiteral("Skin")};
    // An installed program: <prefix>/bin/qhCalc finds <prefix>/share/qhcalc/Skin.
    const QString installed =
        QDir::cleanPath(GetExePath() + QStringLiteral("../share/qhcalc/Skin"));
    if (QFileInfo(installed).isDir() && !folders.contains(installed))
        folders << installed;
    return folders;
}
