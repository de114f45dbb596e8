/*
 * Holds what the content checks share: sets of record names built once from the loaded content, a
 * table from a kind of name to its file and set, and the collector of problem lines. A check looks
 * a name up through KindOf or the index and hands what it finds to Report.
 */
#include "game/content/check/content_check.hpp"

#include <map>

#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw {

namespace {

template <class Pool, class Item> std::set<std::string> PoolNames(const std::vector<Pool>& pools,
                                                                  std::vector<Item> Pool::*items,
                                                                  std::string Item::*name) {
  std::set<std::string> names;
  // The guard matters because front() on an empty vector is undefined; without pools the set is
  // simply empty.
  if (!pools.empty())  // lookups search the pool "所有", which loading put first
    for (const Item& item : pools.front().*items) names.insert(item.*name);
  return names;
}

template <class Record> std::set<std::string> Names(const std::vector<Record>& records, std::string Record::*name) {
  std::set<std::string> names;
  for (const Record& record : records) names.insert(record.*name);
  return names;
}

}  // namespace

NameIndex::NameIndex(const Content& content)
    : Cards(PoolNames(content.Cards, &CardType::AllCard, &XCardDate::CardName)),
      Relics(PoolNames(content.Relics, &RelicType::AllRelic, &RelicDate::Name)),
      Gifts(Names(content.Gifts, &GiftDate::Name)),
      Allies(Names(content.Allies, &AllyDate::Name)),
      Towers(Names(content.Towers, &TowerDate::Name)),
      Dialogues(Names(content.Dialogues, &XDiaDate::DiaName)),
      Enemies(Names(content.Enemies, &XEnemyDate::Name)),
      TrainingEnemies(Names(content.TrainingEnemies, &XEnemyDate::Name)) {}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Enemy covers the ordinary enemies only, not the training ones.
const RecordKind& KindOf(NameKind kind) {
  static const std::map<NameKind, RecordKind> kinds = {
      {NameKind::Dialogue, {"dialogue", kDialoguesFile, &NameIndex::Dialogues}},
      {NameKind::Tower, {"tower map", kTowersFile, &NameIndex::Towers}},
      {NameKind::Enemy, {"enemy", kEnemiesFile, &NameIndex::Enemies}},
      {NameKind::Card, {"card", kCardsFile, &NameIndex::Cards}},
      {NameKind::Relic, {"relic", kRelicsFile, &NameIndex::Relics}},
      {NameKind::Gift, {"gift", kGiftsFile, &NameIndex::Gifts}},
      {NameKind::Ally, {"ally", kAlliesFile, &NameIndex::Allies}},
  };
  // Throws std::out_of_range for a kind without a row above.
  return kinds.at(kind);
}

ContentCheck::ContentCheck(const Content& content_, const Layouts& layouts_, const DataFiles& files)
    : content(content_), layouts(layouts_), names(content_), files_(files) {}

void ContentCheck::Report(const std::string& file, const std::string& record, const std::string& problem) {
  std::string line = files_.Shown(file) + ": " + record + ": " + problem;
  // The set takes a copy, which leaves the line free to be moved; a line reported twice is kept
  // once, at its first place.
  if (reported_.insert(line).second) problems_.push_back(std::move(line));
}

}  // namespace dw
