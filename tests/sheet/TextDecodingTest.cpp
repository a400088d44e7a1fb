// The console's decoding without Qt gives the text Qt's decoders give.
#include "TextDecoding.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes are held as a std::string with its own length, so the EmbeddedNul case keeps the byte
// after its NUL.
struct BytesCase {
    const char* name;
    std::string bytes;
};

std::string caseName(const testing::TestParamInfo<BytesCase>& info) {
    return info.param.name;
}

// How the console read its input with Qt: UTF-8, or GB18030 when the bytes
// are not valid UTF-8.
std::string qtReading(const std::string& bytes) {
    // The decoder is stateless, so a sequence cut short at the end of the input is not held back
    // for a later call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes));
    // Any invalid byte discards the whole UTF-8 reading, and the input is decoded again from its
    // first byte as GB18030.
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless);
        text = gb18030(QByteArrayView(bytes));
    }
    // toStdString yields UTF-8, the same form DecodeToUtf8 returns, so the two can be compared
    // byte for byte.
    return text.toStdString();
}

class DecodeToUtf8Test : public testing::TestWithParam<BytesCase> {};

// The two results must match exactly, including byte order marks, NUL bytes and whatever Qt puts
// in place of bytes it cannot decode.
TEST_P(DecodeToUtf8Test, ReadsAsQtReads) {
    EXPECT_EQ(qhsheet::DecodeToUtf8(GetParam().bytes), qtReading(GetParam().bytes));
}

// The cases before the comment are valid UTF-8; the overlong, surrogate, beyond-Unicode and
// cut-short ones after it are not, so like the GB18030 texts they take the fallback.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DecodeToUtf8Test,
    testing::Values(
        BytesCase{"Empty", ""}, BytesCase{"Ascii", "1+2*3\n"},
        BytesCase{"EmbeddedNul", std::string("1\0+2", 4)},
        BytesCase{"ChineseUtf8", "12*3 ' \xE4\xB8\x80\xE6\x89\x93\n+4"},
        BytesCase{"ByteOrderMark", "\xEF\xBB\xBF"
                                   "1+2"},
        BytesCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF"},
        BytesCase{"ByteOrderMarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBF"
                                        "1"},
        BytesCase{"FourByteUtf8", "\xF0\x9F\x98\x80+1"},
        BytesCase{"LineSeparators", "1\xE2\x80\xA8+2\xE2\x80\xA9+3"},
        BytesCase{"NoncharacterUtf8", "\xEF\xBF\xBE\xEF\xBF\xBF"},
        BytesCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF"},
        // Not UTF-8: read as GB18030.
        BytesCase{"ChineseGbk", "12*3 ' \xD2\xBB\xB4\xF2\r\n+4"},
        BytesCase{"FourByteGb18030", "\x81\x30\x81\x30\x95\x32\x82\x36"},
        BytesCase{"FullWidthPercentGbk", "50\xA3\xA5"}, BytesCase{"OverlongUtf8", "\xC0\x80"},
        BytesCase{"EncodedSurrogate", "\xED\xA0\x80"},
        BytesCase{"BeyondUnicode", "\xF4\x90\x80\x80"}, BytesCase{"CutShortAtTheEnd", "1+\xE4\xB8"},
        BytesCase{"LatinOne", "caf\xE9 1+1"}, BytesCase{"EuroSignOfCodePage936", "\x80"},
        BytesCase{"ByteFF", "1\xFF"
                            "2"},
        BytesCase{"LoneLeadByteAtTheEnd", "1+\x81"},
        BytesCase{"FourByteCharacterCutShort", "1+\x81\x30\x81"},
        BytesCase{"InvalidSecondByte", "\x81\x7F"
                                       "1"},
        BytesCase{"LeadByteBeforeAscii", "\x81\x20"
                                         "1"}),
    caseName);

// A complete sequence after a thousand ASCII bytes is accepted, and the same sequence cut after
// two bytes is refused.
TEST(IsValidUtf8Test, LongAsciiRunsAndASequenceAfterThem) {
    const std::string ascii(1000, '1');
    EXPECT_TRUE(qhsheet::IsValidUtf8(ascii + "\xE4\xB8\x80"));
    EXPECT_FALSE(qhsheet::IsValidUtf8(ascii + "\xE4\xB8"));
}

} // namespace
