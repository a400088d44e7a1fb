/*
 * Fills a context from the running application: its file and folder, the settings path by
 * ProgramPaths' rule, the skin folders and the given arguments.
 */
#include "ProgramContext.h"

#include "ProgramPaths.h"

#include <QCoreApplication>

TProgramContext TProgramContext::ForRunningProgram(const QString& settingsFileName,
                                                   const QStringList& arguments) {
    TProgramContext context;
    context.exePath = QCoreApplication::applicationFilePath();
    context.exeFolder = GetExePath();
    context.settingsFile = SettingsFilePath(settingsFileName);
    context.skinFolders = SkinFolders();
    context.arguments = arguments;
    return context;
}
