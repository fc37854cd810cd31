/*
 * Cuts, formats and scans plain text, and runs zlib over fixed-size output buffers for the gzip
 * pair. gzcompress deflates in a single call and sends the result through base64. ungzip drives
 * inflateAll and then judges the outcome by the zlib code together with the byte counts. Both end
 * the zlib stream before they look at the result, so no return after a successful init leaks its
 * state.
 */
#include "Util/StringUtil.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "Util/Base64.h"
#include "engine/base/Log.h"

namespace {

// zlib window bits: 31 writes a gzip wrapper, 47 reads a gzip or a zlib wrapper.
constexpr int kGzipWindowBits = 31;
constexpr int kAutoDetectWindowBits = 47;
constexpr int kMemoryLevel = 8;

// The const is cast away because zlib's next_in is a plain pointer by default; zlib only reads
// through it.
[[nodiscard]] Bytef* asBytes(const char* bytes) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
}

// Runs inflate over everything it was given; stops when the stream ends, an error occurs, or
// a call makes no progress (input or output exhausted), so it never spins.
int inflateAll(z_stream& stream) {
  int code = Z_OK;
  while (code == Z_OK && stream.avail_in > 0 && stream.avail_out > 0) {
    uInt inBefore = stream.avail_in;
    uInt outBefore = stream.avail_out;
    code = inflate(&stream, Z_NO_FLUSH);
    if (stream.avail_in == inBefore && stream.avail_out == outBefore)
      break;
  }
  // Z_OK or Z_BUF_ERROR here means that input or output ran out before the end mark. ungzip tells
  // these cases apart by its byte counts.
  return code;
}

}  // namespace

void StringUtil::splitString(const std::string& text, const std::string& separator,
                             std::vector<std::string>& pieces) {
  if (separator.empty())
    return;
  size_t start = 0;
  // After a trailing separator start equals text.size(); that last pass finds an empty piece and
  // ends the loop. For "a,,b" the second pass has end equal to start, so only "a" and "b" are
  // appended.
  while (start <= text.size()) {
    size_t found = text.find(separator, start);
    size_t end = found == std::string::npos ? text.size() : found;
    if (end > start)
      pieces.push_back(text.substr(start, end - start));
    if (found == std::string::npos)
      break;
    start = found + separator.size();
  }
}

std::string StringUtil::getSubString(int, int, long long number, char separator) {
  double divisor = number > 99999999 ? 100000000.0 : 10000.0;
  std::string text = engine::formatText("%f", static_cast<double>(number) / divisor);
  // A point at index 3 would be the last of four characters, so only three are kept then. 99999999
  // is formatted as "9999.999900" and gives "9999"; 100000000 is formatted as "1.000000" and gives
  // "1.00". The cut drops digits and does not round.
  size_t keep = text.size() > 3 && text[3] == '.' ? 3 : 4;
  text = text.substr(0, keep);
  size_t point = text.find('.');
  if (point != std::string::npos)
    text[point] = separator;
  return text;
}

std::string StringUtil::wrapString(const std::string& text, const std::string& target,
                                   const std::string& replacement) {
  if (target.empty())
    return text;
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // With target "ab" and replacement "-", the text "abc" becomes "-bc".
    if (c == target[0]) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

int StringUtil::readIntAt(const std::string& text, size_t position, size_t count) {
  // substr throws for a position beyond the end, so this is tested first. A count that runs past
  // the end is simply clipped.
  if (position >= text.size())
    return 0;
  return std::atoi(text.substr(position, count).c_str());
}

std::string StringUtil::gzcompress(const char* bytes, size_t length) {
  if (!bytes || length == 0)
    return "";
  if (length > kMaxGzipInput) {
    LOG_ERROR("gzcompress: %zu bytes are more than the %zu it takes", length, kMaxGzipInput);
    return "";
  }
  z_stream stream{};
  int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                          Z_DEFAULT_STRATEGY);
  if (code != Z_OK) {
    LOG_ERROR("deflateInit2 error:%d", code);
    return "";
  }
  // Holds 58400 bytes, four times the largest input, so even data that does not shrink fits and
  // one deflate call with Z_FINISH can reach Z_STREAM_END.
  std::string output(kMaxGzipOutput, '\0');
  stream.next_in = asBytes(bytes);
  stream.avail_in = static_cast<uInt>(length);
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  code = deflate(&stream, Z_FINISH);
  size_t produced = output.size() - stream.avail_out;
  deflateEnd(&stream);
  if (code != Z_STREAM_END) {
    LOG_ERROR("deflate error:%d", code);
    return "";
  }
  return base64_encode(reinterpret_cast<const unsigned char*>(output.data()), produced);
}

std::string StringUtil::ungzip(const char* bytes, size_t length) {
  if (!bytes || length == 0)
    return "";
  // No compressed input is mistaken for JSON: gzip starts with the byte 0x1F, and the low four
  // bits of a zlib header's first byte are 8, while '{' is 0x7B.
  if (bytes[0] == '{')
    return std::string(bytes, length);
  size_t inputLength = std::min(length, kMaxGzipInput);
  z_stream stream{};
  int code = inflateInit2(&stream, kAutoDetectWindowBits);
  if (code != Z_OK) {
    LOG_ERROR("inflateInit2 error:%d", code);
    return "";
  }
  // One byte more than the limit tells a text that fills the limit from one that overruns it.
  std::string output(kMaxGzipOutput + 1, '\0');
  stream.next_in = asBytes(bytes);
  stream.avail_in = static_cast<uInt>(inputLength);
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  code = inflateAll(stream);
  size_t produced = output.size() - stream.avail_out;
  int endCode = inflateEnd(&stream);
  if (endCode != Z_OK) {
    LOG_WARNING("inflateEnd error:%d", endCode);
    return "";
  }
  if (code != Z_STREAM_END && code != Z_OK && code != Z_BUF_ERROR) {
    LOG_WARNING("inflate error:%d", code);
    return "";
  }
  // Must come before the Z_STREAM_END test: a stream that ends properly after 58401 bytes is still
  // over the limit and has to be cut.
  if (produced > kMaxGzipOutput) {
    LOG_WARNING("ungzip: text cut short at the output limit of %zu bytes", kMaxGzipOutput);
    output.resize(kMaxGzipOutput);
    return output;
  }
  output.resize(produced);
  if (code == Z_STREAM_END)
    return output;
  // Of 20000 bytes given only 14600 were read, so a missing end mark is expected and the partial
  // text is kept. When all the input was read, the same state means the stream itself is
  // incomplete, and the text is dropped.
  if (inputLength < length) {
    LOG_WARNING("ungzip: text cut short at the input limit of %zu bytes", kMaxGzipInput);
    return output;
  }
  LOG_WARNING("inflate error:%d (the stream ends before its end mark)", code);
  return "";
}
