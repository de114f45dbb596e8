/*
 * Loads the shipped data files into one Content. A failed file adds a line to the shared problem
 * list and the loading goes on, so one start reports every broken file at once. After the reads,
 * the pools of all cards and all relics are put in front and the picture names are collected.
 */
#include "game/content/content.hpp"

#include "engine/data_files.hpp"
#include "engine/record.hpp"

namespace dw {

const std::vector<std::string>& PictureListNames() {
  static const std::vector<std::string> names = {"UIPics", "CharPics", "BackPics", "CGPics", "EnemyPics", "CardPics"};
  return names;
}

template <class Pool, class Item>
void EnsureAllPool(std::vector<Pool>& pools, std::vector<Item> Pool::*items) {
  // Looks at the first pool only. With pools of 2 and 3 items, the new front pool gets 5 copies;
  // with no pools, an empty one is added.
  if (!pools.empty() && pools.front().Name == "所有") return;
  Pool all;
  all.Name = "所有";
  for (const Pool& pool : pools) (all.*items).insert((all.*items).end(), (pool.*items).begin(), (pool.*items).end());
  pools.insert(pools.begin(), std::move(all));
}

// The template body is visible only in this file, so each pool type used elsewhere needs an
// instantiation here or the program doesn't link.
template void EnsureAllPool(std::vector<CardType>&, std::vector<XCardDate> CardType::*);
template void EnsureAllPool(std::vector<RelicType>&, std::vector<RelicDate> RelicType::*);

namespace {

template <class T>
void ReadContentFile(const DataFiles& files, const std::string& name, T& into, std::vector<std::string>& problems) {
  const std::string relative = "content/" + name;
  auto resolved = files.Resolve(relative);
  const std::string shown = resolved ? resolved->string() : "data/" + relative;
  auto text = files.Read(relative);
  if (!text) {
    problems.push_back(shown + ": the file is missing");
    return;
  }
  std::string error;
  if (!RecordFromJson(*text, into, error)) problems.push_back(shown + ": " + error);
}

}  // namespace

bool LoadContent(const DataFiles& files, Content& content, std::vector<std::string>& problems) {
  // The caller's list may already hold problems, so success means that none were added.
  const size_t before = problems.size();
  ReadContentFile(files, "cards.json", content.Cards, problems);
  ReadContentFile(files, "relics.json", content.Relics, problems);
  ReadContentFile(files, "enemies.json", content.Enemies, problems);
  ReadContentFile(files, "training_enemies.json", content.TrainingEnemies, problems);
  ReadContentFile(files, "allies.json", content.Allies, problems);
  ReadContentFile(files, "gifts.json", content.Gifts, problems);
  ReadContentFile(files, "towers.json", content.Towers, problems);
  ReadContentFile(files, "dialogues.json", content.Dialogues, problems);
  ReadContentFile(files, "props.json", content.Props, problems);
  ReadContentFile(files, "new_run.json", content.NewRun, problems);
  ReadContentFile(files, "battle.json", content.Battle, problems);
  ReadContentFile(files, "audio.json", content.Audio, problems);
  // Must follow the reads, since the pool copies what is loaded by then.
  EnsureAllPool(content.Cards, &CardType::AllCard);
  EnsureAllPool(content.Relics, &RelicType::AllRelic);
  for (const auto& list : PictureListNames()) content.Pictures[list] = files.List("pictures/" + list, ".png");
  return problems.size() == before;
}

}  // namespace dw
