// The enciphered form of shipped pictures and maps: obfuscation that keeps a casual look at the
// package from reading its files, not protection. Its key is a setting (the file loader's
// `setCipherKey`, the property "encKey"), not a secret; `kDefaultKey` serves when none is set.
//
// Form: the 6 bytes "GWENC1", a 4-byte key check (the low 32 bits of the key's FNV-1a hash,
// little-endian), then the file's bytes each XORed with a key stream: splitmix64 seeded with
// the key's 64-bit FNV-1a hash, each 64-bit output giving 8 stream bytes, lowest byte first.
// Deciphering is the same XOR. Pure functions: any thread.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class FileCipher {
 public:
  static constexpr const char* kSignature = "GWENC1";
  static constexpr std::size_t kSignatureBytes = 6;
  static constexpr std::size_t kHeaderBytes = kSignatureBytes + 4;
  static constexpr const char* kDefaultKey = "grimwarden-package";

  // Whether the content starts with the signature.
  static bool isEnciphered(const std::string& content);
  // The enciphered form of the content under the key (an empty key is taken as the default).
  static std::string encipher(const std::string& plain, const std::string& key);
  // The plain content of an enciphered one; false (with the reason) when the content is not
  // enciphered or was enciphered under another key.
  [[nodiscard]] static bool decipher(const std::string& content, const std::string& key,
                                     std::string* plain, std::string* error);

 private:
  static void applyKeyStream(const std::string& key, std::string& bytes, std::size_t from);
};

}  // namespace engine
