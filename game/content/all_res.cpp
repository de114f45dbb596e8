/*
 * Gathers the loaded content and the run's save data in one object and finds records in it by
 * name. The constructor fills the lists; the Find methods then scan them from the front and return
 * a pointer into them, or null when the name is missing. Such a pointer holds only while its list
 * is neither changed nor destroyed.
 */
#include "game/content/all_res.hpp"

#include <algorithm>
#include <map>

#include "engine/layouts.hpp"
#include "game/content/content.hpp"

namespace dw {

namespace {

// `key` is the member that holds the name. With duplicate names the first one wins. The front() in
// the return type is never evaluated, so an empty list is fine and gives null.
template <class List, class Key>
auto FirstNamed(const List& list, Key key, const std::string& name) -> decltype(&list.front()) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*key == name; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

// Gives the name back when it is listed and an empty string when it is not.
std::string PictureList::Find(const std::string& name) const {
  return std::find(Names.begin(), Names.end(), name) != Names.end() ? name : std::string();
}

// Without a slash find gives npos, and substr then takes the whole entry.
std::string EntryCardName(const std::string& entry) { return entry.substr(0, entry.find('/')); }

// For "A/B/C" the slashes are at 1 and 3, so the addition has length 3 - 1 - 1 = 1 and the result
// is "A" and "B"; anything after the second slash is dropped. "A/" gives an empty addition, just
// as "A" does.
CardEntry SplitCardEntry(const std::string& entry) {
  const size_t first = entry.find('/');
  if (first == std::string::npos) return {entry, ""};
  const size_t second = entry.find('/', first + 1);
  const size_t length = second == std::string::npos ? std::string::npos : second - first - 1;
  return {entry.substr(0, first), entry.substr(first + 1, length)};
}

AllRes::AllRes(const Content& content, const Layouts& layouts)
    : SaveDate(content.NewRun),
      AllAllyDate(content.Allies),
      AllRelic(content.Relics),
      AllCardDate(content.Cards),
      AllTowerDate(content.Towers),
      AllGiftDate(content.Gifts) {
  GlobalDate.AllPropDate = content.Props;
  // A picture list whose name is not in PictureLists is skipped without a message.
  for (const auto& [list, names] : content.Pictures)
    if (auto member = PictureLists().find(list); member != PictureLists().end()) (this->*(member->second)).Names = names;
  MapChoseBtn = layouts.Template("MapChoseBtn");
  DiaChoseBtn = layouts.Template("DiaChoseBtn");
  EnemyPre = layouts.Template("EnemyPre");
  DiaDate.AllDiaDate = content.Dialogues;
  EnemyDate.AllEnemyDate = content.Enemies;
  SpeEnemyDate.AllEnemyDate = content.TrainingEnemies;
  // FindCard and FindCardPool read this list, not the member AllCardDate filled above.
  CardDate.AllCardDate = content.Cards;
}

const std::map<std::string, PictureList AllRes::*>& AllRes::PictureLists() {
  // Built at the first call, so the constructor can already use it; a new picture list needs a row
  // here to be both filled and found.
  static const std::map<std::string, PictureList AllRes::*> lists = {
      {"UIPics", &AllRes::UIPics},   {"CharPics", &AllRes::CharPics},   {"BackPics", &AllRes::BackPics},
      {"CGPics", &AllRes::CGPics},   {"EnemyPics", &AllRes::EnemyPics}, {"CardPics", &AllRes::CardPics}};
  return lists;
}

const PictureList* AllRes::Pictures(const std::string& list) const {
  auto it = PictureLists().find(list);
  return it == PictureLists().end() ? nullptr : &(this->*(it->second));
}

const XDiaDate* AllRes::FindDia(const std::string& name) const {
  return FirstNamed(DiaDate.AllDiaDate, &XDiaDate::DiaName, name);
}

// Repeats the search of FindDia because FirstNamed takes its list as const and could not return a
// record the caller may change.
XDiaDate* AllRes::DiaToShow(const std::string& name) {
  auto& dialogues = DiaDate.AllDiaDate;
  auto it = std::find_if(dialogues.begin(), dialogues.end(), [&](const XDiaDate& dia) { return dia.DiaName == name; });
  return it == dialogues.end() ? nullptr : &*it;
}

const XEnemyDate* AllRes::FindEnemy(const std::string& name) const {
  // The mode decides at each call: in "训练" only the training enemies are searched, otherwise only
  // the ordinary ones, so one name can give different records.
  const auto& list = GlobalDate.Mode() == "训练" ? SpeEnemyDate.AllEnemyDate : EnemyDate.AllEnemyDate;
  return FirstNamed(list, &XEnemyDate::Name, name);
}

const XCardDate* AllRes::FindCard(const std::string& entry) const {
  // front() on an empty list is undefined, hence the early return.
  if (CardDate.AllCardDate.empty()) return nullptr;
  // Only the first pool is searched, so a card listed solely in a later pool is not found. The
  // addition is cut off first, so "A/B" finds card "A".
  return FirstNamed(CardDate.AllCardDate.front().AllCard, &XCardDate::CardName, EntryCardName(entry));
}

const CardType* AllRes::FindCardPool(const std::string& name) const {
  return FirstNamed(CardDate.AllCardDate, &CardType::Name, name);
}

const RelicDate* AllRes::FindRelic(const std::string& name) const {
  // As with cards, only the first group counts, and it must exist before front() is called.
  if (AllRelic.empty()) return nullptr;
  return FirstNamed(AllRelic.front().AllRelic, &RelicDate::Name, name);
}

const AllyDate* AllRes::FindAlly(const std::string& name) const { return FirstNamed(AllAllyDate, &AllyDate::Name, name); }

const TowerDate* AllRes::FindTower(const std::string& name) const {
  return FirstNamed(AllTowerDate, &TowerDate::Name, name);
}

const GiftDate* AllRes::FindGift(const std::string& name) const { return FirstNamed(AllGiftDate, &GiftDate::Name, name); }

}  // namespace dw
