#pragma once
// The print font's family: "宋体" where it is installed, otherwise the first
// installed stand-in whose glyphs keep the printed text readable as text.
//
// Why a choice is needed: a PDF names the characters of an embedded font by a
// glyph-to-character map, and Qt's PDF writer gives each glyph the first
// character (in code order) that the font maps to it. A font that draws 行
// with the same glyph as the Kangxi radical ⾏ (U+2F8F) therefore writes the
// radical into the PDF's text: the page looks right, but cannot be searched
// or copied. Such a font is taken only when no other stand-in is installed.
#include <QString>
#include <QStringList>

class QRawFont;

// Whether every CJK unified ideograph (U+4E00 to U+9FFF) that `font` draws has
// a glyph no earlier character of the Basic Multilingual Plane shares.
bool IdeographGlyphsAreTheirOwn(const QRawFont& font);

// The first of `families` that is installed and whose ideograph glyphs are
// their own; failing that the first installed one; failing that the first.
QString ChooseTextKeepingFamily(const QStringList& families);

// "宋体" and its stand-ins, in the order of the font stand-in table.
QStringList PrintFamilyCandidates();
