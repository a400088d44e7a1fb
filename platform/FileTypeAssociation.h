#pragma once
// Lets the desktop open documents with the running program, per user, the
// freedesktop way: a shared-mime-info package maps "*<extension>" to a MIME type
// of ours (with its description and icon), and a desktop entry opens that type
// with this executable. Everything is written below $XDG_DATA_HOME (by default
// ~/.local/share); files of other programs are never touched.
//
// IsFileTypeRegistered is true only when both files are exactly what
// RegisterFileType writes for this type and executable, so a second start
// writes nothing and a moved executable rewrites both.
//
// The executable's path goes into the desktop entry's Exec line quoted and
// escaped as the Desktop Entry Specification asks; a path holding a control
// character (a line break would start a line of its own) is refused and
// nothing is written. A default application the user chose for the type in
// mimeapps.list stays: ours is set only where none is set.
#include <QString>

struct FileTypeFiles {
    QString mimePackage;  // $XDG_DATA_HOME/mime/packages/<type name>.xml
    QString desktopEntry; // $XDG_DATA_HOME/applications/<type name>.desktop
    QString mimeType;     // application/x-<type name in lower case, '_' as '-'>
};

// The files of a type name under the data folder in force.
FileTypeFiles FileTypeFilesFor(const QString& typeName);

bool IsFileTypeRegistered(const QString& extension, const QString& typeName,
                          const QString& exePath);
// Removes our two files of the type and tells the desktop.
void UnregisterFileType(const QString& extension, const QString& typeName);
// Writes the type and the open command, installs the icons and tells the
// desktop; false after reporting a failure once on standard error.
bool RegisterFileType(const QString& extension, const QString& typeName, const QString& description,
                      const QString& exePath);

// The desktop entry an installed package brings for the full edition; with
// it, the package's own MIME type and entry open documents system-wide.
inline const QString kPackagedDesktopEntry =
    QStringLiteral("org.example.qinghe_calc.qhcalc.desktop");

// Whether the executable runs from an installation whose package registered
// the type already (<prefix>/bin/program with
// <prefix>/share/applications/<kPackagedDesktopEntry>): no per-user copy is
// written then, so the package's document icon and description stay in force.
bool IsPackagedInstallation(const QString& exePath);

// The Exec line's command: the path quoted as the desktop entry format asks.
// The path must hold no control character (see HoldsControlCharacter).
QString DesktopExecCommand(const QString& exePath);

// Whether the text holds a control character (C0, DEL, C1) or a line or
// paragraph separator, none of which a desktop entry's line can carry safely.
bool HoldsControlCharacter(const QString& text);
