// Damages for the start-up tests that the file permissions alone cannot make when the tests run
// as root: the immutable flag (what `chattr +i` sets) and a process that is held to the file
// permissions even as root.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace file_damage {

// Sets or clears the file's immutable flag; false (errno set) where the filesystem or the
// process's rights do not allow it.
inline bool setImmutable(const std::string& path, bool on) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0)
    return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  int error = errno;
  ::close(fd);
  errno = error;
  return done;
}

// While it lives, the process is held to the file permissions: as root, the capabilities that
// override them are taken out of its effective set, and put back at the end. `holds()` is false
// when they could not be taken out.
class PermissionsHold {
 public:
  PermissionsHold() {
    if (::geteuid() != 0)
      return;
    saved_ok_ = capabilities(false, saved_);
    if (!saved_ok_)
      return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      reduced[capability / 32].effective &= ~(1u << (capability % 32));
    }
    holds_ = capabilities(true, reduced);
  }
  ~PermissionsHold() {
    if (saved_ok_)
      capabilities(true, saved_);
  }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

  bool holds() const { return ::geteuid() != 0 || holds_; }

 private:
  static bool capabilities(bool set, __user_cap_data_struct* data) {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
  }

  __user_cap_data_struct saved_[2] = {};
  bool saved_ok_ = false;
  bool holds_ = false;
};

}  // namespace file_damage
