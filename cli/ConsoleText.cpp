#include "ConsoleText.h"

#include <QStringDecoder>

QString DecodeConsoleText(QByteArrayView bytes) {
    // Stateless: an incomplete sequence at the end is an error too, not a
    // remainder kept for a next call that never comes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless);
    return gb18030(bytes);
}
