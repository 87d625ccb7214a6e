// The two pieces a backup code is sealed with: base64 both ways at every padding, its
// malformed texts refused, and CRC-32 at the standard check value.
#include "platform/Base64.h"
#include "platform/Crc32.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(Base64Crc32Test, Base64RoundTripsAtEveryPadding) {
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    std::string every;
    for (int c = 0; c < 256; ++c)
        every += static_cast<char>(c);
    EXPECT_EQ(Base64::Decode(Base64::Encode(every)), every);
}

TEST(Base64Crc32Test, MalformedBase64IsRefused) {
    for (const char* text : {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9v!", "Zm=v", "Zh==", "Zm9=", "Zm 9v"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Base64Crc32Test, Crc32GivesTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_NE(Crc32("ab"), Crc32("ba"));
}

} // namespace
} // namespace buzz
