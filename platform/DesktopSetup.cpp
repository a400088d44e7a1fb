#include "DesktopSetup.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace platform {

namespace {

const FontSubstitute kFontSubstitutes[] = {
    {"MS Sans Serif", {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans", "Noto Sans CJK SC"}},
    {"宋体", {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}},
    {"SimSun", {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}},
};

} // namespace

std::span<const FontSubstitute> FontSubstitutes() {
    return kFontSubstitutes;
}

bool InstallChineseTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void RegisterFontSubstitutes() {
    for (const FontSubstitute& entry : kFontSubstitutes) {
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

} // namespace platform
