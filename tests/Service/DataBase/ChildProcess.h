// Crash-safety helpers for the database tests: run a piece of work in a forked child process,
// optionally with a cap on the size of any file it writes, and learn how the child ended.
// With the cap, a write past it kills the child with SIGXFSZ exactly there, so a test can cut
// a copy or a commit short at a known point instead of racing a timer.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace child_process {

// How a child ended.
struct Ending {
  bool killedBy(int signalNumber) const {
    return WIFSIGNALED(status) && WTERMSIG(status) == signalNumber;
  }
  bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
  int status = 0;
};

// Runs `body` in a child; its answer is the child's exit code. The child never returns into
// the test framework.
inline Ending run(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0)
    _exit(body());
  Ending ending;
  waitpid(pid, &ending.status, 0);
  return ending;
}

// In a child: files may not grow beyond `bytes`. With `killOnExcess` a write past it ends the
// process with SIGXFSZ; otherwise the write fails with EFBIG.
inline void limitFileSize(rlim_t bytes, bool killOnExcess) {
  std::signal(SIGXFSZ, killOnExcess ? SIG_DFL : SIG_IGN);
  struct rlimit limit = {bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace child_process
