/*
 * Chooses the print font family by testing installed candidates for ideograph glyphs that earlier
 * characters share. IdeographGlyphsAreTheirOwn collects the glyphs of every code from U+0020 up to
 * just below U+4E00, then fails on the first unified ideograph mapped to one of them.
 * ChooseTextKeepingFamily runs that test over the list PrintFamilyCandidates builds.
 */
#include "PrintFont.h"

#include "FontStandIns.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <unordered_set>

namespace {

constexpr char32_t kFirstUnified = 0x4E00;
constexpr char32_t kLastUnified = 0x9FFF;
constexpr char32_t kSurrogatesBegin = 0xD800;
constexpr char32_t kSurrogatesEnd = 0xE000;

quint32 GlyphOf(const QRawFont& font, char32_t code) {
    const QChar character(static_cast<char16_t>(code));
    // Glyph 0 is the font's missing-glyph index, so an unmapped character yields 0, which both
    // loops skip.
    quint32 glyph = 0;
    int glyphCount = 1;
    font.glyphIndexesForChars(&character, 1, &glyph, &glyphCount);
    return glyph;
}

// A font is "installed" when the font database lists it by that name.
bool IsInstalled(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

bool IdeographGlyphsAreTheirOwn(const QRawFont& font) {
    std::unordered_set<quint32> earlier;
    for (char32_t code = 0x20; code < kFirstUnified; ++code)
        if (const quint32 glyph = GlyphOf(font, code))
            earlier.insert(glyph);
    for (char32_t code = kFirstUnified; code <= kLastUnified; ++code) {
        // Both ranges lie below the surrogates, so each code fits in the single QChar that GlyphOf
        // builds.
        static_assert(kLastUnified < kSurrogatesBegin || kFirstUnified >= kSurrogatesEnd);
        const quint32 glyph = GlyphOf(font, code);
        if (glyph != 0 && earlier.contains(glyph))
            return false;
    }
    return true;
}

QString ChooseTextKeepingFamily(const QStringList& families) {
    QString firstInstalled;
    for (const QString& family : families) {
        if (!IsInstalled(family))
            continue;
        if (firstInstalled.isEmpty())
            firstInstalled = family;
        if (IdeographGlyphsAreTheirOwn(QRawFont::fromFont(QFont(family))))
            return family;
    }
    if (!firstInstalled.isEmpty())
        return firstInstalled;
    // When no candidate is installed, the first is named anyway; an empty list gives an empty
    // string.
    return families.value(0);
}

QStringList PrintFamilyCandidates() {
    QStringList families{QStringLiteral("宋体")};
    if (const FontStandIn* row = FindFontStandIn("宋体"))
        for (const char* standIn : row->standIns)
            families << QString::fromUtf8(standIn);
    return families;
}
