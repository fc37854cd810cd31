#include "engine/base/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/')
    path.push_back('/');
  return path;
}

std::string defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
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

template <typename Container>
Container readWhole(const std::string& fullPath) {
  Container content;
  if (fullPath.empty())
    return content;
  std::ifstream in(fullPath, std::ios::binary);
  if (!in)
    return content;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return content;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();
  return instance;
}

FileUtils::FileUtils() : packageRoot_("./"), searchPaths_{"Resources/"} {}

void FileUtils::setPackageRoot(const std::string& path) {
  packageRoot_ = withTrailingSlash(path);
}

void FileUtils::setWritablePath(const std::string& path) {
  writablePath_ = withTrailingSlash(path);
}

std::string FileUtils::getWritablePath() const {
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
  return readWhole<std::string>(fullPathForFilename(filename));
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  return readWhole<std::vector<unsigned char>>(fullPathForFilename(filename));
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
  std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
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
  return fs::is_directory(fullPath, error);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
  std::error_code error;
  return fs::remove(fullPath, error) && !error;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

}  // namespace engine
