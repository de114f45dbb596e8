#pragma once
// One copy of the game on a save folder at a time: an exclusive lock on a file in the folder, held
// for the life of the lock (the kernel lets go when the process ends, however it ends), so that
// two copies never write over each other's saves.
#include <filesystem>
#include <string>

namespace dw {

inline constexpr const char* kLockFile = "dreamward.lock";

class FolderLock {
 public:
  enum class State {
    Held,          // this copy holds the folder
    Busy,          // another copy holds it
    Unavailable,   // the folder cannot be locked (a read-only place, a file system without locks)
  };

  // Tries to take the folder (created if missing) without waiting.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is not held, in words for the player.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace dw
