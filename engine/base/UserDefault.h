// The persistent key-value store: texts and integers by key, kept in the file
// "UserDefault.xml" in the writable folder. Loaded on first use; `flush` writes it back
// (every setter marks it dirty, nothing is written before `flush`). GL thread only.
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
