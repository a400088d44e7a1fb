/*
 * Splits a .qhc file's bytes into lines and encodes or decodes each line with qhEncode; the
 * splitting, decoding and listing functions are all built on ForEachDocumentLine.
 */
#include "DocumentLines.h"

#include "qhEncode.h"

#include <algorithm>

namespace qhc {

void ForEachDocumentLine(std::string_view bytes,
                         const std::function<void(std::string_view)>& visit) {
    // Everything from the first NUL on is ignored; with no NUL, find gives npos and the whole
    // input is kept.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        // Traced on "a\r\nb\rc\n": lines "a", "b" and "c", and no empty line after the final LF,
        // since the loop stops once start reaches the end.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one break; a lone CR or LF is one break each, so "a\n\nb" gives "a", "",
        // "b".
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
}

std::vector<std::string_view> SplitDocumentLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    ForEachDocumentLine(bytes, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::string EncodeDocumentLines(const std::vector<std::string>& lines, std::string_view key) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += qhEncode::EncodeText(line, key);
        // Every line, the last included, gets CR LF; the split ignores a final break, so the same
        // number of lines is read back.
        bytes += "\r\n";
    }
    return bytes;
}

void DecodeDocumentLines(std::string_view bytes, std::string_view key,
                         const std::function<void(const std::string*)>& visit) {
    // One buffer is reused for each line: a visitor that keeps a line must copy it before
    // returning.
    std::string decoded;
    ForEachDocumentLine(bytes, [&](std::string_view line) {
        visit(qhEncode::DecodeTextInto(line, key, decoded) ? &decoded : nullptr);
    });
}

std::vector<std::optional<std::string>> DecodeDocumentLines(std::string_view bytes,
                                                            std::string_view key) {
    std::vector<std::optional<std::string>> decoded;
    DecodeDocumentLines(bytes, key, [&](const std::string* line) {
        decoded.push_back(line ? std::optional<std::string>(*line) : std::nullopt);
    });
    return decoded;
}

} // namespace qhc
