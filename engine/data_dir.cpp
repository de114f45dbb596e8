#include "engine/data_dir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

}  // namespace

DataDir::DataDir(fs::path root, std::function<std::string()> stamp)
    : root_(std::move(root)), stamp_(stamp ? std::move(stamp) : LocalStamp) {}

fs::path DataDir::DefaultRoot() {
  // A relative XDG_DATA_HOME is to be ignored, as an unset one.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return fs::path(data) / "dreamward";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local" / "share" / "dreamward";
}

bool DataDir::IsPlainName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DataDir::Exists(const std::string& name) const {
  std::error_code ec;
  return IsPlainName(name) && fs::is_regular_file(root_ / name, ec);
}

std::optional<std::string> DataDir::Read(const std::string& name) const {
  if (!IsPlainName(name)) return std::nullopt;
  const int fd = ::open((root_ / name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[1 << 16];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got > 0) {
      content.append(buffer, static_cast<size_t>(got));
    } else if (errno != EINTR) {
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

bool DataDir::Write(const std::string& name, const std::string& content, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!IsPlainName(name)) return fail("\"" + name + "\" is not a plain file name, so nothing was saved");
  const fs::path path = root_ / name;
  const auto failure = [&path] { return "could not save " + path.string() + ": " + std::strerror(errno); };
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return fail("could not create the folder " + root_.string() + " for " + name + ": " + ec.message());

  // The process id keeps two programs sharing the folder from writing one temporary file.
  const fs::path temp = root_ / (name + ".tmp-" + std::to_string(::getpid()));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(failure());
  std::string why;
  if (!WriteAll(fd, content) || (durable_ && ::fsync(fd) != 0)) why = failure();
  if (::close(fd) != 0 && why.empty()) why = failure();
  if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0) why = failure();
  if (!why.empty()) {
    ::unlink(temp.c_str());
    return fail(why);
  }
  if (durable_) FlushFolder(root_);
  return true;
}

void DataDir::RemoveStaleTemps() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    const std::string name = entry.path().filename().string();
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + mark + 5, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer still runs
    fs::remove(entry.path(), ec);
  }
}

void DataDir::Delete(const std::string& name) {
  // Flushed like a write, so a settled run does not come back after a power loss.
  if (IsPlainName(name) && ::unlink((root_ / name).c_str()) == 0) FlushFolder(root_);
}

std::optional<std::string> DataDir::MoveAside(const std::string& name) {
  if (!IsPlainName(name) || !Taken(root_ / name)) return std::nullopt;
  const std::string base = name + ".damaged-" + stamp_();
  if (!IsPlainName(base)) return std::nullopt;
  std::string target = base;
  for (int n = 2; Taken(root_ / target); ++n) target = base + "-" + std::to_string(n);
  if (::rename((root_ / name).c_str(), (root_ / target).c_str()) != 0) return std::nullopt;
  return target;
}

}  // namespace dw
