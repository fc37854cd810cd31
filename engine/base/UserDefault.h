// The persistent key-value store: texts and integers by key, kept in the file
// "UserDefault.xml" in the writable folder. Loaded on first use; nothing is written before
// `flush`, which writes a whole new file beside the old one and then puts it in its place, so
// that a write cut short never leaves a half file behind. A file that cannot be read as the
// store (logged) gives an empty store. An integer is read from its text as a C decimal
// conversion does, held to the range of int. GL thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
 public:
  static UserDefault* getInstance();

  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  void setStringForKey(const std::string& key, const std::string& value);
  void setIntegerForKey(const std::string& key, int value);
  // Writes the store to its file; answers false when the file could not be written.
  bool flush();
  // The file's full path (in the writable folder at the time of the first use).
  const std::string& getFilePath();

 private:
  UserDefault() = default;
  void loadOnce();

  bool loaded_ = false;
  std::string filePath_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
