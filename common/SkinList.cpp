/*
 * Builds the skin menu: files from every folder are gathered, sorted without regard to case,
 * filtered by their GB18030 byte length and given captions whose accelerator letter comes from the
 * sorted position.
 */
#include "SkinList.h"

#include "TextRules.h"
#include "U_GetFiles.h"

#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

namespace {

qsizetype gbkLength(const QString& text) {
    QStringEncoder encoder("GB18030");
    return QByteArray(encoder.encode(text)).size();
}

} // namespace

QString SkinCaption(const QString& fileName, int position) {
    const QString name = LowerAscii(fileName).remove(QStringLiteral(".skn"));
    return name + QStringLiteral("(&") + QChar(char16_t(65 + position)) + QLatin1Char(')');
}

std::vector<SkinEntry> ListSkins(const QStringList& folders) {
    QStringList files;
    for (const QString& folder : folders)
        files += GetFileList(folder, QStringLiteral(".skn"), true);
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    std::vector<SkinEntry> entries;
    for (int i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        // The name includes ".skn" (4 bytes), so "a.skn" (5 bytes) is skipped while "ab.skn" (6
        // bytes) is kept; i still advances, so the entries after a skipped file keep their
        // letters.
        if (gbkLength(name) < 6)
            continue;
        entries.push_back({files[i], SkinCaption(name, i)});
    }
    return entries;
}

QString SkinKey(const QString& text) {
    return text.left(2);
}
