#include "Service/DataBase/DataBaseFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "Service/DataBase/DataBaseCheck.h"
#include "Service/DataBase/DataBaseFingerprint.h"
#include "Service/DataBase/FlushTogether.h"
#include "Service/DataBase/WriteAheadLog.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// The bytes of a database header that SQLite rewrites when it switches a file's journal mode
// without changing its content: the format versions (offsets 18 and 19), the change counter
// (24 to 27), the counter its stored size is valid for and the library version (92 to 99).
struct HeaderStamp {
  size_t offset;
  size_t length;
};
constexpr HeaderStamp kHeaderStamps[] = {{18, 2}, {24, 4}, {92, 8}};

// A step run on the partial copy before it is flushed; false keeps the copy from being
// installed.
using FinishCopy = bool (*)(const std::string& partial);

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool closeNow() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

[[nodiscard]] bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Reads until the buffer is full or the file ends; the count, or -1 on a read error.
ssize_t readFull(int fd, char* buffer, size_t size) {
  size_t total = 0;
  while (total < size) {
    ssize_t got = ::read(fd, buffer + total, size - total);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return -1;
    if (got == 0)
      break;
    total += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(total);
}

// Streams every byte of `in` into `out`; the count, or -1 on a read or write error.
long pump(int in, int out) {
  char buffer[64 * 1024];
  long total = 0;
  for (;;) {
    const ssize_t got = readFull(in, buffer, sizeof buffer);
    if (got < 0)
      return -1;
    if (got == 0)
      return total;
    if (!writeAll(out, buffer, static_cast<size_t>(got)))
      return -1;
    total += got;
  }
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// One copy on its way: written into "<destination>.part", then flushed, then renamed over the
// destination. A copy that fails at any step has `copied` -1 and no partial file left.
struct PartialCopy {
  std::string source;
  std::string destination;
  std::string partial;
  FileDescriptor out{-1};
  long copied = -1;
  int error = 0;
};

PartialCopy startCopy(const std::string& source, const std::string& destination) {
  PartialCopy copy;
  copy.source = source;
  copy.destination = destination;
  copy.partial = destination + ".part";
  return copy;
}

void failCopy(PartialCopy& copy) {
  copy.error = errno;
  copy.copied = -1;
  if (copy.out.get() >= 0)
    static_cast<void>(copy.out.closeNow());
  ::unlink(copy.partial.c_str());
}

// Writes every byte of the source into the partial file, then runs `finish` on it when given.
void writePartial(PartialCopy& copy, FinishCopy finish) {
  FileDescriptor in(::open(copy.source.c_str(), O_RDONLY));
  copy.out = FileDescriptor(::open(copy.partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (in.get() < 0 || copy.out.get() < 0)
    return failCopy(copy);
  copy.copied = pump(in.get(), copy.out.get());
  if (copy.copied < 0 || (finish && !finish(copy.partial)))
    failCopy(copy);
}

// Flushes the written partial files together, then closes them. The flush of a descriptor
// also takes what `finish` wrote to the same file.
void flushPartials(std::vector<PartialCopy>& copies) {
  std::vector<int> descriptors;
  std::vector<PartialCopy*> written;
  for (PartialCopy& copy : copies) {
    if (copy.copied >= 0) {
      descriptors.push_back(copy.out.get());
      written.push_back(&copy);
    }
  }
  const std::vector<bool> flushed = FlushTogether::flush(descriptors);
  for (size_t i = 0; i < written.size(); ++i) {
    const bool closed = written[i]->out.closeNow();
    if (!flushed[i])
      errno = EIO;
    if (!closed || !flushed[i])
      failCopy(*written[i]);
  }
}

// Renames a flushed partial file over its destination, or logs why the copy failed.
void renamePartial(PartialCopy& copy, DataBaseFiles::FolderSync folderSync) {
  if (copy.copied >= 0 && std::rename(copy.partial.c_str(), copy.destination.c_str()) == 0) {
    if (folderSync == DataBaseFiles::FolderSync::AT_ONCE)
      DataBaseFiles::syncFolderOf(copy.destination);
    return;
  }
  if (copy.copied >= 0)
    failCopy(copy);
  LOG_ERROR("%scopyFile to %sshibai (%s)", copy.source.c_str(), copy.destination.c_str(),
            std::strerror(copy.error));
}

// Writes, flushes and renames the copies, the flushes of all of them together.
void copyThroughPartials(std::vector<PartialCopy>& copies, DataBaseFiles::FolderSync folderSync,
                         FinishCopy finish) {
  for (PartialCopy& copy : copies) writePartial(copy, finish);
  flushPartials(copies);
  for (PartialCopy& copy : copies) renamePartial(copy, folderSync);
}

void maskHeaderStamps(char* page, size_t size) {
  for (const HeaderStamp& stamp : kHeaderStamps) {
    if (stamp.offset + stamp.length <= size)
      std::memset(page + stamp.offset, 0, stamp.length);
  }
}

// Whether both files hold the same bytes; with `maskStamps`, the header stamps do not count.
[[nodiscard]] bool sameBytes(const std::string& first, const std::string& second, bool maskStamps) {
  FileDescriptor one(::open(first.c_str(), O_RDONLY));
  FileDescriptor other(::open(second.c_str(), O_RDONLY));
  struct stat oneInfo;
  struct stat otherInfo;
  if (one.get() < 0 || other.get() < 0 || ::fstat(one.get(), &oneInfo) != 0 ||
      ::fstat(other.get(), &otherInfo) != 0 || oneInfo.st_size != otherInfo.st_size) {
    return false;
  }
  char oneBuffer[64 * 1024];
  char otherBuffer[sizeof oneBuffer];
  for (bool header = maskStamps;; header = false) {
    ssize_t got = readFull(one.get(), oneBuffer, sizeof oneBuffer);
    if (got < 0 || readFull(other.get(), otherBuffer, sizeof otherBuffer) != got)
      return false;
    if (header) {
      maskHeaderStamps(oneBuffer, static_cast<size_t>(got));
      maskHeaderStamps(otherBuffer, static_cast<size_t>(got));
    }
    if (std::memcmp(oneBuffer, otherBuffer, static_cast<size_t>(got)) != 0)
      return false;
    if (got == 0)
      return true;
  }
}

// The packaged file of that name when it is a usable database, else "" with the reason. A file
// whose bytes are those the build checked (its fingerprint matches the record beside it) is
// not checked again; any other is checked in full.
std::string usablePackagedPath(const std::string& fileName, std::string& problem) {
  const std::string packaged = DataBaseFiles::packagedPathOf(fileName);
  if (packaged.empty()) {
    problem = "the packaged " + fileName + " is not in the search paths";
    return "";
  }
  if (DataBaseFingerprint::matchesRecord(packaged))
    return packaged;
  const DataBaseCheck::Verdict verdict = DataBaseCheck::checkReadable(packaged, {});
  if (!verdict.usable()) {
    problem = "the packaged " + packaged + " is not installed: " + verdict.problem;
    return "";
  }
  return packaged;
}

}  // namespace

std::string DataBaseFiles::writablePathOf(const std::string& fileName) {
  return engine::FileUtils::getInstance()->getWritablePath() + fileName;
}

std::string DataBaseFiles::backupPathOf(const std::string& path) {
  return path + ".backup";
}

bool DataBaseFiles::exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DataBaseFiles::isEmpty(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

bool DataBaseFiles::sameContent(const std::string& first, const std::string& second) {
  return sameBytes(first, second, false);
}

bool DataBaseFiles::sameDataBaseContent(const std::string& first, const std::string& second) {
  return sameBytes(first, second, true);
}

bool DataBaseFiles::copyFile(const std::string& source, const std::string& destination) {
  return copyFileCountingBytes(source, destination) >= 0;
}

long DataBaseFiles::copyFileCountingBytes(const std::string& source,
                                          const std::string& destination) {
  std::vector<PartialCopy> copies;
  copies.push_back(startCopy(source, destination));
  copyThroughPartials(copies, FolderSync::AT_ONCE, nullptr);
  return copies.front().copied;
}

void DataBaseFiles::syncFolderOf(const std::string& path) {
  FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY));
  if (folder.get() >= 0)
    ::fsync(folder.get());
}

std::string DataBaseFiles::packagedPathOf(const std::string& fileName) {
  return engine::FileUtils::getInstance()->fullPathForFilename(fileName);
}

long DataBaseFiles::installPackaged(const std::string& fileName, const std::string& destination,
                                    FolderSync folderSync, std::string& problem) {
  std::vector<PackagedInstall> installs = {{fileName, destination, -1, ""}};
  installPackagedTogether(installs, folderSync);
  problem = installs.front().problem;
  return installs.front().copied;
}

void DataBaseFiles::installPackagedTogether(std::vector<PackagedInstall>& installs,
                                            FolderSync folderSync) {
  std::vector<PartialCopy> copies;
  std::vector<PackagedInstall*> copying;
  for (PackagedInstall& install : installs) {
    install.copied = -1;
    const std::string packaged = usablePackagedPath(install.fileName, install.problem);
    if (packaged.empty())
      continue;
    copies.push_back(startCopy(packaged, install.destination));
    copying.push_back(&install);
  }
  copyThroughPartials(copies, folderSync, &WriteAheadLog::switchCopy);
  for (size_t i = 0; i < copies.size(); ++i) {
    copying[i]->copied = copies[i].copied;
    if (copies[i].copied < 0)
      copying[i]->problem =
          "cannot copy the packaged " + copying[i]->fileName + " to " + copying[i]->destination;
  }
}

bool DataBaseFiles::removeDataBaseFile(const std::string& path) {
  removeSideFiles(path);
  ::unlink(path.c_str());
  return !exists(path);
}

void DataBaseFiles::removeSideFiles(const std::string& path) {
  for (const char* suffix : kSideFileSuffixes) ::unlink((path + suffix).c_str());
}
