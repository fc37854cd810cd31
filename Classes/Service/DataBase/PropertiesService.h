// The build and distribution switches of "property.properties", read once and answered from
// memory.
//
// The first `getInstance` reads the file through the engine's file search paths (so a copy in
// the writable folder's "Resources" is found before the packaged one) and keeps every key and
// value exactly as the file writes them. The file format:
//   - a line ends at CR or LF (CR LF, LF and CR all work); empty lines are skipped;
//   - "#" ends the line wherever it stands, inside a value too;
//   - the first "=" splits key and value; later ones belong to the value;
//   - nothing is trimmed: blanks around "=" are part of the key or the value;
//   - a line without "=" is a key with an empty value;
//   - the first line with a key wins;
//   - a zero byte ends the text.
// The file holds at most `kMaxFileBytes` bytes. From a longer file only the lines that end
// within that many bytes are read (the line the limit cuts is dropped, so no value is ever
// read shortened) and one log line reports the size.
//
// A key the file lacks answers 0 or the empty text; it is logged once per key. The singleton
// lives until the process ends and is never changed after the read. GL thread only.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

class PropertiesService {
 public:
  using Properties = std::map<std::string, std::string>;

  static constexpr const char* kFileName = "property.properties";
  static constexpr std::size_t kMaxFileBytes = 10239;

  [[nodiscard]] static PropertiesService* getInstance();

  // The value converted as a C decimal conversion does (leading blanks, an optional sign,
  // digits up to the first non-digit; no digits gives 0), held to the range of int.
  int getIntDataForKey(const char* key) const;
  // A copy of the value.
  std::string getDataForKey(const char* key) const;

  const Properties& getProperties() const { return properties_; }

  // Parses the text of a properties file by the rules above.
  static Properties parse(const std::string& text);
  // C decimal conversion held to the range of int.
  static int toInt(const std::string& value);

 private:
  PropertiesService();
  [[nodiscard]] const std::string* find(const char* key) const;

  Properties properties_;
  mutable std::set<std::string> reportedMissing_;
};
