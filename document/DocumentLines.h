#pragma once
// The .qhc file's lines as bytes, without any text encoding: the reader's split
// (CR LF, lone CR or lone LF; a NUL byte ends the text) and the scrambling of
// every line with qhEncode.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qhc {

// The lines of the file's bytes; views into `bytes`.
std::vector<std::string_view> SplitDocumentLines(std::string_view bytes);

// Each line encoded and ended by CR LF; no lines give no bytes.
std::string EncodeDocumentLines(const std::vector<std::string>& lines, std::string_view key);

// Each file line decoded; no value for a line of odd length. Throws
// qhEncode::EConvertError at the first pair that is not hexadecimal.
std::vector<std::optional<std::string>> DecodeDocumentLines(std::string_view bytes,
                                                            std::string_view key);

} // namespace qhc
