// Reads the input as a .qhc file's bytes and decodes every line with the
// document key, then checks that encoding the decoded lines gives the same
// digits back; only the scrambler's conversion error may come out.
#include "DocumentLines.h"
#include "qhEncode.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view key = "QhSoft66";
    try {
        const auto lines = qhc::DecodeDocumentLines(bytes, key);
        const auto fileLines = qhc::SplitDocumentLines(bytes);
        if (lines.size() != fileLines.size())
            std::abort();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i])
                continue;
            const std::string again = qhEncode::EncodeText(*lines[i], key);
            if (again.size() != fileLines[i].size())
                std::abort();
            for (std::size_t j = 0; j < again.size(); ++j)
                if (again[j] != std::toupper(static_cast<unsigned char>(fileLines[i][j])))
                    std::abort();
        }
    } catch (const qhEncode::EConvertError&) {
    }
    return 0;
}
