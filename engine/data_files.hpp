#pragma once
// The shipped data folder, with an optional overlay: a file at MOD/PATH replaces data/PATH.
// Paths are relative ("content/cards.json"); a path that could leave the folder is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dw {

class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path base, std::filesystem::path mod = {});

  // The file an overlay or the base provides, or nothing.
  std::optional<std::filesystem::path> Resolve(const std::string& relative) const;
  std::optional<std::string> Read(const std::string& relative) const;
  // How messages name the file: by its path in the mod when the mod provides it, else "data/PATH".
  std::string Shown(const std::string& relative) const;
  // Names (without extension) of the files with `extension` directly inside `folder`, base and
  // overlay together, sorted.
  std::vector<std::string> List(const std::string& folder, const std::string& extension) const;
  // Relative paths of every file under `folder` (recursively), base and overlay together, sorted.
  std::vector<std::string> ListTree(const std::string& folder) const;

  static bool IsSafeRelative(const std::string& relative);
  const std::filesystem::path& Base() const { return base_; }

 private:
  std::filesystem::path base_, mod_;
};

}  // namespace dw
