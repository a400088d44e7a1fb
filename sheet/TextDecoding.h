#pragma once
// Text read from files and standard input: UTF-8, or, when the bytes are not
// valid UTF-8, GB18030 (the code page of the lite edition's history files and
// of texts written on a Chinese Windows system). The result is UTF-8 with the
// characters Qt's decoders give for the same bytes (a byte order mark at the
// start is dropped, a GB18030 byte that starts no character becomes U+FFFD, a
// GB18030 character cut short at the end is left out),
// so the console's sheet path needs no Qt.
#include <string>
#include <string_view>

namespace qhsheet {

// True when `bytes` are well-formed UTF-8: no overlong form, no surrogate, no
// code point beyond U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view bytes);

// The bytes as UTF-8 text: themselves when valid UTF-8 (without a leading byte
// order mark), else their GB18030 reading.
std::string DecodeToUtf8(std::string_view bytes);

// The bytes as UTF-8 text without copying them when they are valid UTF-8 (a
// view of them without a leading byte order mark); else their GB18030 reading
// in `storage`, which the view then shows.
std::string_view DecodedView(std::string_view bytes, std::string& storage);

// The GB18030 reading of `bytes`, in UTF-8.
std::string Gb18030ToUtf8(std::string_view bytes);

} // namespace qhsheet
