/*
 * Checks Base64 encoding and decoding against fixed pairs and by round trips. Encoding pads to a
 * multiple of four characters and uses '-' and '_' in place of '+' and '/', while decoding also
 * takes unpadded text and keeps what it read before the first character it can't use.
 */
#include "Util/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string encode(const std::string& bytes) {
  // The length is passed along, so zero bytes inside the text are encoded too.
  return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(Base64Test, StandardVectorsWithPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(encode(bytes), text) << bytes;
    EXPECT_EQ(base64_decode(text), bytes) << text;
  }
}

TEST(Base64Test, UsesTheUrlSafeAlphabet) {
  // The bytes fb ff split into the six-bit values 62, 63 and 60, giving '-', '_' and '8' plus one
  // pad.
  const std::pair<std::string, const char*> cases[] = {
      {"\xfb\xff", "-_8="},
      {"\xff\xff\xff", "____"},
      {"\xfb\xef\xbe", "----"},
      {std::string(1, '\0'), "AA=="},
  };
  for (const auto& [bytes, text] : cases) {
    std::string encoded = encode(bytes);
    EXPECT_EQ(encoded, text);
    EXPECT_EQ(encoded.find_first_of("+/"), std::string::npos);
    EXPECT_EQ(base64_decode(text), bytes);
  }
}

TEST(Base64Test, DecodingStopsAtPaddingOrAForeignCharacter) {
  // A lone leftover character carries six bits and yields no byte, so "Zm9vY" gives "foo"; two
  // leftovers yield one byte and three yield two.
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9v+Zm9v", "foo"}, {"Zm9v/Zm9v", "foo"}, {"Zm8=Zm9v", "fo"}, {"Zm9vY", "foo"},
      {"Zm9vYg", "foob"},   {"Zm9vYmE", "fooba"}, {"Z", ""},          {"=Zm9v", ""},
      {"Zm 9v", "f"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decode(text), bytes) << text;
}

TEST(Base64Test, EveryByteValueSurvivesARoundTrip) {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  // 37 leaves remainder 1 when divided by 3, so successive lengths go through the cases of no
  // padding, two pads and one pad.
  for (size_t length = 0; length <= bytes.size(); length += 37) {
    std::string part = bytes.substr(0, length);
    std::string text = encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(base64_decode(text), part) << length;
  }
}

}  // namespace
