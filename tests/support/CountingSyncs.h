// Counting disk syncs, for the programs that check how often a step makes the disk flush: this
// header defines fsync and fdatasync themselves, so every sync of the program (the game's file
// copies and SQLite, linked as a shared library whose calls resolve to the program's
// definitions) passes through the count before it reaches the kernel. SQLite's flush of the
// folder when it makes a journal is one of them. Flushes queued together (aio_fsync) count one
// each when queued; the time spent waiting for them (aio_suspend) counts as sync time.
//
//   counting_syncs::Recording syncs(writableFolder);
//   ... the step ...
//   EXPECT_LE(syncs.count(), 10) << syncs.list();
//
// The header defines the functions themselves, so a program includes it in exactly one source
// file. One recording at a time; single-threaded.
#pragma once

#include <aio.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace counting_syncs {

// The name a synced folder is recorded under.
inline const char* const kFolder = "(a folder)";

// The files synced while a recording runs, in order; null outside one.
inline std::vector<std::string>* recorded = nullptr;
// The folder the recorded names are relative to.
inline std::string recordedRoot;
// The seconds the recorded syncs took.
inline double recordedSeconds = 0;

inline void note(int fd) {
  if (!recorded)
    return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    recorded->push_back(kFolder);
    return;
  }
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  const std::string name = length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
  recorded->push_back(name.rfind(recordedRoot, 0) == 0 ? name.substr(recordedRoot.size()) : name);
}

// Records the syncs made while it lives, each under its file's path relative to `root`.
class Recording {
 public:
  explicit Recording(std::string root) {
    recordedRoot = std::move(root);
    recordedSeconds = 0;
    recorded = &files_;
  }
  ~Recording() { recorded = nullptr; }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Ends the recording before the end of its scope.
  void stop() { recorded = nullptr; }

  int count() const { return static_cast<int>(files_.size()); }
  // The seconds spent waiting for them.
  double seconds() const { return recordedSeconds; }
  int countOf(const std::string& file) const {
    int count = 0;
    for (const std::string& synced : files_) count += synced == file ? 1 : 0;
    return count;
  }
  // The synced files, one a line, for a failure message.
  std::string list() const {
    std::string text;
    for (const std::string& file : files_) text += "\n  " + file;
    return text;
  }

 private:
  std::vector<std::string> files_;
};

}  // namespace counting_syncs

namespace counting_syncs {

inline int timedSync(long call, int fd) {
  note(fd);
  const auto start = std::chrono::steady_clock::now();
  const int result = static_cast<int>(::syscall(call, fd));
  if (recorded)
    recordedSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

// The C library's own definition of a function this header replaces.
template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace counting_syncs

extern "C" int fsync(int fd) {
  return counting_syncs::timedSync(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd) {
  return counting_syncs::timedSync(SYS_fdatasync, fd);
}

extern "C" int aio_fsync(int operation, struct aiocb* request) {
  using AioFsync = int (*)(int, struct aiocb*);
  static const AioFsync queue = counting_syncs::next<AioFsync>("aio_fsync");
  counting_syncs::note(request->aio_fildes);
  return queue(operation, request);
}

extern "C" int aio_suspend(const struct aiocb* const requests[], int count,
                           const struct timespec* timeout) {
  using AioSuspend = int (*)(const struct aiocb* const[], int, const struct timespec*);
  static const AioSuspend wait = counting_syncs::next<AioSuspend>("aio_suspend");
  const auto start = std::chrono::steady_clock::now();
  const int result = wait(requests, count, timeout);
  if (counting_syncs::recorded)
    counting_syncs::recordedSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}
