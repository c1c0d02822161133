/*
 * Checks the Base64 functions and the three save data encoders built on a common interface. Base64
 * is tested alone first, then used to open compressed blocks, look at their bytes, damage them and
 * wrap them again for Decode. Encode and Decode return optional values, and unusable input gives
 * an empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Common/Serialization/Encoder/Base64.h"
#include "data/Common/Serialization/Encoder/Base64SaveDataEncoder.h"
#include "data/Common/Serialization/Encoder/CompressedDataEncoder.h"
#include "data/Common/Serialization/Encoder/StubEncoder.h"

using namespace Common::Serialization::Encoder;

TEST(Base64Test, KnownVectorsBothWays) {
    // The last case needs an explicit length, since its first byte is zero. Its bits 00 ff fe
    // split into the values 0, 15, 63 and 62, which are "AP/+" and so cover both special
    // characters.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain) << encoded;
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
}

TEST(Base64Test, MalformedTextDecodesToNothing) {
    // Wrong lengths, a foreign character, and padding that is excessive, misplaced or followed by
    // more text. Line breaks, accepted above, are the exception.
    for (const char* bad : {"Zg=", "Z", "Zg==Zg==", "Zm9v!", "=Zg=", "Z===", "Zm=v", "Zm9vYg=a"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(SaveDataEncoderTest, EmptyTextHasNoEncodingButTheStubKeepsIt) {
    Base64SaveDataEncoder base64;
    CompressedDataEncoder compressed;
    StubEncoder stub;
    // The casts give both pointers one type, which the braced list needs to be deduced.
    for (ISaveDataEncoder* encoder : {static_cast<ISaveDataEncoder*>(&base64), static_cast<ISaveDataEncoder*>(&compressed)}) {
        EXPECT_FALSE(encoder->Encode(""));
        EXPECT_FALSE(encoder->Decode(""));
    }
    EXPECT_EQ(stub.Encode(""), "");
    EXPECT_EQ(stub.Decode(""), "");
    EXPECT_EQ(stub.Encode("{\"a\":1}"), "{\"a\":1}");
}

TEST(SaveDataEncoderTest, RoundTripsKeepUtf8Text) {
    std::string large;
    // Makes roughly 429,000 bytes with multi-byte characters throughout, so a split at any buffer
    // boundary can hit the middle of one.
    for (int i = 0; i < 20000; ++i) large += "Шахта " + std::to_string(i) + " ⛏; ";
    Base64SaveDataEncoder base64;
    CompressedDataEncoder compressed;
    for (const std::string& text : {std::string("Gold ☀ золото"), large}) {
        EXPECT_EQ(base64.Decode(*base64.Encode(text)), text);
        EXPECT_EQ(compressed.Decode(*compressed.Encode(text)), text);
    }
    EXPECT_EQ(*base64.Encode("Gold"), "R29sZA==");
    // A short text after a long one: the shared work buffers must not leak old bytes.
    EXPECT_EQ(compressed.Decode(*compressed.Encode("ab")), "ab");
}

TEST(SaveDataEncoderTest, CompressedBlockIsLengthThenGzip) {
    CompressedDataEncoder compressed;
    std::string text = "Gold ☀";  // 8 UTF-8 bytes
    auto block = Base64::Decode(*compressed.Encode(text));
    ASSERT_TRUE(block);
    ASSERT_GT(block->size(), 6u);
    // The length comes first, four bytes with the lowest in front: 8 is 08 00 00 00. The two bytes
    // after it, 1f 8b, open every gzip stream.
    EXPECT_EQ(std::string(block->data(), 4), std::string("\x08\x00\x00\x00", 4));
    EXPECT_EQ(static_cast<unsigned char>((*block)[4]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>((*block)[5]), 0x8b);
}

TEST(SaveDataEncoderTest, DamagedCompressedBlocksDecodeToNothing) {
    CompressedDataEncoder compressed;
    std::string good = *Base64::Decode(*compressed.Encode("A fairly long text about lifts and shafts and ore."));
    auto encode = [](std::string block) { return Base64::Encode(block); };

    std::string damaged = good;
    damaged[good.size() / 2] ^= 0x5a;
    // A gzip stream ends in an 8-byte checksum and size, so cutting 6 bytes leaves that trailer
    // incomplete.
    std::string truncated = good.substr(0, good.size() - 6);
    std::string longer = good;
    // The text has 50 bytes, so changing the lowest length byte announces 51 here and 49 below,
    // with no carry into the next byte.
    longer[0] = static_cast<char>(good[0] + 1);  // announces one byte more than the stream holds
    std::string shorter = good;
    shorter[0] = static_cast<char>(good[0] - 1);
    std::string negative = good;
    // Byte 3 is the highest of the length: 0x80 sets the sign bit of a 32-bit number, while 0x7f
    // below announces over two billion bytes. The two-byte block in the list is too short to hold
    // a length.
    negative[3] = '\x80';
    std::string huge = good;
    huge[3] = '\x7f';
    for (const std::string& block : {damaged, truncated, longer, shorter, negative, huge, std::string("\x01\x00", 2)})
        EXPECT_FALSE(compressed.Decode(encode(block)));
    EXPECT_FALSE(compressed.Decode("not base64 at all!"));
}
