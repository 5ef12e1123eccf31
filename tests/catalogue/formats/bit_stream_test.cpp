/*
 * Pins down the bit stream as exact bytes, as a round trip and as refusals of bad input. Values
 * are packed without gaps from the lowest bit up, and only text moves on to a byte boundary, so a
 * reader must ask for the same kinds and widths in the same order.
 */
#include "catalogue/formats/bit_stream.h"

#include <gmock/gmock.h>

using namespace TansyBrook;
using namespace std::literals;

TEST(BitStream, WritesTheKnownBytes) {
    BinaryBitWriter bits;
    for (bool bit : {true, false, true})
        bits.WriteBoolean(bit);
    EXPECT_EQ(bits.Flush(), "\x05");

    BinaryBitWriter text;
    text.WriteBoolean(true);
    text.WriteString("A");
    EXPECT_EQ(text.Flush(), "\x01\x01\x41");

    BinaryBitWriter number;
    number.Write<uint16_t>(0x1234);
    EXPECT_EQ(number.Flush(), "\x34\x12");
}

// The bits 1, 0, 1 make 5, and 0x1234 shifted left by three is 0x91A0, so together they give A5 91
// 00. The text then starts on a fresh byte. Of 0xFD only the low three bits are kept, which is 5.
TEST(BitStream, PacksLowestBitFirstAndAlignsOnlyText) {
    BinaryBitWriter writer;
    for (bool bit : {true, false, true})
        writer.WriteBoolean(bit);
    writer.Write<uint16_t>(0x1234);
    writer.WriteString("A");
    writer.WriteBits(0xFD, 3);
    EXPECT_EQ(writer.Flush(), "\xA5\x91\x00\x01\x41\x05"s);
}

TEST(BitStream, ReadsBackEveryKindOfValueOffTheByteBoundary) {
    const std::string longText(300, 'x');
    BinaryBitWriter writer;
    writer.WriteBoolean(true);
    writer.Write<int64_t>(-5'000'000'000);
    writer.Write(0.1);
    writer.WriteBits(0xDEADBEEF, 32);
    writer.WriteBytes("raw");
    for (int level = 0; level < 256; ++level)
        writer.WriteColorComponent(level / 255.0f);
    writer.WriteChars("ёж");
    writer.WriteString(longText);
    writer.WriteString("a\xFF");

    BinaryBitReader reader(writer.Flush());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.Read<int64_t>(), -5'000'000'000);
    EXPECT_EQ(reader.Read<double>(), 0.1);
    EXPECT_EQ(reader.ReadBits(32), 0xDEADBEEF);
    EXPECT_EQ(reader.ReadBytes(3), "raw");
    for (int level = 0; level < 256; ++level)
        ASSERT_EQ(reader.ReadColorComponent(), level / 255.0f);
    // Counts characters, not bytes: these two take four bytes in UTF-8.
    EXPECT_EQ(reader.ReadChars(2), "ёж");
    EXPECT_EQ(reader.ReadString(), longText);
    // A byte that is not valid UTF-8 comes back as the replacement character.
    EXPECT_EQ(reader.ReadString(), "a\uFFFD");
    EXPECT_THROW(reader.ReadBoolean(), BinaryFormatError);
}

// The lengths are, in turn, absent, one byte more than the data holds, far beyond it, and spread
// over more bytes than a length may take.
TEST(BitStream, RefusesTextLengthsThatTheDataCannotHold) {
    for (std::string_view bytes : {""sv, "\x02x"sv, "\xFF\xFF\xFF\xFF\x0F"sv, "\x80\x80\x80\x80\x80\x00"sv})
        EXPECT_THROW(BinaryBitReader(bytes).ReadString(), BinaryFormatError);
}
