#pragma once
// Where the programs find their files: the executable's folder, the settings
// file and the skin folders. A copy run from a writable folder (a build folder,
// a portable copy) keeps everything beside itself; an installed program keeps
// its settings in the user's configuration folder and finds skins in its data
// folder as well.
#include <QString>
#include <QStringList>

// The folder of the running executable, ending in a separator.
QString GetExePath();

// The settings file `fileName` beside the executable when that folder may be
// written and is not an installed copy's (one with an installed data folder,
// see DataFolders), else in $XDG_CONFIG_HOME/qhcalc/ (by default
// ~/.config/qhcalc/).
QString SettingsFilePath(const QString& fileName);
// The same rule for a given program folder and configuration folder.
QString SettingsFilePathFor(const QString& exeFolder, const QString& configFolder,
                            const QString& fileName);

// The folders the program's own files (help, skins) are looked for in, each
// ending in a separator: the executable's folder, then the installed data
// folder (<prefix>/share/qhcalc/ for <prefix>/bin/).
QStringList DataFolders();
// The same for a given program folder.
QStringList DataFoldersFor(const QString& exeFolder);
// The path of `fileName` in the first of `folders` that holds it; empty when
// none does.
QString FindDataFile(const QStringList& folders, const QString& fileName);

// The "Skin" folder beside the executable, then the installed data folder's.
QStringList SkinFolders();
