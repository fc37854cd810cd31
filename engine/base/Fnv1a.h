// The 64-bit FNV-1a hash of a byte string: a small, stable hash for keys and for fingerprints of
// a canonical text (the same bytes give the same value on every build and machine). Not a
// cryptographic hash. Pure function: any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace engine
