/*
 * Turns byte strings into upper-case hexadecimal text and back, optionally XOR-ing every byte with
 * a scramble byte taken from a key. Encoding writes two digits per byte through appendHex, and
 * every decoder reads digit pairs through unhexInto and pairValue. A non-hex pair throws
 * EConvertError partway through the loop, after the output buffer was cleared and partly filled.
 */
#include "qhEncode.h"

namespace qhEncode {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Accepts both digit cases; -1 marks any other character so that pairValue can throw.
int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void appendHex(std::string& out, unsigned char byte) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

unsigned char pairValue(char high, char low) {
    const int h = digitValue(high);
    const int l = digitValue(low);
    if (h < 0 || l < 0)
        throw EConvertError("'$" + std::string{high, low} + "' is not a valid integer value");
    return static_cast<unsigned char>(h * 16 + l);
}

// Reads an even-length hexadecimal text into `bytes`, XOR-ing every byte with `mask`.
void unhexInto(std::string_view hex, unsigned char mask, std::string& bytes) {
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    // Stops before a lone trailing digit; callers only pass even lengths, because HexToText pads
    // odd ones and DecodeTextInto refuses them.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(pairValue(hex[i], hex[i + 1]) ^ mask);
}

std::string unhex(std::string_view hex, unsigned char mask) {
    std::string bytes;
    unhexInto(hex, mask, bytes);
    return bytes;
}

} // namespace

std::string TextToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendHex(hex, static_cast<unsigned char>(c));
    return hex;
}

std::string HexToText(std::string_view hex) {
    if (hex.size() % 2 == 0)
        return unhex(hex, 0);
    // Pads on the right: "ABC" reads as "ABC0", giving bytes 0xAB and 0xC0.
    return unhex(std::string(hex) + '0', 0);
}

// For key "AB", 0x41 ^ 0x42 gives 0x03.
unsigned char ScrambleByte(std::string_view key) {
    unsigned char scramble = 0;
    for (const char c : key)
        scramble ^= static_cast<unsigned char>(c);
    return scramble;
}

std::string EncodeText(std::string_view bytes, std::string_view key) {
    if (key.empty())
        return {};
    const unsigned char scramble = ScrambleByte(key);
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendHex(hex, static_cast<unsigned char>(c) ^ scramble);
    return hex;
}

std::optional<std::string> DecodeText(std::string_view hex, std::string_view key) {
    std::string bytes;
    if (!DecodeTextInto(hex, key, bytes))
        return std::nullopt;
    return bytes;
}

bool DecodeTextInto(std::string_view hex, std::string_view key, std::string& bytes) {
    if (hex.size() % 2 != 0)
        return false;
    // XOR with the same scramble byte undoes EncodeText; an empty key gives 0, so the text is read
    // as plain hex.
    unhexInto(hex, ScrambleByte(key), bytes);
    return true;
}

} // namespace qhEncode
