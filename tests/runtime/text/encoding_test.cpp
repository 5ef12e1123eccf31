/*
 * Compares digests with known results and sends bytes through Base64, hex and form encoding and
 * back, including malformed input.
 */
#include "runtime/text/encoding.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Encoding, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // This is the variant that multiplies before it mixes in each byte; FNV-1a gives another
    // number.
    EXPECT_EQ(Fnv1("foobar"), 0x31f0b262u);
}

TEST(Encoding, Base64AndHexRoundTripAndRefuseStrayCharacters) {
    // Lengths 0 to 3 cover no padding, two signs and one.
    for (const std::string& bytes :
         {std::string(), std::string(1, '\0'), std::string("\xFF\xFE"), std::string("foo")}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(TryFromHex(ToHex(bytes)), bytes);
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
    // Missing or excess padding and anything after it are refused.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"})
        EXPECT_EQ(TryFromBase64(text), std::nullopt) << text;
    EXPECT_EQ(TryFromHex("1g"), std::nullopt);
}

TEST(Encoding, FormsCarryAnyText) {
    const FormFields fields{{"a b", "1+1=2&я"}, {"empty", ""}};
    EXPECT_EQ(EncodeForm(fields), "a%20b=1%2B1%3D2%26%D1%8F&empty=");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    // A plus reads as a space, while broken escapes stay as they stand.
    EXPECT_EQ(UrlDecode("a+%zz%4"), "a %zz%4");
}

} // namespace
} // namespace Engine
