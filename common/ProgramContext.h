#pragma once
// What a main window takes from the running program at its creation: where
// the program lives, its settings file and skin folders, and its command line.
// Both editions take one; tests hand in a context of temporary folders (or an
// empty one: no settings file, no help page, no skins, no command line, no
// file-type association).
#include <QString>
#include <QStringList>

struct TProgramContext {
    QString exePath;         // the running program file; empty: no file-type association
    QString exeFolder;       // its folder, ending in a separator; the help page is looked
                             // for here, then in the installed data folder
    QString settingsFile;    // "qhCalc.ini", "qhCalcS.ini"; empty: no settings are kept
    QStringList skinFolders; // the "Skin" folders searched for skins, in order
    QStringList arguments;   // the command line without the program's name

    // The context of the program that is running, keeping its settings in
    // `settingsFileName`, with its arguments.
    static TProgramContext ForRunningProgram(const QString& settingsFileName,
                                             const QStringList& arguments = {});
};
