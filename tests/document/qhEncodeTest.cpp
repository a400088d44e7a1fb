// The line scrambler against a literal pass-by-pass form, its edge cases, and
// the file's line split.
#include "qhEncode.h"
#include "DocumentLines.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using qhEncode::DecodeText;
using qhEncode::EConvertError;
using qhEncode::EncodeText;
using qhEncode::HexToText;
using qhEncode::TextToHex;

// The routines as first written: one XOR pass over the digit text per key
// byte, forward for encoding and backward for decoding.
std::string xorPass(const std::string& hex, unsigned char keyByte) {
    // Parses the digits two at a time with stoi in base 16, XORs each byte with keyByte and writes
    // it back through TextToHex; a trailing single digit is dropped because the loop needs i + 1 <
    // size.
    std::string next;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto byte = static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        next += TextToHex(std::string(1, static_cast<char>(byte ^ keyByte)));
    }
    return next;
}

std::string encodeByPasses(const std::string& bytes, const std::string& key) {
    std::string working = TextToHex(bytes);
    // An empty key yields an empty string whatever the input, the same result EncodeText("abc",
    // "") must give in EdgeCases.
    if (key.empty())
        return {};
    // Because XOR passes compose, the loop as a whole equals one XOR with the XOR of all key
    // bytes, so the order of the passes cannot change the encoded digits.
    for (const char k : key)
        working = xorPass(working, static_cast<unsigned char>(k));
    return working;
}

std::string decodeByPasses(const std::string& hex, const std::string& key) {
    std::string working = hex;
    // Runs the passes in reverse key order, as the decoder was first written; with an empty key no
    // pass runs and the digits go straight through HexToText.
    for (auto k = key.rbegin(); k != key.rend(); ++k)
        working = xorPass(working, static_cast<unsigned char>(*k));
    return HexToText(working);
}

TEST(qhEncodeTest, MatchesThePassByPassFormOnRandomLinesAndKeys) {
    // The fixed seed 7 makes all 2000 rounds repeat exactly; lines may hold any byte including
    // NUL, and keys of length 0 exercise the empty-key branch.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40), keyLength(0, 9);
    for (int round = 0; round < 2000; ++round) {
        std::string line, key;
        for (int i = length(random); i > 0; --i)
            line += static_cast<char>(byte(random));
        for (int i = keyLength(random); i > 0; --i)
            key += static_cast<char>(byte(random));
        const std::string encoded = EncodeText(line, key);
        ASSERT_EQ(encoded, encodeByPasses(line, key));
        // Decoding is checked on a lower-cased copy, so DecodeText must accept lower-case digits
        // and agree with the reference form on them.
        std::string lowered = encoded;
        for (char& c : lowered)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ASSERT_EQ(DecodeText(lowered, key), decodeByPasses(lowered, key));
        // The round trip is asserted only for a non-empty key, since an empty key encodes every
        // line to nothing.
        if (!key.empty()) {
            ASSERT_EQ(DecodeText(encoded, key), line);
        }
    }
}

TEST(qhEncodeTest, EdgeCases) {
    const std::string key = "QhSoft66"; // scramble byte 0x17
    EXPECT_EQ(qhEncode::ScrambleByte(key), 0x17);
    EXPECT_EQ(EncodeText("", key), "");
    EXPECT_EQ(DecodeText("", key), "");
    // 0x17 ^ 0x17 is 0, which must print as two digits, "00", not as one.
    EXPECT_EQ(EncodeText("\x17", key), "00") << "the scramble byte itself";
    EXPECT_EQ(EncodeText("\xD6\xD0", key), "C1C7") << "each byte of a GBK character";
    EXPECT_EQ(DecodeText("3f", key), DecodeText("3F", key));
    EXPECT_EQ(TextToHex(std::string("\x00\xff\x0a", 3)), "00FF0A");
    EXPECT_EQ(EncodeText("abc", ""), "") << "no key, no text";
    // DecodeText refuses digits of odd length with nullopt, while HexToText reads a last lone
    // digit as a high nibble: "ABC" becomes 0xAB and then 0xC0.
    EXPECT_EQ(DecodeText("ABC", key), std::nullopt) << "odd length";
    EXPECT_EQ(HexToText("ABC"), "\xAB\xC0");
}

TEST(qhEncodeTest, ANonHexadecimalPairFailsNamingThePair) {
    // In "0012 3" the pairs are "00", "12" and " 3"; the first two are valid, so the message names
    // " 3", the first pair that is not hexadecimal.
    for (const auto& [text, pair] : {std::pair{"4G", "$4G"}, {"0012 3", "$ 3"}, {"zz", "$zz"}}) {
        try {
            (void)DecodeText(text, "QhSoft66");
            ADD_FAILURE() << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(pair) + "' is not a valid integer value");
        }
    }
    // HexToText throws the same exception type on its own, without any key.
    EXPECT_THROW(HexToText("4G"), EConvertError);
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsAsTheReaderDoes) {
    const auto views = qhc::SplitDocumentLines(GetParam().bytes);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), GetParam().lines);
}

// Both CR and LF end a line and CRLF counts as one break, but LF followed by CR counts as two. A
// final break adds no empty line, and a NUL ends the whole text even in mid-line, so NulFirst has
// no lines at all.
const SplitCase kSplits[] = {
    {"Empty", "", {}},
    {"CrLf", "AB\r\nCD\r\n", {"AB", "CD"}},
    {"LoneLf", "AB\nCD\n", {"AB", "CD"}},
    {"LoneCr", "AB\rCD\r", {"AB", "CD"}},
    {"LastLineWithoutBreak", "AB\r\nCD", {"AB", "CD"}},
    {"EmptyLines", "\r\n\r\nAB\r\n", {"", "", "AB"}},
    {"LfCrIsTwoBreaks", "AB\n\rCD", {"AB", "", "CD"}},
    {"NulEndsTheText", std::string("AB\r\nC\0D\r\nEF", 11), {"AB", "C"}},
    {"NulFirst", std::string("\0AB", 3), {}},
};

INSTANTIATE_TEST_SUITE_P(Files, SplitTest, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

// "ABC" has odd length, so it decodes as nullopt rather than raising an error; lower-case "263c25"
// decodes to the same "1+2" as upper case does.
TEST(DocumentLinesTest, EncodesEveryLineWithCrLfAndDecodesOddLinesAsNothing) {
    EXPECT_EQ(qhc::EncodeDocumentLines({"1+2", "", "3"}, "QhSoft66"), "263C25\r\n\r\n24\r\n");
    EXPECT_EQ(qhc::EncodeDocumentLines({}, "QhSoft66"), "");
    const auto decoded = qhc::DecodeDocumentLines("263c25\nABC\n24", "QhSoft66");
    ASSERT_EQ(decoded.size(), 3u);
    EXPECT_EQ(decoded[0], "1+2");
    EXPECT_EQ(decoded[1], std::nullopt);
    EXPECT_EQ(decoded[2], "3");
}

// Hostile bytes through the streaming reader (the sanitizer build runs these):
// every line is visited once, odd lines come as nothing, a bad pair stops it.
struct HostileCase {
    const char* name;
    std::string bytes;
    std::size_t lines;
    std::size_t oddLines;
    bool badPair;
};

std::string times(std::string_view piece, std::size_t count) {
    std::string bytes;
    bytes.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        bytes += piece;
    return bytes;
}

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileBytesTest : public ::testing::TestWithParam<HostileCase> {};

// The callback gets a null pointer for an odd line and the decoded line otherwise; the counts are
// compared only when no EConvertError escaped.
TEST_P(HostileBytesTest, VisitsEveryLineOnceOrStopsAtTheBadPair) {
    const HostileCase& c = GetParam();
    std::size_t lines = 0, odd = 0;
    bool badPair = false;
    try {
        qhc::DecodeDocumentLines(c.bytes, "QhSoft66", [&](const std::string* line) {
            ++lines;
            odd += line ? 0 : 1;
        });
    } catch (const EConvertError&) {
        badPair = true;
    }
    EXPECT_EQ(badPair, c.badPair);
    if (!c.badPair) {
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(odd, c.oddLines);
    }
}

// NulInsideAPair leaves just "2", one odd line. HighBytes has even length, but 0xFF 0xFE is no hex
// pair, so it throws. LongLine holds 2^22 'A's, an even count, so it is one valid line.
// BadPairAfterManyLines shows that a bad pair still throws after 100000 good lines.
const HostileCase kHostile[] = {
    {"MillionEmptyLines", times("\r\n", 1000000), 1000000, 0, false},
    {"MillionLoneCarriageReturns", times("\r", 1000000), 1000000, 0, false},
    {"MillionOddLines", times("A\n", 1000000), 1000000, 1000000, false},
    {"NulInsideAPair",
     std::string("2\0"
                 "6",
                 3),
     1, 1, false},
    {"NulOnly", std::string(4096, '\0'), 0, 0, false},
    {"HighBytes", "\xff\xfe\r\n", 0, 0, true},
    {"BadPairAfterManyLines", times("26\n", 100000) + "2G\n", 0, 0, true},
    {"LongLine", std::string(1 << 22, 'A'), 1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileBytesTest, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
