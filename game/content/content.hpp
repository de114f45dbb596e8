#pragma once
// Everything shipped under data/content/, read once at start; each screen's registry is filled from it.
#include <map>
#include <string>
#include <vector>

#include "game/audio/audio_date.hpp"
#include "game/content/battle_settings.hpp"
#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/narrative_records.hpp"
#include "game/content/tower_records.hpp"
#include "game/state/save_date.hpp"

namespace dw {

class DataFiles;

struct Content {
  std::vector<dw::CardType> Cards;
  std::vector<dw::RelicType> Relics;
  std::vector<dw::XEnemyDate> Enemies;
  std::vector<dw::XEnemyDate> TrainingEnemies;
  std::vector<dw::AllyDate> Allies;
  std::vector<dw::GiftDate> Gifts;
  std::vector<dw::TowerDate> Towers;
  std::vector<dw::XDiaDate> Dialogues;
  std::vector<dw::PropDate> Props;
  dw::SaveDate NewRun;
  dw::BattleSettings Battle;
  dw::AudioDate Audio;
  // Picture names by list ("CardPics"), from the .png files in data/pictures/LIST/.
  std::map<std::string, std::vector<std::string>> Pictures;
};

// The picture lists the registry knows.
const std::vector<std::string>& PictureListNames();

// Reads every content file. A missing or malformed file, or a record of the wrong form, adds one
// problem naming the file and the place ("data/content/cards.json: [0].AllCard[2].Cost: expected an
// integer, found a text"); returns false if there were any.
bool LoadContent(const DataFiles& files, Content& content, std::vector<std::string>& problems);

// Puts the pool "所有" first: when the first pool is not it, it is built from all the others.
template <class Pool, class Item>
void EnsureAllPool(std::vector<Pool>& pools, std::vector<Item> Pool::*items);

}  // namespace dw
