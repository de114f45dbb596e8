#include "engine/data_dir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace dw {

namespace fs = std::filesystem;

namespace {

// The one place that reads the wall clock: it only names a file.
std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Something of that name is there (a file, a folder, even a dangling link).
bool Taken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool WriteAll(int fd, const std::string& content) {
  for (size_t done = 0; done < content.size();) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) done += static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable. Some file systems cannot flush a folder; the new file is in place
// by then either way, so this is best effort.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<std::string> HomeOfUser() {
  const passwd* user = ::getpwuid(::getuid());
  if (!user || !user->pw_dir || user->pw_dir[0] != '/') return std::nullopt;
  return user->pw_dir;
}

// A variable that names an absolute folder; a relative one is to be ignored, as an unset one.
const char* AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : nullptr;
}

// "it is a folder, not a file", for what a name holds that is not a regular file.
std::string KindOf(mode_t mode) {
  constexpr std::array<std::pair<mode_t, const char*>, 5> kKinds = {{
      {S_IFDIR, "a folder"}, {S_IFIFO, "a named pipe"}, {S_IFCHR, "a device"}, {S_IFBLK, "a device"}, {S_IFSOCK, "a socket"},
  }};
  for (const auto& [kind, name] : kKinds)
    if ((mode & S_IFMT) == kind) return std::string("it is ") + name + ", not a file";
  return "it is not a file";
}

// The first part of `path`, from its top, that is there and is not a folder: what a folder of the
// path cannot be made through.
fs::path InTheWay(const fs::path& path) {
  fs::path part;
  for (const fs::path& name : path) {
    part /= name;
    std::error_code ec;
    const fs::file_status status = fs::status(part, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return part;
  }
  return {};
}

FileFault Fault(FileFault::Step step, fs::path path, int error, mode_t kind = 0) {
  FileFault fault{step, error, static_cast<mode_t>(kind & S_IFMT), std::move(path), {}};
  if (error == ENOTDIR) fault.inTheWay = InTheWay(fault.path);
  return fault;
}

// Where a write of `path` lands: the file itself or, when the player made it a link, the file the link
// leads to, so that the link stays.
fs::path Target(fs::path path, std::error_code& ec) {
  constexpr int kMostLinks = 40;  // as the system follows them
  for (int link = 0; link < kMostLinks; ++link) {
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
      ec.clear();  // a file that is not there yet is written where it is named
      return path;
    }
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return path;
}

fs::path TempOf(const fs::path& path, pid_t pid) {
  return path.parent_path() / (path.filename().string() + DataDir::kTempMark + std::to_string(pid));
}

}  // namespace

std::string Describe(const FileFault& fault) {
  using Step = FileFault::Step;
  const std::string at = fault.path.string();
  std::string why = fault.error ? std::strerror(fault.error) : KindOf(fault.kind);
  if (!fault.inTheWay.empty()) why += " (" + fault.inTheWay.string() + " is a file)";
  switch (fault.step) {
    case Step::Name: return "\"" + at + "\" is not a plain file name";
    case Step::Kept: return at + " could not be read, so it is kept as it is and nothing is written over it";
    case Step::Folder: return "could not create the folder " + at + ": " + why;
    case Step::Write: return "could not save " + at + ": " + why;
    case Step::Kind:
    case Step::Read: break;
  }
  return why;
}

DataDir::DataDir(fs::path root, std::function<std::string()> stamp)
    : root_(std::move(root)), stamp_(stamp ? std::move(stamp) : LocalStamp) {}

fs::path DataDir::DefaultRoot(std::string* note, const std::function<std::optional<std::string>()>& userHome) {
  if (const char* data = AbsoluteFolder("XDG_DATA_HOME")) return fs::path(data) / "dreamward";
  std::optional<std::string> home;
  if (const char* set = AbsoluteFolder("HOME")) home = set;
  if (!home) home = userHome ? userHome() : HomeOfUser();
  if (home) return fs::path(*home) / ".local" / "share" / "dreamward";
  std::error_code ec;
  const fs::path here = fs::current_path(ec) / "dreamward-saves";
  if (note)
    *note = "neither XDG_DATA_HOME nor HOME names a folder and the user has no home folder, so the saves go to " +
            here.string() + " (--save-dir DIR puts them elsewhere)";
  return here;
}

bool DataDir::IsPlainName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DataDir::Exists(const std::string& name) const {
  std::error_code ec;
  return IsPlainName(name) && fs::is_regular_file(root_ / name, ec);
}

FileText DataDir::ReadText(const std::string& name) const {
  using Step = FileFault::Step;
  const fs::path path = root_ / name;
  const auto unreadable = [&path](Step step, int error, mode_t kind = 0) {
    return FileText{FileText::Found::Unreadable, {}, Fault(step, path, error, kind)};
  };
  const auto failure = [&](int error) {
    // Only a file that is not there is no file: a name whose folder is missing or is a file has none.
    if (error == ENOENT || error == ENOTDIR) return FileText{};
    return unreadable(Step::Read, error);
  };
  if (!IsPlainName(name)) return FileText{FileText::Found::Unreadable, {}, Fault(Step::Name, name, 0)};
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return failure(errno);
  if (!S_ISREG(found.st_mode)) return unreadable(Step::Kind, 0, found.st_mode);
  // Not blocking, in case a pipe took the file's place since: it is then refused below unread.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  FileText read{FileText::Found::Text, {}, {}};
  if (::fstat(fd, &found) != 0) {
    read = unreadable(Step::Read, errno);
  } else if (!S_ISREG(found.st_mode)) {
    read = unreadable(Step::Kind, 0, found.st_mode);
  }
  char buffer[1 << 16];
  ssize_t got;
  while (read.found == FileText::Found::Text && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got > 0) {
      read.text.append(buffer, static_cast<size_t>(got));
    } else if (errno != EINTR) {
      read = unreadable(Step::Read, errno);
    }
  }
  ::close(fd);
  return read;
}

std::optional<std::string> DataDir::Read(const std::string& name) const {
  FileText read = ReadText(name);
  if (read.found != FileText::Found::Text) return std::nullopt;
  return std::move(read.text);
}

bool DataDir::Write(const std::string& name, const std::string& content, std::string* error) {
  FileFault fault;
  if (Write(name, content, &fault)) return true;
  if (error) *error = Describe(fault);
  return false;
}

bool DataDir::Write(const std::string& name, const std::string& content, FileFault* fault) {
  using Step = FileFault::Step;
  const auto fail = [fault](Step step, fs::path at, int error = 0) {
    if (fault) *fault = Fault(step, std::move(at), error);
    return false;
  };
  if (!IsPlainName(name)) return fail(Step::Name, name);
  if (IsProtected(name)) return fail(Step::Kept, root_ / name);
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return fail(Step::Folder, root_, ec.value());
  const fs::path path = Target(root_ / name, ec);
  if (ec) return fail(Step::Write, root_ / name, ec.value());

  // The process id keeps two programs sharing the folder from writing one temporary file.
  const fs::path temp = TempOf(path, ::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Step::Write, path, errno);
  int error = 0;
  if (!WriteAll(fd, content) || (durable_ && ::fsync(fd) != 0)) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return fail(Step::Write, path, error);
  }
  if (durable_) FlushFolder(path.parent_path());
  return true;
}

void DataDir::RemoveStaleTemps(const std::vector<std::string>& names) {
  const std::set<std::string> own(names.begin(), names.end());
  const std::string mark = kTempMark;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    const std::string name = entry.path().filename().string();
    const size_t at = name.rfind(mark);
    if (at == std::string::npos || !own.count(name.substr(0, at))) continue;
    const std::string number = name.substr(at + mark.size());
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::stol(number);
    if (pid <= 0) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer still runs
    fs::remove(entry.path(), ec);
  }
}

void DataDir::Delete(const std::string& name) {
  if (!IsPlainName(name) || IsProtected(name)) return;
  std::error_code ec;
  const fs::path path = Target(root_ / name, ec);
  // Flushed like a write, so a settled run does not come back after a power loss.
  if (!ec && ::unlink(path.c_str()) == 0) FlushFolder(path.parent_path());
}

std::optional<std::string> DataDir::MoveAside(const std::string& name) {
  if (!IsPlainName(name) || IsProtected(name) || !Taken(root_ / name)) return std::nullopt;
  const std::string base = name + ".damaged-" + stamp_();
  if (!IsPlainName(base)) return std::nullopt;
  std::string target = base;
  for (int n = 2; Taken(root_ / target); ++n) target = base + "-" + std::to_string(n);
  if (::rename((root_ / name).c_str(), (root_ / target).c_str()) != 0) return std::nullopt;
  return target;
}

}  // namespace dw
