#pragma once
// The things that can stand at a save file's name and keep it from being read, each made so that it
// cannot be read even by root (the tests run as root, for whom no permission keeps a file closed).
#include <sys/stat.h>

#include <filesystem>

namespace dw::testing_support {

struct UnreadableFile {
  const char* what;
  void (*make)(const std::filesystem::path& at);
  bool (*untouched)(const std::filesystem::path& at);  // still there as made
  const char* said;                                    // what reading it says, for a terminal
  const char* reason;                                  // and in the player's notice
};

namespace unreadable {
namespace fs = std::filesystem;
inline void MakeFolder(const fs::path& at) { fs::create_directories(at / "inside"); }
inline bool IsFolder(const fs::path& at) { return fs::is_directory(at / "inside"); }
inline void MakePipe(const fs::path& at) { ::mkfifo(at.c_str(), 0644); }
inline bool IsPipe(const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); }
// A regular file every read of which fails.
inline void MakeReadError(const fs::path& at) { fs::create_symlink("/proc/self/mem", at); }
inline bool IsReadError(const fs::path& at) { return fs::is_symlink(at) && fs::read_symlink(at) == "/proc/self/mem"; }
}  // namespace unreadable

inline constexpr UnreadableFile kUnreadableFiles[] = {
    {"Folder", unreadable::MakeFolder, unreadable::IsFolder, "it is a folder, not a file", "它是一个文件夹，不是文件"},
    // A pipe would wait for a writer forever if it were opened to be read.
    {"Pipe", unreadable::MakePipe, unreadable::IsPipe, "it is a named pipe, not a file", "它是一个命名管道，不是文件"},
    {"ReadError", unreadable::MakeReadError, unreadable::IsReadError, "Input/output error", "读取时出错（输入/输出错误）"},
};

}  // namespace dw::testing_support
