#include "SheetText.h"

#include <cstdint>
#include <cstring>

namespace qhsheet {

namespace {

constexpr std::string_view kPiText = "3.14159265358979324";
constexpr std::string_view kLeText = "2.71828182845904523";
constexpr std::string_view kPercentText = "/100";
// U+2028 and U+2029 (line and paragraph separator), U+FF05 (full-width percent).
constexpr unsigned char kLineSeparatorLead = 0xE2;
constexpr std::string_view kFullWidthPercent = "\xEF\xBC\x85";

bool isControlOrBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The length of the line break at `at`, 0 when there is none.
std::size_t lineBreakAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == '\n' || c == '\r')
        return 1;
    if (static_cast<unsigned char>(c) == kLineSeparatorLead && at + 2 < text.size() &&
        static_cast<unsigned char>(text[at + 1]) == 0x80 &&
        (static_cast<unsigned char>(text[at + 2]) == 0xA8 ||
         static_cast<unsigned char>(text[at + 2]) == 0xA9))
        return 3;
    return 0;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

bool isAsciiWordAt(std::string_view text, std::size_t at, char first, char second) {
    return text.size() - at >= 2 && asciiUpper(text[at]) == first &&
           asciiUpper(text[at + 1]) == second;
}

char normalisedForParser(char c) {
    if (c >= 'A' && c <= 'Z')
        return char(c + 32);
    if (c == '[' || c == '{')
        return '(';
    if (c == ']' || c == '}')
        return ')';
    return c;
}

// The first byte of everything SubstituteConstants replaces.
bool mayNeedSubstitution(char c) {
    return c == 'P' || c == 'p' || c == 'L' || c == 'l' || c == '%' ||
           static_cast<unsigned char>(c) == 0xEF;
}

// Eight bytes at a time: each test below is true when some byte of the word is
// of its kind (a borrow only crosses from a byte that is itself of the kind).
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t loadWord(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Some byte below `bound` (at most 128) or from 128 up.
bool hasByteBelowOrHigh(std::uint64_t word, unsigned char bound) {
    return ((word - kEachByte * bound) | word) & kHighBits;
}

// Some byte equal to `value`, for a word without high bits.
bool hasByte(std::uint64_t word, unsigned char value) {
    const std::uint64_t x = word ^ (kEachByte * value);
    return (x - kEachByte) & ~x & kHighBits;
}

// Whether the gathering loop must look at some byte of the word: a control
// code, a blank, the apostrophe or anything beyond ASCII.
bool gatheringLooksAt(std::uint64_t word) {
    return hasByteBelowOrHigh(word, '\'' + 1);
}

// Whether the finishing loop must look at some byte of the word: a blank or a
// control code, or a byte SubstituteConstants looks at.
bool finishingLooksAt(std::uint64_t word) {
    if (hasByteBelowOrHigh(word, ' ' + 1))
        return true;
    const std::uint64_t lower = word | (kEachByte * 0x20); // ASCII letters in lower case
    return hasByte(word, '%') || hasByte(lower, 'p') || hasByte(lower, 'l');
}

// Copies whole eight-byte words from `in` at `i` to `out` at `kept` while
// `looksAt` finds no byte in them that needs a look, up to `end`. The word is
// loaded before it is stored, so `out` may be `in` with `kept` not beyond `i`.
template <class LooksAt>
inline void copyPlainWords(const char* in, std::size_t& i, std::size_t end, char* out,
                           std::size_t& kept, LooksAt looksAt) {
    while (end - i >= 8) {
        const std::uint64_t word = loadWord(in + i);
        if (looksAt(word))
            return;
        std::memcpy(out + kept, &word, sizeof word);
        kept += 8;
        i += 8;
    }
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isControlOrBlank(text[first]))
        ++first;
    while (last > first && isControlOrBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace

std::string GatherSheetText(std::string_view text) {
    std::string joined(text.size(), '\0');
    char* const out = joined.data();
    std::size_t kept = 0;
    bool comment = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // Outside comments, runs of digits and operators eight bytes at a time.
        if (!comment)
            copyPlainWords(text.data(), i, n, out, kept, gatheringLooksAt);
        if (i == n)
            break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only line feed, carriage return, the apostrophe and the lead byte of
        // U+2028/U+2029 need a look; digits and operators go straight through.
        if (c > '\'' && c != kLineSeparatorLead) {
            if (!comment)
                out[kept++] = char(c);
            ++i;
            continue;
        }
        if (const std::size_t length = lineBreakAt(text, i)) {
            comment = false;
            i += length;
            continue;
        }
        if (c == '\'')
            comment = true;
        else if (!comment)
            out[kept++] = char(c);
        ++i;
    }
    joined.resize(kept);
    return FinishGathering(std::move(joined));
}

std::string FinishGathering(std::string joined) {
    std::string e = WithLeadingSignFixed(std::move(joined));
    // Trim, then drop the line breaks and blanks left inside, in place.
    const std::string_view inner = trimmed(e);
    const std::size_t first = std::size_t(inner.data() - e.data());
    const std::size_t last = first + inner.size();
    char* const out = e.data();
    std::size_t kept = 0;
    bool substitute = false;
    for (std::size_t i = first; i < last; ++i) {
        // Eight bytes at a time while none is to be dropped or substituted.
        copyPlainWords(out, i, last, out, kept, finishingLooksAt);
        if (i == last)
            break;
        const char c = out[i];
        out[kept] = c;
        kept += (c != '\r' && c != '\n' && c != ' ');
        substitute |= mayNeedSubstitution(c);
    }
    e.resize(kept);
    // The same scan told whether anything is to be replaced.
    if (!substitute)
        return e;
    return SubstituteConstants(std::string_view(e));
}

std::string WithLeadingSignFixed(std::string text) {
    if (!text.empty()) {
        const char first = text.front();
        if (first == '-')
            text.insert(text.begin(), '0');
        else if (first == '+' || first == '*' || first == '/')
            text.erase(0, 1);
    }
    return text;
}

// One scan: "PI" and "LE" share no letter and the replacements hold none, so
// replacing the words one after the other, and then the percent signs, gives
// the same text.
std::string SubstituteConstants(std::string text) {
    for (const char c : text)
        if (mayNeedSubstitution(c))
            return SubstituteConstants(std::string_view(text));
    return text;
}

std::string SubstituteConstants(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        if (out.empty())
            out.reserve(text.size() + 32);
        out.append(text, copied, at - copied);
        out.append(by);
        copied = at + length;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if ((c == 'P' || c == 'p') && isAsciiWordAt(text, i, 'P', 'I')) {
            replace(i, 2, kPiText);
            i += 2;
        } else if ((c == 'L' || c == 'l') && isAsciiWordAt(text, i, 'L', 'E')) {
            replace(i, 2, kLeText);
            i += 2;
        } else if (c == '%') {
            replace(i, 1, kPercentText);
            ++i;
        } else if (static_cast<unsigned char>(c) == 0xEF &&
                   text.substr(i, kFullWidthPercent.size()) == kFullWidthPercent) {
            replace(i, kFullWidthPercent.size(), kPercentText);
            i += kFullWidthPercent.size();
        } else {
            ++i;
        }
    }
    if (copied == 0)
        return std::string(text);
    out.append(text, copied, std::string_view::npos);
    return out;
}

std::string NormalisedForParser(std::string_view text) {
    const std::string_view inner = trimmed(text);
    std::string out(inner.size(), '\0');
    for (std::size_t i = 0; i < inner.size(); ++i)
        out[i] = normalisedForParser(inner[i]);
    return out;
}

void NormaliseForParser(std::string& text) {
    const std::string_view inner = trimmed(text);
    const std::size_t first = std::size_t(inner.data() - text.data());
    const std::size_t size = inner.size();
    char* const out = text.data();
    for (std::size_t i = 0; i < size; ++i)
        out[i] = normalisedForParser(out[first + i]);
    text.resize(size);
}

} // namespace qhsheet
