#pragma once
// The registry through which all game logic reaches content and state. Each screen has its own,
// filled from the shipped content when the screen is built; the run record and the cross-run record
// are then read into it from the save files.
#include <map>
#include <string>
#include <vector>

#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/complex_date.hpp"
#include "game/content/narrative_records.hpp"
#include "game/content/tower_records.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"

namespace dw {

struct Content;
class Layouts;
class Node;

// A named list of pictures; a picture is known by its name.
struct PictureList {
  std::vector<std::string> Names;
  // The picture's name when the list has it, else "" (no picture).
  std::string Find(const std::string& name) const;
};

class AllRes {
 public:
  AllRes(const Content& content, const Layouts& layouts);

  dw::SaveDate SaveDate;
  dw::GlobalDate GlobalDate;
  PictureList UIPics;
  PictureList CharPics;
  PictureList BackPics;
  PictureList CGPics;
  PictureList EnemyPics;
  PictureList CardPics;
  std::vector<std::string> Throw;  // kept for content; the battle keeps its own projectile list
  std::vector<dw::AllyDate> AllAllyDate;
  std::vector<dw::RelicType> AllRelic;
  std::vector<dw::CardType> AllCardDate;
  std::vector<dw::CharSkillDate> AllSkillDate;
  std::vector<dw::TowerDate> AllTowerDate;
  std::vector<dw::GiftDate> AllGiftDate;
  const Node* MapChoseBtn = nullptr;
  const Node* DiaChoseBtn = nullptr;
  const Node* EnemyPre = nullptr;
  dw::ComplexDate DiaDate;
  dw::ComplexDate EnemyDate;
  dw::ComplexDate SpeEnemyDate;
  dw::ComplexDate CardDate;
  std::string CardCheckBack;
  // Composes the description of a card (or deck entry) of the registry's own card list into
  // CardCheckBack (the record browser shows it).
  void CardCheck(const std::string& Name);

  // Lookups by exact name; the first match in list order wins; nullptr when there is none.
  const XDiaDate* FindDia(const std::string& name) const;
  // The same dialogue for the dialogue runner, which filters its lines in the record itself.
  XDiaDate* DiaToShow(const std::string& name);
  // In the training enemies while the mode is "训练", else in the enemies of every other mode.
  const XEnemyDate* FindEnemy(const std::string& name) const;
  // A card by name or by deck entry (the part before "/"), in the pool "所有".
  const XCardDate* FindCard(const std::string& entry) const;
  const CardType* FindCardPool(const std::string& name) const;
  const RelicDate* FindRelic(const std::string& name) const;
  const AllyDate* FindAlly(const std::string& name) const;
  const TowerDate* FindTower(const std::string& name) const;
  const GiftDate* FindGift(const std::string& name) const;
  const PictureList* Pictures(const std::string& list) const;

 private:
  static const std::map<std::string, PictureList AllRes::*>& PictureLists();
};

// The card name of a deck entry: the part before "/".
std::string EntryCardName(const std::string& entry);

// A deck or pile entry: the card's name, then after "/" the addition this copy carries (up to a
// possible second "/").
struct CardEntry {
  std::string CardName;
  std::string CardAdd;  // empty for a plain card
};
CardEntry SplitCardEntry(const std::string& entry);

}  // namespace dw
