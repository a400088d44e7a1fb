/*
 * Loads a skin file as a Qt style sheet, checks that every url() it references is a regular file,
 * and applies it program-wide or clears the style sheet on refusal.
 */
#include "SkinEngine.h"

#include "WholeFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The reason a skin may not be applied; empty when it may.
QString refusal(const QString& styleSheet) {
    for (const QString& reference : SkinReferences(styleSheet))
        if (!QFileInfo(reference).isFile())
            return QStringLiteral("url(%1) 引用的不是普通文件。").arg(reference);
    return {};
}

} // namespace

QStringList SkinReferences(const QString& styleSheet) {
    // The pattern has three alternatives: double-quoted, single-quoted, or bare with trailing
    // spaces trimmed by the lazy match. Only one group captures per match, so joining all three
    // yields the reference; for example, url( "a.png" ) and url(a.png) both give a.png.
    static const QRegularExpression url(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"]*?))\s*\))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList references;
    for (auto match = url.globalMatch(styleSheet); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        references << m.captured(1) + m.captured(2) + m.captured(3);
    }
    return references;
}

QString ApplySkinFile(const QString& path) {
    Q_INIT_RESOURCE(commonui); // the arrows the style sheets draw
    const WholeFileRead file = ReadWholeFile(path, kMaxSkinBytes);
    QString reason = file.error;
    const QString styleSheet = QString::fromUtf8(file.bytes);
    if (reason.isEmpty())
        reason = refusal(styleSheet);
    if (!reason.isEmpty()) {
        // A refused skin also removes any skin applied earlier, so the program never keeps a
        // previous one.
        qApp->setStyleSheet(QString());
        return QStringLiteral("界面文件“%1”无法使用：%2").arg(path, reason);
    }
    qApp->setStyleSheet(styleSheet);
    return {};
}
