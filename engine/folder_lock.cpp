/*
 * Takes a non-blocking flock as the object is built and keeps its descriptor open until the
 * destructor. The outcome is left in state_ and problem_ for the caller to check.
 */
#include "engine/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dw {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kLockFile;
  // Close-on-exec keeps a program started from here from inheriting the descriptor and holding the
  // lock after the game ends.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = "cannot lock the save folder " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  // Saved first, because close may change errno.
  const int why = errno;
  ::close(fd_);
  fd_ = -1;
  if (why == EWOULDBLOCK) {
    state_ = State::Busy;
    problem_ = "the game is already running on the save folder " + std::filesystem::absolute(folder, ec).string() +
               "; close that copy first, or give this one a folder of its own with --save-dir";
  } else {
    problem_ = "cannot lock the save folder " + folder.string() + ": " + std::strerror(why);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the file
}

}  // namespace dw
