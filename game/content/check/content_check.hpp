#pragma once
// What every check of the content reads and where it writes: the loaded content and layouts, the
// names their records are known by, and the problem lines "FILE: RECORD: PROBLEM".
#include <set>
#include <string>
#include <vector>

#include "game/content/check/known_names.hpp"

namespace dw {

struct Content;
class DataFiles;
class Layouts;

// The content files, relative to the data folder.
inline constexpr const char* kCardsFile = "content/cards.json";
inline constexpr const char* kRelicsFile = "content/relics.json";
inline constexpr const char* kEnemiesFile = "content/enemies.json";
inline constexpr const char* kTrainingEnemiesFile = "content/training_enemies.json";
inline constexpr const char* kAlliesFile = "content/allies.json";
inline constexpr const char* kGiftsFile = "content/gifts.json";
inline constexpr const char* kTowersFile = "content/towers.json";
inline constexpr const char* kDialoguesFile = "content/dialogues.json";
inline constexpr const char* kPropsFile = "content/props.json";
inline constexpr const char* kNewRunFile = "content/new_run.json";
inline constexpr const char* kBattleFile = "content/battle.json";
inline constexpr const char* kAudioFile = "content/audio.json";

// The names each kind of record is known by, exactly as written (no trimming).
struct NameIndex {
  explicit NameIndex(const Content& content);
  std::set<std::string> Cards;   // in the pool "所有"
  std::set<std::string> Relics;  // in the pool "所有"
  std::set<std::string> Gifts, Allies, Towers, Dialogues, Enemies, TrainingEnemies;
};

// A kind of record: its word in the problem lines, the file holding it and its names.
struct RecordKind {
  const char* word;
  const char* file;
  std::set<std::string> NameIndex::*names;
};
const RecordKind& KindOf(NameKind kind);

class ContentCheck {
 public:
  ContentCheck(const Content& content, const Layouts& layouts, const DataFiles& files);

  const Content& content;
  const Layouts& layouts;
  const NameIndex names;

  // One problem of a record of `file` (relative to the data folder).
  void Report(const std::string& file, const std::string& record, const std::string& problem);
  std::vector<std::string> TakeProblems() { return std::move(problems_); }
  // The data folder with the mod's files over it, for the files records name.
  const DataFiles& Files() const { return files_; }

 private:
  const DataFiles& files_;
  std::vector<std::string> problems_;
  std::set<std::string> reported_;  // a record naming one thing twice gives one line
};

// Quotes a name as the problem lines show it.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace dw
