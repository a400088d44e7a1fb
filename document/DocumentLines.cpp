#include "DocumentLines.h"

#include "qhEncode.h"

namespace qhc {

std::vector<std::string_view> SplitDocumentLines(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string EncodeDocumentLines(const std::vector<std::string>& lines, std::string_view key) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += qhEncode::EncodeText(line, key);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::optional<std::string>> DecodeDocumentLines(std::string_view bytes,
                                                            std::string_view key) {
    std::vector<std::optional<std::string>> decoded;
    for (const std::string_view line : SplitDocumentLines(bytes))
        decoded.push_back(qhEncode::DecodeText(line, key));
    return decoded;
}

} // namespace qhc
