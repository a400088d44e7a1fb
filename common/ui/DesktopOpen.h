#pragma once
// Handing a file or a web address to the desktop. When the desktop cannot open
// it (no browser, no viewer registered), the user is told so with the address,
// so it can be opened by hand; nothing fails silently.
#include <QString>
#include <QUrl>

class QWidget;

// The message shown when the desktop cannot open `url`: a web address in full,
// a local file by its path.
QString DesktopOpenFailureMessage(const QUrl& url);

// Opens `url` through the desktop seam; when that fails, shows
// DesktopOpenFailureMessage in a warning box over `parent`. True when opened.
bool OpenOnDesktop(QWidget* parent, const QUrl& url);
