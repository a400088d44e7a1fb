#include "ImageList.h"

#include <QString>

QIcon iltList(int index) {
    if (index < 0 || index >= kImageListCount)
        return {};
    // The @2x file beside each picture is picked up for high-density screens.
    return QIcon(QStringLiteral(":/workbench/icons/%1.png").arg(index, 2, 10, QLatin1Char('0')));
}
