// The fingerprint of a packaged database file: the zlib CRC-32 of its bytes and their count.
//
// The build writes it beside each database it builds, as "<file>.fingerprint", once SQLite's
// whole integrity check has passed on that file. A file whose bytes give the recorded
// fingerprint holds the bytes that were checked, so installing it needs no check of its own; a
// file whose bytes differ (a damaged download, a file replaced without its record), or one
// without a readable record, is checked in full as before. The record is one line of text:
// the CRC as 8 lower-case hexadecimal digits, a space, the byte count in decimal.
//
// Neither a secret nor a signature: it tells accidental damage from the built bytes, as the
// integrity check it stands in for does. Depends on zlib and the standard library only, so the
// build tool shares it. Plain value; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class DataBaseFingerprint {
 public:
  // Adds the next bytes of the file.
  void add(const void* data, std::size_t size);

  [[nodiscard]] bool operator==(const DataBaseFingerprint& other) const {
    return crc_ == other.crc_ && size_ == other.size_;
  }
  [[nodiscard]] bool operator!=(const DataBaseFingerprint& other) const {
    return !(*this == other);
  }

  // The record's line, without its line end.
  [[nodiscard]] std::string toText() const;
  // Reads a record's line (a line end after it is allowed); false for anything else.
  [[nodiscard]] static bool parse(const std::string& text, DataBaseFingerprint& fingerprint);

  // The path of the record beside a database file.
  [[nodiscard]] static std::string recordPathOf(const std::string& dataBasePath);
  // The fingerprint of every byte of the file; false when it cannot be read whole.
  [[nodiscard]] static bool ofFile(const std::string& path, DataBaseFingerprint& fingerprint);
  // The fingerprint recorded beside the database file; false when there is no readable record.
  [[nodiscard]] static bool recordedFor(const std::string& dataBasePath,
                                        DataBaseFingerprint& fingerprint);
  // True when the file's bytes give the fingerprint recorded beside it.
  [[nodiscard]] static bool matchesRecord(const std::string& dataBasePath);

 private:
  std::uint32_t crc_ = 0;
  std::uint64_t size_ = 0;
};
