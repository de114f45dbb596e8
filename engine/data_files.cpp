/*
 * Finds files by relative name in two folders, the overlay's file winning over the base's. Read
 * and Shown both go through Resolve, so a message names the file that is read. List and ListTree
 * gather both folders into a set instead, which sorts the names and drops duplicates.
 */
#include "engine/data_files.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace dw {

DataFiles::DataFiles(fs::path base, fs::path mod) : base_(std::move(base)), mod_(std::move(mod)) {}

bool DataFiles::IsSafeRelative(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos ||
      relative.find('\0') != std::string::npos)
    return false;
  // Whole parts are compared, so "a..b" passes and "a/../b" is refused.
  for (const auto& part : fs::path(relative))
    if (part == ".." || part == ".") return false;
  return true;
}

std::optional<fs::path> DataFiles::Resolve(const std::string& relative) const {
  if (!IsSafeRelative(relative)) return std::nullopt;
  std::error_code ec;
  // The overlay comes first so that its file hides the base's. An empty root is skipped, since
  // joining it would give a path in the current folder.
  for (const fs::path* root : {&mod_, &base_}) {
    if (root->empty()) continue;
    fs::path candidate = *root / relative;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> DataFiles::Read(const std::string& relative) const {
  auto path = Resolve(relative);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string DataFiles::Shown(const std::string& relative) const {
  const auto path = Resolve(relative);
  // A file found nowhere is also shown as "data/PATH", so a message about a missing file still has
  // a name.
  return path && *path != base_ / relative ? path->string() : "data/" + relative;
}

std::vector<std::string> DataFiles::List(const std::string& folder, const std::string& extension) const {
  std::set<std::string> names;
  if (!IsSafeRelative(folder)) return {};
  std::error_code ec;
  for (const fs::path* root : {&base_, &mod_}) {
    if (root->empty() || !fs::is_directory(*root / folder, ec)) continue;
    for (const auto& entry : fs::directory_iterator(*root / folder, ec))
      if (entry.is_regular_file(ec) && entry.path().extension() == extension) names.insert(entry.path().stem().string());
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> DataFiles::ListTree(const std::string& folder) const {
  std::set<std::string> paths;
  if (!IsSafeRelative(folder)) return {};
  std::error_code ec;
  for (const fs::path* root : {&base_, &mod_}) {
    if (root->empty() || !fs::is_directory(*root / folder, ec)) continue;
    // Paths are taken from the root, not from `folder`, which is the form Read expects:
    // "content/a.json" rather than "a.json".
    for (const auto& entry : fs::recursive_directory_iterator(*root / folder, ec))
      if (entry.is_regular_file(ec)) paths.insert(fs::relative(entry.path(), *root, ec).generic_string());
  }
  return {paths.begin(), paths.end()};
}

}  // namespace dw
