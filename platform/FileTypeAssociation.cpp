/*
 * Registers a document type with a freedesktop desktop for the current user by writing a
 * shared-mime-info package, a desktop entry, two icon copies and a mimeapps.list default under the
 * XDG data folder, then running the desktop's database tools through platform::ui().
 * FileTypeFilesFor derives every path and the MIME type from the type name, and the text builders
 * and IsFileTypeRegistered share those names and DesktopExecCommand, so what the check looks for
 * is exactly what registration writes. Reads go through a size-capped whole-file reader and writes
 * through WriteWholeFile, whose empty result means success. Registration stops at the first failed
 * write but notifies the desktop afterwards either way.
 */
#include "FileTypeAssociation.h"

#include "UiServices.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and the home fallback
// is used.
QString dataHome() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// The MIME type with slashes turned into dashes: application/x-my-type becomes
// application-x-my-type, the file name under which RegisterFileType installs the icons.
QString iconName(const FileTypeFiles& files) {
    return QString(files.mimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString mimePackageText(const QString& extension, const QString& description,
                        const FileTypeFiles& files) {
    // The multi-argument arg fills %1 to %4 in one pass, so a % sign inside the description is not
    // substituted again; the description is escaped for XML text and the glob uses the lower-cased
    // extension.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <icon name=\"%3\"/>\n"
               "    <glob pattern=\"*%4\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(files.mimeType, description.toHtmlEscaped(), iconName(files), extension.toLower());
}

QString desktopEntryText(const QString& description, const QString& exePath,
                         const FileTypeFiles& files) {
    // %f is the Desktop Entry field code for one file name, and NoDisplay=true keeps the entry out
    // of menus while it still opens the type. IsFileTypeRegistered looks for the Exec and MimeType
    // lines with a line feed on each side, so neither may become the first line.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "Icon=%3\n"
                          "MimeType=%4;\n"
                          "NoDisplay=true\n")
        .arg(description, DesktopExecCommand(exePath), iconName(files), files.mimeType);
}

// The desktop's small files: a pipe or a huge file in their place reads as empty.
QString readText(const QString& path) {
    // 1 << 20 is 1048576 bytes, far above any list or entry this code writes.
    constexpr qint64 kMaxListBytes = qint64(1) << 20;
    return QString::fromUtf8(ReadWholeFile(path, kMaxListBytes).bytes);
}

QString configHome() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.config");
}

bool writeText(const QString& path, const QString& text, QString* error) {
    // mkpath's result is not checked: a folder that cannot be made makes the following write fail,
    // and that reason is the one reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString reason = WriteWholeFile(path, text.toUtf8());
    if (reason.isEmpty())
        return true;
    *error = QStringLiteral("%1: %2").arg(path, reason);
    return false;
}

bool copyIcon(const QString& target, QString* error) {
    // An icon already in place is kept as it is, so a second registration does not rewrite it.
    if (QFileInfo::exists(target))
        return true;
    // The picture is read from Qt's resource system, inside the program itself.
    QFile icon(QStringLiteral(":/common/icons/app@2x.png"));
    if (!icon.open(QIODevice::ReadOnly))
        return true; // no picture in this build: the type works without one
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString reason = WriteWholeFile(target, icon.readAll());
    if (reason.isEmpty())
        return true;
    *error = QStringLiteral("%1: %2").arg(target, reason);
    return false;
}

void tellTheDesktop() {
    // Each tool rebuilds the cache of one folder so the desktop notices new or removed files; ui()
    // skips a tool that is not installed.
    platform::ui().updateDesktopDatabase(QStringLiteral("update-mime-database"),
                                         dataHome() + QStringLiteral("/mime"));
    platform::ui().updateDesktopDatabase(QStringLiteral("update-desktop-database"),
                                         dataHome() + QStringLiteral("/applications"));
}

// defaultApplication compares it with trimmed lines, makeDefault's indexOf with lines as they
// stand.
const QString kDefaultsSection = QStringLiteral("[Default Applications]");

// The default application a mimeapps.list names for the type: the first entry
// of its line in [Default Applications]; empty when it names none.
QString defaultApplication(const QString& listPath, const QString& mimeType) {
    bool inDefaults = false;
    // A missing or unreadable list reads as empty text, which splits into one empty line and names
    // no default.
    for (const QString& line : readText(listPath).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')))
            inDefaults = trimmed == kDefaultsSection;
        else if (inDefaults && trimmed.section(QLatin1Char('='), 0, 0).trimmed() == mimeType)
            return trimmed.section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0).trimmed();
    }
    return {};
}

// Sets our entry as the default application of the type in
// $XDG_DATA_HOME/applications/mimeapps.list, keeping every other line, unless
// the user's lists already name a default: then ours stays as it is.
bool makeDefault(const FileTypeFiles& files, QString* error) {
    const QString path = dataHome() + QStringLiteral("/applications/mimeapps.list");
    const QString ours = QFileInfo(files.desktopEntry).fileName();
    // The config-folder list is read before the data-folder list; a default in either means
    // nothing is written and the call still succeeds.
    for (const QString& list : {configHome() + QStringLiteral("/mimeapps.list"), path})
        if (!defaultApplication(list, files.mimeType).isEmpty())
            return true;
    QStringList lines = readText(path).split(QLatin1Char('\n'));
    // Text ending in a line feed splits into a last empty element; dropping it keeps the rewritten
    // file from gaining a blank line on each run.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // When the header is absent it is appended at the end of the file and the entry follows it.
    qsizetype at = lines.indexOf(kDefaultsSection);
    if (at < 0) {
        lines << kDefaultsSection;
        at = lines.size() - 1;
    }
    qsizetype i = at + 1;
    // The entry goes to the end of the section: with [Default Applications], text/plain=a.desktop;
    // and [Added Associations] the search stops at index 2 and the entry is inserted there.
    while (i < lines.size() && !lines[i].startsWith(QLatin1Char('[')))
        ++i;
    lines.insert(i, files.mimeType + QLatin1Char('=') + ours + QLatin1Char(';'));
    // The whole file is written back with a final line feed; every earlier line is kept as read.
    return writeText(path, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), error);
}

} // namespace

FileTypeFiles FileTypeFilesFor(const QString& typeName) {
    // Example: type name My_Type gives mime/packages/My_Type.xml, applications/My_Type.desktop and
    // application/x-my-type; the file names keep the name's own case.
    const QString home = dataHome();
    QString mimeName = typeName.toLower();
    mimeName.replace(QLatin1Char('_'), QLatin1Char('-'));
    return {home + QStringLiteral("/mime/packages/") + typeName + QStringLiteral(".xml"),
            home + QStringLiteral("/applications/") + typeName + QStringLiteral(".desktop"),
            QStringLiteral("application/x-") + mimeName};
}

QString DesktopExecCommand(const QString& exePath) {
    // Inside the quotes ", `, $ and \ take a backslash; the value's own escaping
    // then doubles every backslash; % is written %%.
    QString quoted;
    // Example: /opt/$x/a%b becomes "/opt/\\$x/a%%b"; a backslash becomes four backslashes and a
    // double quote becomes \\".
    for (const QChar c : exePath) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\");
        else if (c == u'\\')
            quoted += QStringLiteral("\\\\\\");
        else if (c == u'%')
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool HoldsControlCharacter(const QString& text) {
    // Other_Control covers the C0 controls, DEL and the C1 controls; the two separators are U+2028
    // and U+2029.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

bool IsFileTypeRegistered(const QString& extension, const QString& typeName,
                          const QString& exePath) {
    // Each check is a substring search for text built exactly as the writers build it, so a moved
    // executable or a changed extension reads as unregistered.
    const FileTypeFiles files = FileTypeFilesFor(typeName);
    const QString package = readText(files.mimePackage);
    const QString entry = readText(files.desktopEntry);
    return package.contains(QStringLiteral("type=\"%1\"").arg(files.mimeType)) &&
           package.contains(QStringLiteral("pattern=\"*%1\"").arg(extension.toLower())) &&
           entry.contains(QStringLiteral("\nExec=%1 %f\n").arg(DesktopExecCommand(exePath))) &&
           entry.contains(QStringLiteral("\nMimeType=%1;\n").arg(files.mimeType));
}

void UnregisterFileType(const QString& /*extension*/, const QString& typeName) {
    const FileTypeFiles files = FileTypeFilesFor(typeName);
    // The bitwise | runs both removals even when the first file is gone; the desktop is told only
    // when at least one file was deleted.
    const bool hadFiles = QFile::remove(files.mimePackage) | QFile::remove(files.desktopEntry);
    if (hadFiles)
        tellTheDesktop();
}

bool RegisterFileType(const QString& extension, const QString& typeName, const QString& description,
                      const QString& exePath) {
    if (HoldsControlCharacter(exePath)) {
        // The path is printed percent-encoded with '/' kept, so the control character shows as its
        // code instead of reaching the terminal.
        std::fprintf(stderr,
                     "qhCalc: cannot register the %s file type: the program's path holds a "
                     "control character, which a desktop entry cannot carry: %s\n",
                     qPrintable(extension), QUrl::toPercentEncoding(exePath, "/").constData());
        return false;
    }
    const FileTypeFiles files = FileTypeFilesFor(typeName);
    const QString icon = iconName(files) + QStringLiteral(".png");
    QString error;
    // The && chain stops at the first failing step, which leaves its message in error; files
    // written before it stay on disk.
    const bool written =
        writeText(files.mimePackage, mimePackageText(extension, description, files), &error) &&
        writeText(files.desktopEntry, desktopEntryText(description, exePath, files), &error) &&
        copyIcon(dataHome() + QStringLiteral("/icons/hicolor/48x48/mimetypes/") + icon, &error) &&
        copyIcon(dataHome() + QStringLiteral("/icons/hicolor/48x48/apps/") + icon, &error) &&
        makeDefault(files, &error);
    // Runs whether or not every step succeeded, so whatever was written reaches the desktop's
    // caches.
    tellTheDesktop();
    if (!written)
        std::fprintf(stderr, "qhCalc: cannot register the %s file type: %s\n",
                     qPrintable(extension), qPrintable(error));
    return written;
}

bool IsPackagedInstallation(const QString& exePath) {
    // Example: /usr/bin/prog gives /usr/bin/../share/applications/ plus kPackagedDesktopEntry,
    // cleaned to /usr/share/applications/...; QFileInfo resolves a relative exePath against the
    // current folder.
    const QString programFolder = QFileInfo(exePath).absolutePath();
    return QFileInfo::exists(QDir::cleanPath(
        programFolder + QStringLiteral("/../share/applications/") + kPackagedDesktopEntry));
}
