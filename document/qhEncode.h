#pragma once
// The line scrambler of documents: one line of bytes becomes a line of
// hexadecimal digits in which every byte is XOR-ed with the key's scramble byte
// (the XOR of the key's character codes), and back. No state; byte strings in,
// byte strings out.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qhEncode {

// A digit pair that is not hexadecimal; the message names the pair with a "$"
// in front, as "'$4G' is not a valid integer value".
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Two upper-case hexadecimal digits per byte.
std::string TextToHex(std::string_view bytes);
// One byte per digit pair, either case; an odd count reads as if a "0" followed.
// Throws EConvertError for a pair that is not two hexadecimal digits.
std::string HexToText(std::string_view hex);

// The scramble byte of a key: the XOR of its bytes (0 for an empty key).
unsigned char ScrambleByte(std::string_view key);

// TextToHex of every byte XOR-ed with the key's scramble byte; empty for an
// empty key.
std::string EncodeText(std::string_view bytes, std::string_view key);
// The inverse of EncodeText. No result for a text of odd length (the caller
// reports it); throws EConvertError for a pair that is not hexadecimal.
std::optional<std::string> DecodeText(std::string_view hex, std::string_view key);
// DecodeText into a buffer the caller reuses from line to line: false (and
// `bytes` untouched) for a text of odd length.
bool DecodeTextInto(std::string_view hex, std::string_view key, std::string& bytes);

} // namespace qhEncode
