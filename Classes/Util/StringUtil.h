// Text helpers used all over the game: splitting the lists that the host app and the
// configuration tables deliver, a compact text of large numbers, one-character replacement,
// reading a number from a fixed place of a text, and the gzip pair for compact message texts.
// All static and stateless; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class StringUtil {
 public:
  // The most bytes `gzcompress` and `ungzip` take in, and the most `ungzip` gives out.
  static constexpr size_t kMaxGzipInput = 14600;
  static constexpr size_t kMaxGzipOutput = 58400;

  // Appends every non-empty piece of the text between occurrences of the separator (matched
  // exactly) to the list, which is not cleared first. An empty separator appends nothing.
  static void splitString(const std::string& text, const std::string& separator,
                          std::vector<std::string>& pieces);

  // A compact text of a large number: the number in units of 10000 (of 100000000 above
  // 99999999) with at most four characters ("12,3" for 123456 with ','), the decimal point
  // written as the separator and left out when it would be the last character ("123" for
  // 1234567). The two leading numbers are not used; callers pass them by convention.
  static std::string getSubString(int, int, long long number, char separator);

  // The text with every character equal to the target replaced by the replacement; an empty
  // target leaves the text as it is. Only the target's first character is matched.
  static std::string wrapString(const std::string& text, const std::string& target,
                                const std::string& replacement);

  // The characters of the text from `position`, at most `count` of them, read as atoi reads
  // (leading blanks and a sign allowed, reading stops at the first non-digit); 0 when the text
  // does not reach the position.
  static int readIntAt(const std::string& text, size_t position, size_t count);

  // gzip compression of the bytes (at most kMaxGzipInput), answered as URL-safe base64 text.
  // Empty input, longer input or a compression error answers "" (the last two logged).
  static std::string gzcompress(const char* bytes, size_t length);

  // Inflates gzip or zlib bytes (the header decides) into text. Input starting with '{' is
  // plain JSON and is answered unchanged. Only the first kMaxGzipInput bytes are read and at
  // most kMaxGzipOutput bytes written: a text cut short by either limit is answered as far as
  // it goes, with a log line. A broken or truncated stream answers "" with a log line. Does
  // not decode base64: `gzcompress` and `ungzip` are not inverses.
  static std::string ungzip(const char* bytes, size_t length);
};
