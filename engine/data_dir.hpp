#pragma once
// The folder the save files live in. Names are plain file names inside it: a name with a path
// separator, "..", or a leading dot is refused, so no name can reach outside the folder. A name that
// is a link the player made is followed: the file it points to is read, replaced and deleted, and
// the link stays.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dw {

// Why a file could not be read or written, as the system said it: kept as data, so that a player's
// notice can say it in the game's words and a terminal in the system's.
struct FileFault {
  enum class Step {
    Name,    // the name is not a plain file name
    Kept,    // the file is kept as it was found (Protect)
    Folder,  // the save folder could not be made
    Kind,    // what stands at the name is not a file
    Read,
    Write,
  };
  Step step = Step::Read;
  int error = 0;                    // the system's error number, when it gave one
  mode_t kind = 0;                  // for Kind: the file type found instead (S_IFDIR, S_IFIFO, ...)
  std::filesystem::path path;       // the file or folder concerned
  std::filesystem::path inTheWay;   // for ENOTDIR: the file that stands where a folder belongs

  bool operator==(const FileFault&) const = default;
};

// The fault in English, for a terminal: "could not save D/SaveDate.json: Is a directory".
std::string Describe(const FileFault& fault);

// A file as reading it found it.
struct FileText {
  enum class Found { Text, Missing, Unreadable };
  Found found = Found::Missing;
  std::string text;  // the whole file, when found
  FileFault fault;   // why it cannot be read, when unreadable
};

class DataDir {
 public:
  // `root` is created on first write. `stamp` gives the time text used when a damaged file is moved
  // aside (the wall clock by default; tests pass a fixed one).
  explicit DataDir(std::filesystem::path root, std::function<std::string()> stamp = {});

  // $XDG_DATA_HOME/dreamward, else ~/.local/share/dreamward with the home folder from $HOME, else from
  // the password database (`userHome` looks it up there; tests pass their own). With no home
  // folder at all the saves go beside the current folder and `note` says where.
  static std::filesystem::path DefaultRoot(std::string* note = nullptr,
                                           const std::function<std::optional<std::string>()>& userHome = {});

  const std::filesystem::path& Root() const { return root_; }
  // The time text of the folder's clock, to the second ("20261223-201500").
  std::string Stamp() const { return stamp_(); }
  // A regular file of that name is there.
  bool Exists(const std::string& name) const;
  // The whole file. Only a file that does not exist is missing; anything else that keeps it from
  // being read (a folder or a pipe of that name, a read error) makes it unreadable. Only regular
  // files are opened, so a pipe of that name cannot hang the game.
  FileText ReadText(const std::string& name) const;
  // The whole file, or nothing when it is missing or cannot be read.
  std::optional<std::string> Read(const std::string& name) const;
  // Replaces the file whole: writes a temporary file beside it, flushes it, renames it over the
  // old one and flushes the folder, so a crash leaves either the old or the new file. False on failure
  // (with `fault` saying why); the old file is then untouched.
  bool Write(const std::string& name, const std::string& content, FileFault* fault = nullptr);
  // The same, with why in English.
  bool Write(const std::string& name, const std::string& content, std::string* error);
  // Without durability a write still replaces the file whole, but is not flushed to the disk: for
  // folders nothing needs to outlive, such as the autoplay bot's (a player's saves are always flushed).
  void SetDurable(bool durable) { durable_ = durable; }
  // Deletes the file if present.
  void Delete(const std::string& name);
  // Renames a damaged file to NAME.damaged-STAMP (a number is added if that exists too) and
  // returns the new name, or nothing if it could not be moved.
  std::optional<std::string> MoveAside(const std::string& name);

  // Keeps a file as it was found for the rest of the session: writing, deleting or moving it fails.
  // For a file the game could neither read nor move aside, so that nothing replaces what it holds.
  void Protect(const std::string& name) { protected_.insert(name); }
  bool IsProtected(const std::string& name) const { return protected_.count(name) > 0; }

  // Removes the temporary files a killed program left beside the files `names` (those of a process
  // that no longer runs), so that they do not pile up in a player's folder. Nothing else is touched.
  void RemoveStaleTemps(const std::vector<std::string>& names);

  static bool IsPlainName(const std::string& name);
  // What the writer adds to a file's name for its temporary file, before its process number.
  static constexpr const char* kTempMark = ".tmp-dreamward-";

 private:
  std::filesystem::path root_;
  std::function<std::string()> stamp_;
  bool durable_ = true;
  std::set<std::string> protected_;
};

}  // namespace dw
