/*
 * Prepares the Qt desktop before the first window: Qt's own Chinese translations, font
 * substitutions for the families listed by FontStandIns, and a display check. SetUpDesktop runs
 * the translation step and then the font step, ignoring whether translations were found.
 * DisplayAvailable stands apart because it has to run before the application object is built, as
 * main does.
 */
#include "DesktopSetup.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace platform {

std::span<const FontSubstitute> FontSubstitutes() {
    return FontStandIns();
}

bool InstallChineseTranslations(QCoreApplication& app) {
    // The translator is parented to app, so the application deletes it later; only a failed load
    // deletes it here, since nothing else would.
    auto* translator = new QTranslator(&app);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // With the Chinese locale, the "_" prefix and the name "qtbase", QTranslator looks for
    // qtbase_zh_CN and related file names in Qt's installed translations folder.
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void RegisterFontSubstitutes() {
    for (const FontSubstitute& entry : FontStandIns()) {
        QStringList standIns;
        for (const char* family : entry.standIns)
            standIns << QString::fromUtf8(family);
        QFont::insertSubstitutions(QString::fromUtf8(entry.family), standIns);
    }
}

void SetUpDesktop(QCoreApplication& app) {
    InstallChineseTranslations(app);
    RegisterFontSubstitutes();
}

bool DisplayAvailable(const char* program) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // A set QT_QPA_PLATFORM (offscreen, for example) names a plugin that may need no display, so
    // only the case with all three variables empty is refused; other systems always pass.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "%s: no display found (DISPLAY and WAYLAND_DISPLAY are empty); start it from "
                     "a desktop session or under xvfb-run.\n",
                     program);
        return false;
    }
#else
    (void)program;
#endif
    return true;
}

} // namespace platform
