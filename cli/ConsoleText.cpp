/*
 * Converts console bytes to a QString through qhsheet's conversion to UTF-8.
 */
#include "ConsoleText.h"

#include "TextDecoding.h"

QString DecodeConsoleText(QByteArrayView bytes) {
    const std::string text =
        qhsheet::DecodeToUtf8(std::string_view(bytes.data(), std::size_t(bytes.size())));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
