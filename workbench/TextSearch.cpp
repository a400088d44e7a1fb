#include "TextSearch.h"

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// A whole-word match may not have a word character right outside an edge
// that is itself a word character ("ab" in "xab" fails, "+3" in "x+3" passes).
bool isWholeWordAt(const QString& text, int pos, int length) {
    const int end = pos + length;
    if (isWordChar(text.at(pos)) && pos > 0 && isWordChar(text.at(pos - 1)))
        return false;
    if (isWordChar(text.at(end - 1)) && end < text.size() && isWordChar(text.at(end)))
        return false;
    return true;
}

QString lowerAsciiLetters(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}

} // namespace

int FindForward(const QString& text, const QString& needle, int from, SearchOptions options) {
    if (needle.isEmpty() || from < 0)
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int pos = text.indexOf(needle, from, cs); pos >= 0;
         pos = text.indexOf(needle, pos + 1, cs)) {
        if (!options.wholeWord || isWholeWordAt(text, pos, int(needle.size())))
            return pos;
    }
    return -1;
}

bool SelectionMatches(const QString& selection, const QString& findText, bool matchCase) {
    if (matchCase)
        return selection == findText;
    return lowerAsciiLetters(selection) == lowerAsciiLetters(findText);
}
