/*
 * Opens a URL through the platform UI service and, on failure, warns with a message naming the
 * local path or full address.
 */
#include "DesktopOpen.h"

#include "AppInfo.h"
#include "UiServices.h"

#include <QDir>

QString DesktopOpenFailureMessage(const QUrl& url) {
    // A local file is named by its native path, so a Windows user sees backslashes.
    if (url.isLocalFile())
        return QStringLiteral("无法打开文件：\n%1\n系统中没有可以打开它的程序。")
            .arg(QDir::toNativeSeparators(url.toLocalFile()));
    return QStringLiteral("无法打开网址：\n%1\n请把这个地址复制到浏览器中打开。")
        .arg(url.toDisplayString());
}

bool OpenOnDesktop(QWidget* parent, const QUrl& url) {
    if (platform::ui().openUrl(url))
        return true;
    platform::ui().messageBox(parent, kAppTitle, DesktopOpenFailureMessage(url),
                              platform::MsgIcon::Warning, platform::MsgButtons::Ok);
    return false;
}
