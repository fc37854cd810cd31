// The enciphered form: it hides the content, comes back whole under its key only, and is told
// apart from plain files by its signature.
#include "engine/base/FileCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileCipher;

TEST(FileCipherTest, RoundTripsUnderItsKeyOnly) {
  const std::string plain = std::string("<map width=\"2\">\0\xff", 17) + std::string(100, 'a');
  const std::string content = FileCipher::encipher(plain, "key one");
  EXPECT_TRUE(FileCipher::isEnciphered(content));
  EXPECT_EQ(content.size(), plain.size() + FileCipher::kHeaderBytes);
  EXPECT_EQ(content.find("<map"), std::string::npos);
  EXPECT_EQ(content.find("aaaa"), std::string::npos);  // the stream does not repeat

  std::string read;
  std::string error;
  ASSERT_TRUE(FileCipher::decipher(content, "key one", &read, &error));
  EXPECT_EQ(read, plain);
  EXPECT_FALSE(FileCipher::decipher(content, "key two", &read, &error));
  EXPECT_EQ(error, "enciphered under another key");
  EXPECT_FALSE(FileCipher::decipher(plain, "key one", &read, &error));
  EXPECT_EQ(error, "not enciphered");
}

TEST(FileCipherTest, EmptyKeyIsTheDefaultAndEmptyFilesRoundTrip) {
  EXPECT_EQ(FileCipher::encipher("text", ""),
            FileCipher::encipher("text", FileCipher::kDefaultKey));
  std::string read = "left over";
  std::string error;
  ASSERT_TRUE(FileCipher::decipher(FileCipher::encipher("", "k"), "k", &read, &error));
  EXPECT_EQ(read, "");
  EXPECT_FALSE(FileCipher::isEnciphered("GWENC1"));  // a signature without its key check
  EXPECT_FALSE(FileCipher::isEnciphered("\x89PNG\r\n"));
}

}  // namespace
