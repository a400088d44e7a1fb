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

bool isLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

const char16_t* unitsOf(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.constData());
}

char16_t asciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

bool isAsciiWordAt(const char16_t* p, const char16_t* end, char16_t first, char16_t second) {
    return end - p >= 2 && asciiUpper(p[0]) == first && asciiUpper(p[1]) == second;
}

// ASCII lower case, square and curly brackets to round ones.
char16_t normalisedForParser(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    if (c == u'[' || c == u'{')
        return u'(';
    if (c == u']' || c == u'}')
        return u')';
    return c;
}

// Trimmed of codes 0..32 and normalised, as UTF-8.
std::string normalisedForParser(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && isControlOrBlank(text[first]))
        ++first;
    while (last > first && isControlOrBlank(text[last - 1]))
        --last;
    const char16_t* const from = unitsOf(text) + first;
    const qsizetype n = last - first;
    std::string out(std::size_t(n), '\0');
    for (qsizetype i = 0; i < n; ++i) {
        if (from[i] >= 0x80) { // not ASCII: through the general conversion
            QString s = text.mid(first, n);
            for (QChar& c : s)
                c = QChar(normalisedForParser(c.unicode()));
            return s.toStdString();
        }
        out[std::size_t(i)] = char(normalisedForParser(from[i]));
    }
    return out;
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
    QStringList lines;
    const char16_t* const begin = unitsOf(text);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = begin[i];
        if (!isLineBreak(c))
            continue;
        lines.append(QString(reinterpret_cast<const QChar*>(begin + start), i - start));
        if (c == u'\r' && i + 1 < n && begin[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

namespace {

// The gathered lines, comments already cut: leading sign, trim, CR/LF/blank
// removal and the substitutions.
QString finishGathering(QString e) {
    e = WithLeadingSignFixed(e);
    // Trim, then drop the line breaks and blanks left inside, in place.
    QChar* const out = e.data();
    qsizetype first = 0, last = e.size();
    while (first < last && isControlOrBlank(out[first]))
        ++first;
    while (last > first && isControlOrBlank(out[last - 1]))
        --last;
    qsizetype kept = 0;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = out[i];
        if (c != u'\r' && c != u'\n' && c != u' ')
            out[kept++] = c;
    }
    e.truncate(kept);
    return SubstituteConstants(e);
}

} // namespace

QString GatherSheetExpression(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size();
    QString e;
    e.reserve(total + 1);
    for (const QString& line : lines) {
        const qsizetype apostrophe = line.indexOf(u'\'');
        e.append(line.constData(), apostrophe >= 0 ? apostrophe : line.size());
    }
    return finishGathering(std::move(e));
}

QString GatherSheetText(const QString& text) {
    QString e(text.size(), Qt::Uninitialized);
    QChar* const out = e.data();
    qsizetype kept = 0;
    bool comment = false;
    const char16_t* const units = unitsOf(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = units[i];
        if (isLineBreak(c))
            comment = false;
        else if (c == u'\'')
            comment = true;
        else if (!comment)
            out[kept++] = QChar(c);
    }
    e.truncate(kept);
    return finishGathering(std::move(e));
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

// One scan: "PI" and "LE" share no letter and the replacements hold none, so
// replacing the words one after the other, and then the percent signs, gives
// the same text.
QString SubstituteConstants(const QString& text) {
    QString out;
    const char16_t* p = unitsOf(text);
    const char16_t* const end = p + text.size();
    const char16_t* copied = p;
    const auto replace = [&](const char16_t* at, qsizetype length, const QString& by) {
        if (out.isEmpty())
            out.reserve(text.size() + 32);
        out.append(reinterpret_cast<const QChar*>(copied), at - copied);
        out.append(by);
        copied = at + length;
    };
    while (p < end) {
        const char16_t c = p[0];
        if ((c == u'P' || c == u'p') && isAsciiWordAt(p, end, u'P', u'I')) {
            replace(p, 2, kPiText);
            p += 2;
        } else if ((c == u'L' || c == u'l') && isAsciiWordAt(p, end, u'L', u'E')) {
            replace(p, 2, kLeText);
            p += 2;
        } else if (c == u'%' || c == 0xFF05) {
            replace(p, 1, kPercentText);
            ++p;
        } else {
            ++p;
        }
    }
    if (copied == unitsOf(text))
        return text;
    out.append(reinterpret_cast<const QChar*>(copied), end - copied);
    return out;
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

CheckedValue CheckAndEvaluate(TMDParser& parser, const QString& text) {
    try {
        parser.SetExpression(normalisedForParser(text));
        (void)parser.Value();
    } catch (...) {
        return {false, 0};
    }
    try {
        return {true, static_cast<double>(parser.Value())};
    } catch (...) {
        return {true, 0};
    }
}

QString FormatResult(double value, int decimals) {
    return FormatFixed(value, decimals);
}

namespace {

SheetResult calculateGathered(TMDParser& parser, const QString& expression, int decimals) {
    const CheckedValue checked = CheckAndEvaluate(parser, expression);
    if (!checked.valid)
        return {false, QStringLiteral("0")};
    return {true, FormatResult(checked.value, decimals)};
}

} // namespace

SheetResult CalculateSheet(TMDParser& parser, const QStringList& lines, int decimals) {
    return calculateGathered(parser, GatherSheetExpression(lines), decimals);
}

SheetResult CalculateSheetText(TMDParser& parser, const QString& text, int decimals) {
    return calculateGathered(parser, GatherSheetText(text), decimals);
}

QStringList DocumentLinesOf(const QString& text) {
    QStringList lines = SplitIntoLines(text);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
