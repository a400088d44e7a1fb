#pragma once
// The text of a sheet on its way to the parser, in UTF-8:
//
//   sheet text -> GatherSheetText (comments cut at the first apostrophe of each
//   line, lines joined directly) -> FinishGathering (leading sign, trim, CR/LF/
//   blank removal, "PI", "LE", "%" and "％" substituted) -> NormalisedForParser
//   (trimmed, ASCII lower case, square and curly brackets to round ones)
//
// Every step works on the bytes: the characters it looks at are ASCII or, for
// the line separators U+2028/U+2029 and the full-width percent sign, whole
// UTF-8 sequences, so the other characters pass through untouched.
#include <string>
#include <string_view>

namespace qhsheet {

// Gathers a whole text: lines end at CR LF, CR, LF, U+2028 or U+2029, each is
// cut at its first apostrophe, and the pieces are joined and finished.
std::string GatherSheetText(std::string_view text);

// The steps after joining, on the joined text (comments already cut).
std::string FinishGathering(std::string joined);

// A leading "-" gets a "0" in front; a leading "+", "*" or "/" is dropped.
std::string WithLeadingSignFixed(std::string text);

// "PI", "LE" (any letter case), "%" and the full-width "％" replaced, in this order.
std::string SubstituteConstants(std::string_view text);
// The same, keeping the text's own storage when nothing is replaced.
std::string SubstituteConstants(std::string text);

// Trimmed of codes 0..32, ASCII letters in lower case, square and curly
// brackets as round ones: the text the parser is given.
std::string NormalisedForParser(std::string_view text);
// The same in the text's own storage.
void NormaliseForParser(std::string& text);

} // namespace qhsheet
