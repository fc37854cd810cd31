// File access through the package and the writable folder.
//
// The package root is the folder of shipped files (the app's assets); the writable path is
// the app's private folder, where the databases and downloads live. Relative names are looked
// up in the search paths in order; a relative search path is taken from the package root, an
// absolute one as it stands. `setSearchPaths` replaces the list. Until it is called the list
// is "Resources/" alone. Reads answer empty on failure and never throw; a file that exists but
// cannot be read (a read error, no permission, too large to hold) is logged as a warning.
// GL thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();

  void setPackageRoot(const std::string& path);
  const std::string& getPackageRoot() const { return packageRoot_; }

  // The writable folder, always ending in '/'. Defaults to the user's data folder.
  void setWritablePath(const std::string& path);
  std::string getWritablePath() const;

  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The first existing file for the name, or "" when none exists.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;
  static bool isAbsolutePath(const std::string& path);

  std::string getStringFromFile(const std::string& filename) const;
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
  // Reads the whole file at a full path (no search); false with the reason in `error` (for
  // example "is a folder" or the system's message for a read error) when it cannot be read.
  [[nodiscard]] static bool readFile(const std::string& fullPath, std::string& content,
                                     std::string& error);

  // Writes to a full path, creating no folders; answers false when the write failed.
  [[nodiscard]] bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
  [[nodiscard]] bool writeDataToFile(const std::vector<unsigned char>& data,
                                     const std::string& fullPath) const;
  [[nodiscard]] bool createDirectory(const std::string& fullPath) const;
  [[nodiscard]] bool removeFile(const std::string& fullPath) const;
  [[nodiscard]] bool renameFile(const std::string& from, const std::string& to) const;

  // The loader's switches for enciphered images and maps (the form is in FileCipher.h). With
  // a kind's switch on, `getStringFromFile` and `getDataFromFile` answer the plain content of
  // an enciphered file of that kind, and a plain file as it stands; one enciphered under
  // another key answers empty with a warning. With the switch off an enciphered file is
  // answered as it stands (a warning says so; its reader then refuses it). Images are the
  // names ending in ".png", ".jpg" or ".jpeg", maps those ending in ".tmx" or ".tsx".
  void setEncryptedImageReading(bool on) { encryptedImages_ = on; }
  bool isEncryptedImageReading() const { return encryptedImages_; }
  void setEncryptedMapReading(bool on) { encryptedMaps_ = on; }
  bool isEncryptedMapReading() const { return encryptedMaps_; }
  // The key of the enciphered files: a setting, not a secret. FileCipher::kDefaultKey until
  // set; an empty key puts the default back.
  void setCipherKey(const std::string& key);
  const std::string& getCipherKey() const { return cipherKey_; }

 private:
  FileUtils();
  std::string resolveSearchPath(const std::string& entry) const;
  // The content of the file at a full path, deciphered when its kind's switch asks for it.
  std::string readContent(const std::string& fullPath) const;

  std::string packageRoot_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_;
  bool encryptedImages_ = false;
  bool encryptedMaps_ = false;
  std::string cipherKey_;
};

}  // namespace engine
