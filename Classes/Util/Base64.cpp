/*
 * Turns bytes into URL-safe base64 text and back, both ways by packing bits into a group of up to
 * 24 and cutting it up again. sextetOf is the inverse of kAlphabet, so the two must change
 * together.
 */
#include "Util/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The 6-bit value of a character of the alphabet, or -1.
int sextetOf(char c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '-')
    return 62;
  if (c == '_')
    return 63;
  return -1;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, size_t length) {
  std::string text;
  text.reserve((length + 2) / 3 * 4);
  for (size_t i = 0; i < length; i += 3) {
    size_t left = length - i;
    // Missing bytes count as zero bits: the single byte 77 gives the indices 19 and 16, hence
    // "TQ==".
    unsigned group = static_cast<unsigned>(bytes[i]) << 16;
    if (left > 1)
      group |= static_cast<unsigned>(bytes[i + 1]) << 8;
    if (left > 2)
      group |= bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::string base64_decode(const std::string& text) {
  std::string bytes;
  unsigned group = 0;
  int count = 0;
  for (char c : text) {
    int sextet = sextetOf(c);
    if (sextet < 0)
      break;
    group = (group << 6) | static_cast<unsigned>(sextet);
    if (++count == 4) {
      bytes += static_cast<char>((group >> 16) & 0xFF);
      bytes += static_cast<char>((group >> 8) & 0xFF);
      bytes += static_cast<char>(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  // Two characters hold 12 bits and three hold 18, and the surplus low bits are dropped: "TQ"
  // leaves 1232, and 1232 >> 4 is 77 again.
  if (count >= 2)
    bytes += static_cast<char>((group >> (count == 2 ? 4 : 10)) & 0xFF);
  if (count == 3)
    bytes += static_cast<char>((group >> 2) & 0xFF);
  return bytes;
}
