// Base64 with the URL-safe alphabet ('-' and '_' for 62 and 63), padded with '=' to a
// multiple of four characters. Decoding stops at the first '=' or the first character
// outside the alphabet; a final group of two or three characters gives one or two bytes, a
// lone final character gives nothing. Stateless; any thread.
#pragma once

#include <cstddef>
#include <string>

std::string base64_encode(const unsigned char* bytes, size_t length);
std::string base64_decode(const std::string& text);
