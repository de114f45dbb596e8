#pragma once
// The folder the save files live in. Names are plain file names inside it: a name with a path
// separator, "..", or a leading dot is refused, so no name can reach outside the folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dw {

class DataDir {
 public:
  // `root` is created on first write. `stamp` gives the time text used when a damaged file is moved
  // aside (the wall clock by default; tests pass a fixed one).
  explicit DataDir(std::filesystem::path root, std::function<std::string()> stamp = {});

  // $XDG_DATA_HOME/dreamward, else ~/.local/share/dreamward.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }
  bool Exists(const std::string& name) const;
  // The whole file, or nothing when it is missing or cannot be read.
  std::optional<std::string> Read(const std::string& name) const;
  // Replaces the file whole: writes a temporary file beside it, flushes it, renames it over the
  // old one and flushes the folder, so a crash leaves either the old or the new file. False on failure
  // (with `error` saying why); the old file is then untouched.
  bool Write(const std::string& name, const std::string& content, std::string* error = nullptr);
  // Without durability a write still replaces the file whole, but is not flushed to the disk: for
  // folders nothing needs to outlive, such as the autoplay bot's (a player's saves are always flushed).
  void SetDurable(bool durable) { durable_ = durable; }
  // Deletes the file if present.
  void Delete(const std::string& name);
  // Renames a damaged file to NAME.damaged-STAMP (a number is added if that exists too) and
  // returns the new name, or nothing if it could not be moved.
  std::optional<std::string> MoveAside(const std::string& name);

  // Removes the temporary files a killed program left beside the save files (those of a process that
  // no longer runs), so that they do not pile up in a player's folder.
  void RemoveStaleTemps();

  static bool IsPlainName(const std::string& name);

 private:
  std::filesystem::path root_;
  std::function<std::string()> stamp_;
  bool durable_ = true;
};

}  // namespace dw
