#pragma once
// What the main window takes from the running program at its creation: where
// the program lives, its settings file and skin folders, and its command line.
// Tests hand in a context of temporary folders (or an empty one: no settings
// file, no skins, no command line, no file-type association).
#include <QString>
#include <QStringList>

struct TProgramContext {
    QString exePath;         // the running program file; empty: no file-type association
    QString exeFolder;       // its folder, ending in a separator (help file)
    QString settingsFile;    // "qhCalc.ini"; empty: no settings are read or written
    QStringList skinFolders; // the "Skin" folders searched for skins, in order
    QStringList arguments;   // the command line without the program's name

    // The context of the program that is running, with its arguments.
    static TProgramContext ForRunningProgram(const QStringList& arguments);
};
