#include "SkinEngine.h"

#include <QApplication>
#include <QFile>

bool ApplySkinFile(const QString& path) {
    Q_INIT_RESOURCE(commonui); // the arrows the style sheets draw
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
