/*
 * Finds files by name, reads them whole and writes, renames or removes them by full path. A named
 * read first resolves to a full path, then loads the raw bytes, and only then considers
 * deciphering, which depends on the file's extension, its signature and the switch for its kind.
 * An empty full path stands for a failed lookup and flows through as empty content. File system
 * calls take an error code so that their failures come back as results instead of exceptions.
 */
#include "engine/base/FileUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "engine/base/FileCipher.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
  // An empty path stays empty: a slash would turn it into the file system root. As a search path
  // it therefore means the package root itself.
  if (!path.empty() && path.back() != '/')
    path.push_back('/');
  return path;
}

std::string defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (dataHome && *dataHome)
    return withTrailingSlash(dataHome) + "grimwarden/";
  const char* home = std::getenv("HOME");
  if (home && *home)
    return withTrailingSlash(home) + ".local/share/grimwarden/";
  return "./grimwarden-data/";
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The file's content, or empty with a warning when it exists but cannot be read.
std::string readOrWarn(const std::string& fullPath) {
  std::string content;
  std::string error;
  // An empty path means the lookup found nothing, which is answered without a warning; only a file
  // that was found but failed to read is logged.
  if (!fullPath.empty() && !FileUtils::readFile(fullPath, content, error)) {
    LOG_WARNING("cannot read %s: %s", fullPath.c_str(), error.c_str());
    content.clear();
  }
  return content;
}

// Appends the rest of an open file; false with the reason when a read fails.
bool appendAll(std::FILE* file, std::string& content, std::string& error) {
  char buffer[64 * 1024];
  for (;;) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
    content.append(buffer, read);
    // A short read means end of file or an error, told apart after the loop. A file of exactly
    // 65536 bytes takes a second read that returns 0.
    if (read < sizeof buffer)
      break;
  }
  if (std::ferror(file)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

bool endsWith(const std::string& name, const char* suffix) {
  const std::size_t length = std::strlen(suffix);
  if (name.size() < length)
    return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char letter = name[name.size() - length + i];
    // Only the name is lowered, so the suffix must be given in lower case: "A.PNG" matches ".png".
    // The cast matters because tolower is undefined for negative char values other than EOF.
    if (std::tolower(static_cast<unsigned char>(letter)) != suffix[i])
      return false;
  }
  return true;
}

bool isImageName(const std::string& name) {
  return endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg");
}

bool isMapName(const std::string& name) {
  return endsWith(name, ".tmx") || endsWith(name, ".tsx");
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();
  return instance;
}

FileUtils::FileUtils()
    : packageRoot_("./"), searchPaths_{"Resources/"}, cipherKey_(FileCipher::kDefaultKey) {}

void FileUtils::setCipherKey(const std::string& key) {
  cipherKey_ = key.empty() ? FileCipher::kDefaultKey : key;
}

std::string FileUtils::readContent(const std::string& fullPath) const {
  std::string content = readOrWarn(fullPath);
  const bool image = isImageName(fullPath);
  const bool map = isMapName(fullPath);
  // Other file types are returned untouched even if they begin with the signature, and plain
  // images and maps pass whatever the switches say.
  if ((!image && !map) || !FileCipher::isEnciphered(content))
    return content;
  if (!(image ? encryptedImages_ : encryptedMaps_)) {
    LOG_WARNING("%s is enciphered but the reading of enciphered %s is off", fullPath.c_str(),
                image ? "images" : "maps");
    return content;
  }
  std::string plain;
  std::string error;
  if (!FileCipher::decipher(content, cipherKey_, &plain, &error)) {
    LOG_WARNING("cannot decipher %s: %s", fullPath.c_str(), error.c_str());
    return "";
  }
  return plain;
}

void FileUtils::setPackageRoot(const std::string& path) {
  packageRoot_ = withTrailingSlash(path);
}

void FileUtils::setWritablePath(const std::string& path) {
  writablePath_ = withTrailingSlash(path);
}

std::string FileUtils::getWritablePath() const {
  // The default is worked out from the environment on each call while no path is set, so setting
  // an empty path brings it back. The folder is created here because the write methods make none;
  // a failure to create it is not reported and shows up in the later write.
  std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
  std::error_code error;
  fs::create_directories(path, error);
  return path;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) searchPaths_.push_back(withTrailingSlash(path));
}

bool FileUtils::isAbsolutePath(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

std::string FileUtils::resolveSearchPath(const std::string& entry) const {
  return isAbsolutePath(entry) ? entry : packageRoot_ + entry;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty())
    return "";
  if (isAbsolutePath(filename))
    return isRegularFile(filename) ? filename : "";
  // Order decides between duplicates: with "a/" before "b/" and x.png in both, the one in "a/" is
  // returned.
  for (const std::string& entry : searchPaths_) {
    std::string candidate = resolveSearchPath(entry) + filename;
    if (isRegularFile(candidate))
      return candidate;
  }
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  return readContent(fullPathForFilename(filename));
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  const std::string content = readContent(fullPathForFilename(filename));
  return std::vector<unsigned char>(content.begin(), content.end());
}

bool FileUtils::readFile(const std::string& fullPath, std::string& content, std::string& error) {
  content.clear();
  std::error_code status;
  // Checked before opening, since on Linux a folder can be opened for reading and would fail only
  // at the first read, with a less direct message.
  if (fs::is_directory(fullPath, status)) {
    error = "is a folder";
    return false;
  }
  std::FILE* file = std::fopen(fullPath.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  bool read = false;
  // Growing the string may run out of memory; catching that here lets the file be closed below,
  // with the result still false.
  try {
    read = appendAll(file, content, error);
  } catch (const std::bad_alloc&) {
    error = "too large to hold in memory";
  }
  std::fclose(file);
  // Drops whatever was read before the failure, so a caller cannot take a partial file for a whole
  // one.
  if (!read)
    content.clear();
  return read;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
  // Opening truncates, so the old content is gone even if the write then fails.
  std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushing before the state is tested brings out errors, such as a full disk, that buffering
  // would otherwise hide until the stream closes.
  out.flush();
  return static_cast<bool>(out);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data,
                                const std::string& fullPath) const {
  return writeStringToFile(std::string(data.begin(), data.end()), fullPath);
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
  std::error_code error;
  fs::create_directories(fullPath, error);
  // Asks whether the folder is there now, because create_directories also returns false when it
  // already existed.
  return fs::is_directory(fullPath, error);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
  std::error_code error;
  // False for a path that does not exist, as well as for a failed removal.
  return fs::remove(fullPath, error) && !error;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

}  // namespace engine
