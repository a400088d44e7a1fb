#pragma once
// The .qhc file's lines as bytes, without any text encoding: the reader's split
// (CR LF, lone CR or lone LF; a NUL byte ends the text) and the scrambling of
// every line with qhEncode. Reading walks the bytes once; nothing is kept per
// line beyond what the caller keeps.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qhc {

// Calls `visit` with each line of the file's bytes, in order; views into `bytes`.
void ForEachDocumentLine(std::string_view bytes,
                         const std::function<void(std::string_view)>& visit);
// The same lines as a list.
std::vector<std::string_view> SplitDocumentLines(std::string_view bytes);

// Each line encoded and ended by CR LF; no lines give no bytes.
std::string EncodeDocumentLines(const std::vector<std::string>& lines, std::string_view key);

// Decodes each file line in order and calls `visit` with its bytes, or with
// nullptr for a line of odd length; one buffer serves every line. Throws
// qhEncode::EConvertError at the first pair that is not hexadecimal.
void DecodeDocumentLines(std::string_view bytes, std::string_view key,
                         const std::function<void(const std::string*)>& visit);
// The same as a list: no value for a line of odd length.
std::vector<std::optional<std::string>> DecodeDocumentLines(std::string_view bytes,
                                                            std::string_view key);

} // namespace qhc
