// The values of the resource-update step, kept in the engine's persistent key-value store
// (engine::UserDefault) outside the databases: the version text ("c_v"), the update code
// ("c_c", 1 when none was stored) and the number of unpacked files ("c_u", 0 when none), plus
// a generic pair of integer accessors. Every write makes the store write itself out; a store
// that cannot be written answers false with a log line. All static; GL thread only.
#pragma once

#include <string>

// Stores under the key: the decimal value when it is 0 or more, otherwise the "%f" form of
// number when it is above 0, otherwise the text (empty when null). The whole value text is
// kept, however long. Then writes the store out; answers false when a null key is given or
// the store was not written.
[[nodiscard]] bool writeDataFromValue(const char* key, int value, float number, const char* text);
// The text stored under the key; empty when absent or for a null key.
std::string readDataFromFile(const char* key);
// The stored text read as atoi reads it; the fallback when that is 0 or less and the fallback
// is above 0.
int readDataIntFromFile(const char* key, int fallback);

class AccessData {
 public:
  [[nodiscard]] static bool setUpadaVersion(const std::string& version);
  static std::string getUpadaVersion();
  [[nodiscard]] static bool setUpadaCode(int code);
  static int getUpadaCode();
  [[nodiscard]] static bool setUncompressCount(int count);
  static int getUncompressCount();

  // The store's own integer entries: the integer under the key, or the fallback when absent.
  [[nodiscard]] static bool setInt(const std::string& key, int value);
  static int getInt(const std::string& key, int fallback);
};
