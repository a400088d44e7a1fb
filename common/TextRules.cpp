/*
 * Text helpers that treat every code from 0 to 32 as a blank and change only the ASCII letters, so
 * their results do not depend on the locale.
 */
#include "TextRules.h"

#include <algorithm>

bool IsBlankText(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    // On an all-blank text first reaches last, and mid gives the empty text.
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

QString LowerAscii(const QString& text) {
    QString lower = text;
    for (QChar& c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return lower;
}
