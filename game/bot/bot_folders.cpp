#include "game/bot/bot_folders.hpp"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "dreamward-autoplay-";

// The number `text` is, when it is digits only and a process number can be that large.
std::optional<pid_t> Digits(std::string_view text) {
  pid_t number = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}

// The process that named the folder `name` as BotFolder does, or 0 when the bot did not name it.
pid_t OwnerOf(std::string_view name) {
  if (!name.starts_with(kPrefix)) return 0;
  name.remove_prefix(kPrefix.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::optional<pid_t> pid = Digits(name.substr(0, dash));
  return pid && Digits(name.substr(dash + 1)) ? *pid : 0;
}

bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

fs::path BotFoldersRoot() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
}

fs::path BotFolder(const fs::path& root, pid_t owner, unsigned player) {
  return root / (std::string(kPrefix) + std::to_string(owner) + "-" + std::to_string(player));
}

void RemoveLeftBotFolders(const fs::path& root) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    const pid_t owner = OwnerOf(entry.path().filename().string());
    const bool folder = entry.symlink_status(ec).type() == fs::file_type::directory;  // not a link
    if (owner <= 0 || !folder || Runs(owner)) continue;
    fs::remove_all(entry.path(), ec);
  }
}

}  // namespace dw
