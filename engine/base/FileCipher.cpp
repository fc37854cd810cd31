/*
 * Turns plain bytes into a signed, key-checked form and back by XOR with a stream derived from the
 * key. Both directions share one stream routine and put an empty key through the same default, so
 * they agree on check and stream.
 */
#include "engine/base/FileCipher.h"

#include "engine/base/Fnv1a.h"

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t mixed = state;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  return mixed ^ (mixed >> 31);
}

// Returns a reference to the argument or to a static string, so the caller's key must outlive the
// result.
const std::string& keyOrDefault(const std::string& key) {
  static const std::string fallback = FileCipher::kDefaultKey;
  return key.empty() ? fallback : key;
}

std::string keyCheckOf(const std::string& key) {
  const std::uint64_t hash = fnv1a64(key);
  std::string check(4, '\0');
  // Lowest byte first: a hash ending in 0x44332211 gives the bytes 11 22 33 44.
  for (std::size_t i = 0; i < 4; ++i) check[i] = static_cast<char>((hash >> (8 * i)) & 0xFF);
  return check;
}

}  // namespace

bool FileCipher::isEnciphered(const std::string& content) {
  return content.compare(0, kSignatureBytes, kSignature) == 0 && content.size() >= kHeaderBytes;
}

void FileCipher::applyKeyStream(const std::string& key, std::string& bytes, std::size_t from) {
  std::uint64_t state = fnv1a64(key);
  std::uint64_t word = 0;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    // Counted from the first payload byte, so enciphering from index 10 and deciphering a stripped
    // copy from 0 use the same stream; a new word is drawn every 8 bytes.
    const std::size_t offset = (i - from) % 8;
    if (offset == 0)
      word = splitmix64(state);
    bytes[i] =
        static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ ((word >> (8 * offset)) & 0xFF));
  }
}

std::string FileCipher::encipher(const std::string& plain, const std::string& key) {
  const std::string& used = keyOrDefault(key);
  std::string content = std::string(kSignature) + keyCheckOf(used) + plain;
  applyKeyStream(used, content, kHeaderBytes);
  return content;
}

bool FileCipher::decipher(const std::string& content, const std::string& key, std::string* plain,
                          std::string* error) {
  if (!isEnciphered(content)) {
    *error = "not enciphered";
    return false;
  }
  const std::string& used = keyOrDefault(key);
  if (content.compare(kSignatureBytes, 4, keyCheckOf(used)) != 0) {
    *error = "enciphered under another key";
    return false;
  }
  plain->assign(content, kHeaderBytes, std::string::npos);
  applyKeyStream(used, *plain, 0);
  return true;
}

}  // namespace engine
