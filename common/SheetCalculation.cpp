#include "SheetCalculation.h"
#include "ResultFormat.h"

#include "MDParser10.h"

namespace {

const QString kPiText = QStringLiteral("3.14159265358979324");
const QString kLeText = QStringLiteral("2.71828182845904523");
const QString kPercentText = QStringLiteral("/100");

bool isControlOrBlank(QChar c) {
    return c.unicode() <= 32;
}

QString trimControls(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && isControlOrBlank(text[first]))
        ++first;
    while (last > first && isControlOrBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

char16_t asciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Replaces every occurrence of the ASCII word `word` (upper case), in any mix
// of ASCII letter case, scanning left to right without re-reading replacements.
QString replaceAsciiNoCase(const QString& text, QStringView word, const QString& replacement) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size(), w = word.size();
    qsizetype i = 0;
    while (i < n) {
        bool match = i + w <= n;
        for (qsizetype k = 0; match && k < w; ++k)
            match = asciiUpper(text[i + k].unicode()) == word[k].unicode();
        if (match) {
            out += replacement;
            i += w;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Trim, ASCII lower case, square and curly brackets to round ones.
std::string normalisedForParser(const QString& text) {
    QString s = trimControls(text);
    for (QChar& c : s)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    s.replace(u'[', u'(').replace(u']', u')').replace(u'{', u'(').replace(u'}', u')');
    return s.toStdString();
}

} // namespace

int SubStrPosition(const QString& text, const QString& sub) {
    const qsizetype last = text.size() - sub.size();
    for (qsizetype start = 0; start <= last; ++start)
        if (QStringView(text).mid(start, sub.size()) == sub)
            return int(start + 1);
    return -1;
}

QStringList SplitIntoLines(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n').replace(QChar(0x2029), u'\n').replace(QChar(0x2028), u'\n');
    return unified.split(u'\n');
}

QString GatherSheetExpression(const QStringList& lines) {
    QString e;
    for (const QString& line : lines) {
        const int apostrophe = SubStrPosition(line, QStringLiteral("'"));
        e += apostrophe > 0 ? line.left(apostrophe - 1) : line;
    }
    e = trimControls(WithLeadingSignFixed(e));
    e.remove(u'\r').remove(u'\n').remove(u' ');
    return SubstituteConstants(e);
}

QString WithLeadingSignFixed(const QString& text) {
    QString e = text;
    if (!e.isEmpty()) {
        const QChar first = e.front();
        if (first == u'-')
            e.prepend(u'0');
        else if (first == u'+' || first == u'*' || first == u'/')
            e.remove(0, 1);
    }
    return e;
}

QString SubstituteConstants(const QString& text) {
    QString e = replaceAsciiNoCase(text, u"PI", kPiText);
    e = replaceAsciiNoCase(e, u"LE", kLeText);
    e.replace(u'%', kPercentText);
    e.replace(QChar(0xFF05), kPercentText);
    return e;
}

bool IsValidExpression(TMDParser& parser, const QString& text) {
    try {
        parser.SetExpression(normalisedForParser(text));
        (void)parser.Value();
        return true;
    } catch (...) {
        return false;
    }
}

double EvaluateExpression(TMDParser& parser, const QString& text) {
    try {
        parser.SetExpression(normalisedForParser(text));
        return static_cast<double>(parser.Value());
    } catch (...) {
        return 0;
    }
}

QString FormatResult(double value, int decimals) {
    return FormatFixed(value, decimals);
}

SheetResult CalculateSheet(TMDParser& parser, const QStringList& lines, int decimals) {
    const QString expression = GatherSheetExpression(lines);
    if (!IsValidExpression(parser, expression))
        return {false, QStringLiteral("0")};
    return {true, FormatResult(EvaluateExpression(parser, expression), decimals)};
}

QStringList DocumentLinesOf(const QString& text) {
    QStringList lines = SplitIntoLines(text);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
