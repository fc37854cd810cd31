/*
 * Computes a CRC-32 and a byte count over a file and compares them with a one-line text record
 * kept beside it. File bytes pass block by block through `add`, which carries both running values,
 * while `parse` turns the record's text back into the same pair. The static readers set their
 * output argument only on success.
 */
#include "Service/DataBase/DataBaseFingerprint.h"

#include <zlib.h>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <limits>
#include <system_error>

namespace {

// zlib takes its lengths as `uInt`; larger blocks go in pieces.
constexpr std::size_t kLargestPiece = std::numeric_limits<uInt>::max();

// The record's CRC field: 8 hexadecimal digits.
constexpr std::size_t kCrcDigits = 8;

// A record is one short line; anything much longer is not one.
constexpr std::streamsize kLongestRecord = 64;

}  // namespace

void DataBaseFingerprint::add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const Bytef*>(data);
  size_ += size;
  while (size > 0) {
    const std::size_t piece = size < kLargestPiece ? size : kLargestPiece;
    // Continuing from the previous CRC makes the result independent of how the bytes are split
    // between calls.
    crc_ = static_cast<std::uint32_t>(crc32(crc_, bytes, static_cast<uInt>(piece)));
    bytes += piece;
    size -= piece;
  }
}

std::string DataBaseFingerprint::toText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%08" PRIx32 " %" PRIu64, crc_, size_);
  return text;
}

bool DataBaseFingerprint::parse(const std::string& text, DataBaseFingerprint& fingerprint) {
  const std::size_t end = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
  const char* first = text.data();
  const char* last = first + end;
  // The shortest record has 10 characters, such as "0000002a 7"; the length is tested first so
  // that the separator's index lies inside the text.
  if (end < kCrcDigits + 2 || first[kCrcDigits] != ' ')
    return false;
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
  const auto crcRead = std::from_chars(first, first + kCrcDigits, crc, 16);
  const auto sizeRead = std::from_chars(first + kCrcDigits + 1, last, size);
  // `from_chars` succeeds on a valid prefix, so the end pointers are compared too: a count of
  // "12x" reads as 12 but stops before `last`.
  if (crcRead.ec != std::errc() || crcRead.ptr != first + kCrcDigits ||
      sizeRead.ec != std::errc() || sizeRead.ptr != last)
    return false;
  fingerprint.crc_ = crc;
  fingerprint.size_ = size;
  return true;
}

std::string DataBaseFingerprint::recordPathOf(const std::string& dataBasePath) {
  return dataBasePath + ".fingerprint";
}

bool DataBaseFingerprint::ofFile(const std::string& path, DataBaseFingerprint& fingerprint) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  DataBaseFingerprint made;
  char buffer[64 * 1024];
  // The last, shorter block fails the read yet still counts: 100000 bytes arrive as 65536, then
  // 34464, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    made.add(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad())
    return false;
  fingerprint = made;
  return true;
}

bool DataBaseFingerprint::recordedFor(const std::string& dataBasePath,
                                      DataBaseFingerprint& fingerprint) {
  std::ifstream in(recordPathOf(dataBasePath), std::ios::binary);
  std::string text(static_cast<std::size_t>(kLongestRecord), '\0');
  in.read(&text[0], kLongestRecord);
  text.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad() && parse(text, fingerprint);
}

bool DataBaseFingerprint::matchesRecord(const std::string& dataBasePath) {
  DataBaseFingerprint recorded;
  DataBaseFingerprint actual;
  // The record comes first: without a readable one, the database is not read at all.
  return recordedFor(dataBasePath, recorded) && ofFile(dataBasePath, actual) && actual == recorded;
}
