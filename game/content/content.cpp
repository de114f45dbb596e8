#include "game/content/content.hpp"

#include <future>

#include "engine/data_files.hpp"
#include "engine/record.hpp"

namespace dw {

const std::vector<std::string>& PictureListNames() {
  static const std::vector<std::string> names = {"UIPics", "CharPics", "BackPics", "CGPics", "EnemyPics", "CardPics"};
  return names;
}

template <class Pool, class Item>
void EnsureAllPool(std::vector<Pool>& pools, std::vector<Item> Pool::*items) {
  if (!pools.empty() && pools.front().Name == "所有") return;
  Pool all;
  all.Name = "所有";
  for (const Pool& pool : pools) (all.*items).insert((all.*items).end(), (pool.*items).begin(), (pool.*items).end());
  pools.insert(pools.begin(), std::move(all));
}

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
  const size_t before = problems.size();
  // The files are read side by side, each into its own list: the start of the game waits for the
  // longest, not for all of them one after another. Their problems are reported in file order.
  std::vector<std::future<std::vector<std::string>>> reads;
  auto read = [&](const char* name, auto& into) {
    reads.push_back(std::async(std::launch::async, [&files, name, &into] {
      std::vector<std::string> found;
      ReadContentFile(files, name, into, found);
      return found;
    }));
  };
  read("cards.json", content.Cards);
  read("relics.json", content.Relics);
  read("enemies.json", content.Enemies);
  read("training_enemies.json", content.TrainingEnemies);
  read("allies.json", content.Allies);
  read("gifts.json", content.Gifts);
  read("towers.json", content.Towers);
  read("dialogues.json", content.Dialogues);
  read("props.json", content.Props);
  read("new_run.json", content.NewRun);
  read("battle.json", content.Battle);
  read("audio.json", content.Audio);
  for (auto& done : reads) {
    auto found = done.get();
    problems.insert(problems.end(), found.begin(), found.end());
  }
  EnsureAllPool(content.Cards, &CardType::AllCard);
  EnsureAllPool(content.Relics, &RelicType::AllRelic);
  for (const auto& list : PictureListNames()) content.Pictures[list] = files.List("pictures/" + list, ".png");
  return problems.size() == before;
}

}  // namespace dw
