/*
 * Walks the loaded content and turns the picture names it holds into one flat listing of list,
 * name, kind and context. ListPictures feeds a Lister, which drops names that show nothing and
 * keeps the first entry of a repeated (list, name), so the order of its loops decides which kind
 * and context a shared picture gets. Two helper maps built from the same content supply what the
 * entries lack: an enemy's tower and a derived card's source pool. The remaining functions search
 * the listing, choose a kind for an unlisted name and merge the names into per-list tables.
 */
#include "app/art/listing.hpp"

#include <algorithm>
#include <set>

#include "app/art/board_pieces.hpp"
#include "app/art/card_traits.hpp"

#include "game/content/content.hpp"
#include "game/title/characters.hpp"

namespace dw::art {

namespace {

// Plain pointers to string literals let the table below be constexpr.
struct FixedPicture {
  const char* list;
  const char* name;
  PictureKind kind;
  const char* context;
};

// Names the game's own logic and layouts use: the death screen's scenes by killer group, the
// tower map's points (the fight point keeps the template's picture), the empty ally.
constexpr FixedPicture kFixed[] = {
    {"UIPics", "End1", PictureKind::EndScene, "sun"},       {"UIPics", "End2", PictureKind::EndScene, "ward"},
    {"UIPics", "End3", PictureKind::EndScene, "eye"},       {"UIPics", "End4", PictureKind::EndScene, "stone"},
    {"UIPics", "End5", PictureKind::EndScene, "nightmare"}, {"UIPics", "button_white_11", PictureKind::MapPoint, "fight"},
    {"UIPics", "button_white_22", PictureKind::MapPoint, "rest"}, {"UIPics", "button_white_25", PictureKind::MapPoint, "event"},
    {"UIPics", "button_white_36", PictureKind::MapPoint, "shop"}, {"UIPics", "button_white_40", PictureKind::MapPoint, "upgrade"},
    {"UIPics", "Kou_32", PictureKind::MapPoint, "dialogue"},  {"EnemyPics", "Nothing", PictureKind::Empty, ""},
};

// Keeps entries in the order of the Add calls. A later Add of a known (list, name) is dropped
// whole, even when its kind or context differs, so the caller's order settles conflicts.
class Lister {
 public:
  void Add(const std::string& list, const std::string& name, PictureKind kind, const std::string& context) {
    if (name.empty() || name == "00") return;  // "" and "00" show no picture
    // The newline keeps the two parts of the key apart: without it "AB" + "C" and "A" + "BC" would
    // collide.
    if (seen_.insert(list + '\n' + name).second) out_.push_back({list, name, kind, context});
  }
  // Empties out_ while seen_ keeps its keys, so this has to be the last call: a name added again
  // afterwards would be dropped.
  std::vector<ListedPicture> Take() { return std::move(out_); }

 private:
  std::set<std::string> seen_;
  std::vector<ListedPicture> out_;
};

// Each enemy's first tower: its figure takes the colour of that domain.
std::map<std::string, std::string> EnemyTowers(const Content& content) {
  std::map<std::string, std::string> towers;
  for (const TowerDate& tower : content.Towers)
    for (const TowerNodeDate& group : tower.Node)
      for (const std::string& slots : group.Enemys)
        for (size_t start = 0; start <= slots.size();) {
          // find gives npos when no '/' is left, and min turns that into the end of the text. For
          // "a/b" the pieces start at 0 and 2; start then becomes 4, past the size of 3, and the
          // loop ends.
          const size_t end = std::min(slots.find('/', start), slots.size());
          // emplace leaves an existing entry alone, which is what makes the first tower win.
          towers.emplace(slots.substr(start, end - start), tower.Name);
          start = end + 1;
        }
  // Dice boards come after the towers, so a board gives an enemy its domain only when no tower
  // holds that enemy.
  for (const JumpConDate& board : content.NewRun.MyJumpDate)
    for (const std::string& enemy : board.Enemys) towers.emplace(enemy, board.Name);
  return towers;
}

// A derived card's source: the pool of the first card that puts it into a hand or a pile.
std::map<std::string, std::string> DerivedSources(const Content& content) {
  std::map<std::string, std::string> sources;
  for (const CardType& pool : content.Cards) {
    // Neither pool can be a source, so a card that only derived cards make gets no entry here.
    if (pool.Name == "所有" || pool.Name == "衍生") continue;
    // An entry may carry more after a '/', which is cut off to leave the card's name; without a
    // '/', substr keeps the whole text.
    for (const XCardDate& card : pool.AllCard)
      for (const CardEffectDate& effect : card.Date)
        for (const auto* entries : {&effect.AddHand, &effect.AddOtherStore, &effect.AddStore})
          for (const std::string& entry : *entries) sources.emplace(entry.substr(0, entry.find('/')), pool.Name);
  }
  return sources;
}

}  // namespace

Size DefaultSize(PictureKind kind) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a kind added without a size. The return after the switch serves values outside the
  // enumeration.
  switch (kind) {
    case PictureKind::Portrait: return {600, 900};
    case PictureKind::Background: return {960, 540};
    case PictureKind::Inset: return {600, 360};
    case PictureKind::Event: return {480, 427};
    case PictureKind::Enemy: return {320, 320};
    case PictureKind::Card: return {260, 200};
    case PictureKind::Icon: return {160, 160};
    case PictureKind::Character: return {250, 360};
    case PictureKind::EndScene: return {440, 540};
    case PictureKind::MapPoint: return {128, 128};
    case PictureKind::BoardPiece: return {256, 168};
    case PictureKind::Empty: return {96, 72};
  }
  return {128, 128};
}

// CardPics is shared by characters, cards, relics and props, added in that order: a picture that a
// character and a card both name stays a Character. Moving a loop can therefore change a picture's
// kind, and with it its size.
std::vector<ListedPicture> ListPictures(const Content& content) {
  Lister lister;
  for (const FixedPicture& fixed : kFixed) lister.Add(fixed.list, fixed.name, fixed.kind, fixed.context);
  for (const std::string& piece : BoardPieceNames()) lister.Add("UIPics", piece, PictureKind::BoardPiece, piece);
  for (const Character& character : Characters()) {
    lister.Add("CardPics", character.Pic, PictureKind::Character, character.Name);
    lister.Add("CharPics", character.Name, PictureKind::Portrait, "");  // the battle's pair, by their pools' names
  }
  const auto sources = DerivedSources(content);
  for (const CardType& pool : content.Cards) {
    if (pool.Name == "所有") continue;  // built from the others: each card under its own pool
    for (const XCardDate& card : pool.AllCard) {
      const auto source = sources.find(card.CardName);
      // The source counts only for cards of the derived pool; one without a known source keeps
      // "衍生" as its pool.
      const bool derived = pool.Name == "衍生" && source != sources.end();
      lister.Add("CardPics", card.CardPic, PictureKind::Card, CardArtContext(derived ? source->second : pool.Name, card));
    }
  }
  for (const RelicType& kind : content.Relics) {
    if (kind.Name == "所有") continue;
    for (const RelicDate& relic : kind.AllRelic) lister.Add("CardPics", relic.Pic, PictureKind::Icon, kind.Name);
  }
  for (const PropDate& prop : content.Props) lister.Add("CardPics", prop.Pic, PictureKind::Icon, "道具:" + prop.PropertyName);
  const auto towers = EnemyTowers(content);
  // The tower is found by the enemy's name, but the entry is listed by its picture, so enemies
  // sharing a picture get the context of the first.
  auto enemies = [&](const std::vector<XEnemyDate>& list, const std::string& fallback) {
    for (const XEnemyDate& enemy : list) {
      const auto tower = towers.find(enemy.Name);
      lister.Add("EnemyPics", enemy.Pic, PictureKind::Enemy, tower != towers.end() ? tower->second : fallback);
    }
  };
  enemies(content.Enemies, "");
  enemies(content.TrainingEnemies, "梦海");
  for (const AllyDate& ally : content.Allies) lister.Add("EnemyPics", ally.Pic, PictureKind::Enemy, "召唤");
  for (const XDiaDate& dialogue : content.Dialogues)
    for (const DiaDate& line : dialogue.Dias) {
      lister.Add("CharPics", line.CharPic, PictureKind::Portrait, "");
      // BackPics holds scenes and insets alike: if one line names the same picture for both, it is
      // a Background because that is added first.
      lister.Add("BackPics", line.BackPic, PictureKind::Background, "");
      lister.Add("BackPics", line.InPic, PictureKind::Inset, "");
    }
  for (const TowerDate& tower : content.Towers)
    for (const TowerNodeDate& group : tower.Node)
      for (const ThingDate& event : group.Thing) lister.Add("CGPics", event.Pic, PictureKind::Event, tower.Name);
  for (const JumpConDate& board : content.NewRun.MyJumpDate) lister.Add("BackPics", board.MapPic, PictureKind::Background, board.Name);
  return lister.Take();
}

// The pointer leads into the vector passed in, so it holds only while that vector lives unchanged.
const ListedPicture* FindListed(const std::vector<ListedPicture>& listing, const std::string& list, const std::string& name) {
  auto it = std::find_if(listing.begin(), listing.end(), [&](const ListedPicture& p) { return p.list == list && p.name == name; });
  return it == listing.end() ? nullptr : &*it;
}

// A list can hold several kinds, so this is a broad choice: a relic's emblem judged by "CardPics"
// alone comes out as a Card, as does a name from an unknown list.
PictureKind KindOfList(const std::string& list) {
  static const std::map<std::string, PictureKind> kinds = {
      {"UIPics", PictureKind::MapPoint}, {"CharPics", PictureKind::Portrait}, {"BackPics", PictureKind::Background},
      {"CGPics", PictureKind::Event},    {"EnemyPics", PictureKind::Enemy},   {"CardPics", PictureKind::Card}};
  const auto it = kinds.find(list);
  return it == kinds.end() ? PictureKind::Card : it->second;
}

void AddListedNames(const std::vector<ListedPicture>& listing, std::map<std::string, std::vector<std::string>>& lists) {
  for (const ListedPicture& picture : listing) lists[picture.list].push_back(picture.name);
  // This tidies the whole map, including names and lists that were there before the call. unique
  // drops only equal neighbours, so the sort must come first.
  for (auto& [list, names] : lists) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
  }
}

}  // namespace dw::art
