// The start of a battle and the two refreshes that bring the screen in line with its state.
#include <algorithm>
#include <array>
#include <iostream>

#include "engine/layouts.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/victory_moment.hpp"
#include "game/picks/relic_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_story.hpp"

namespace dw {

namespace {

// Story battles that fight with decks of their own, by the middle enemy's name.
struct StoryDecks {
  // Any one of these names in the middle slot selects the decks.
  std::vector<const char*> bosses;
  // Copied whole into the draw pile; repeated names are separate cards.
  std::vector<std::string> left;
  // Replaces the side's shown name, from which ShowPortraits then picks the portrait.
  const char* leftName;
  std::vector<std::string> right;
  const char* rightName;
};

const std::vector<StoryDecks>& StoryBattles() {
  // Built on the first call and kept, since vectors of strings cannot be a constexpr table like
  // the badges below.
  static const std::vector<StoryDecks> battles = {
      {{"模糊的回忆", "记忆碎片"},
       {"拒绝疏导", "扔掉药物", "笔记暗示", "全力回忆", "自言自语", "扔掉药物", "全力回忆"},
       "挣扎",
       {"梦中的呼唤", "梦中的呼唤", "梦中的她们", "梦中的女孩", "梦中的身影"},
       "呼唤"},
      {{"留恋的一切"}, {"抹除留恋", "抹除留恋", "抹除留恋", "抹除留恋"}, "恶意",
       {"抹除留恋", "抹除留恋", "抹除留恋", "抹除留恋"}, "恶意"}};
  return battles;
}

// The player's state badges, each shown with its counter while it is 1 or more.
constexpr std::array<std::pair<const char*, int FightCon::*>, 10> kPlayerBadges = {{
    {"Burn", &FightCon::PBurn},
    {"Blood", &FightCon::PBlood},
    {"Pois", &FightCon::PPois},
    {"Confuse", &FightCon::PConfuse},
    {"Disabled", &FightCon::PDisabled},
    {"Fragile", &FightCon::PFragile},
    {"Dream", &FightCon::PDream},
    {"Immune", &FightCon::PImmune},
    {"Empathy", &FightCon::PEmpathy},
    {"Meat", &FightCon::PMeat},
}};

// An enemy's state badges: the value, and the second number some of them show (or none).
struct EnemyBadge {
  // Also the name of the badge's node in the enemy's "BuffPanel".
  const char* name;
  int XEnemyDate::*value;
  // nullptr for a badge with one number; CharFresh then leaves "SpecCount" alone.
  int XEnemyDate::*second;
};
constexpr std::array<EnemyBadge, 7> kEnemyBadges = {{
    {"Pois", &XEnemyDate::Pois, nullptr},
    {"Confuse", &XEnemyDate::Confuse, &XEnemyDate::AntiConfuse},
    {"Tear", &XEnemyDate::Tear, nullptr},
    {"Curse", &XEnemyDate::Curse, &XEnemyDate::CureseRemain},
    {"Burn", &XEnemyDate::Burn, &XEnemyDate::BurnRemain},
    {"AntiAtk", &XEnemyDate::AntiAtk, nullptr},
    {"Weak", &XEnemyDate::Weak, nullptr},
}};

// Accepts a null node, so callers can pass the result of a Find straight in and a part absent from
// the layout is skipped.
void SetText(Node* node, const std::string& text) {
  if (node) node->text = text;
}

// The text of the first child of `node`'s child number `index`.
void SetNestedText(Node* node, size_t index, const std::string& text) {
  // Either level may be missing; the null is handed on to SetText, which ignores it.
  Node* holder = node ? node->Child(index) : nullptr;
  SetText(holder ? holder->Child(0) : nullptr, text);
}

std::string Pair(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// The slot whose enemy's fall wins the battle: its figure wears the crown and the gold name plate.
constexpr size_t kMainSlot = 1;
constexpr std::array<const char*, 2> kMainMarks = {"Crown", "NamePlate"};

}  // namespace

void FightCon::FightLoad(const std::string& EnemyLeft, const std::string& Boss, const std::string& EnemyRight) {
  AllRes& res = Con.links.res;
  StopEnemyPhase();  // a phase of an earlier battle still waiting acts no more
  EndVictoryMoment(*this);
  // The battle is fought where the run's map lies (a hub's battle keeps the last map's place).
  if (const TowerStory* place = FindTowerStory(res.SaveDate.TowerName)) Sky->picture = std::string(place->backdrop);
  isBoss = false;
  for (Node* ally : Allys)
    if (ally) ally->shown = false;
  for (size_t slot = 0; slot < Enemy.size(); ++slot) {
    Enemy[slot].Name.clear();
    if (Enemys[slot]) Enemys[slot]->RemoveChildren();
  }
  for (size_t slot = 0; slot < Ally.size(); ++slot) {
    Ally[slot] = AllyDate{};
    Node* figure = Allys[slot];
    if (!figure) continue;
    SetText(figure->Find("Name"), "");
    if (Node* pic = figure->Find("Pic")) {
      pic->pictureList = "EnemyPics";
      pic->picture = res.EnemyPics.Find("Nothing");
    }
    for (const char* part : {"Blood", "Atk"}) {
      Node* hidden = figure->Find(part);
      if (!hidden) continue;
      SetText(hidden->Child(0), "");
      hidden->shown = false;
    }
  }
  if (Effect) {
    Node* markers = Effect->Find("SpeEffect");
    for (const char* marker : {"LeftDream", "RightDream", "SunHeart"})
      if (Node* hidden = markers ? markers->Find(marker) : nullptr) hidden->shown = false;
    if (Node* tip = markers ? markers->Find("CheckTip") : nullptr) tip->SetTrigger("isShow");
  }
  for (Node* hand : {CardListLeft, CardListRight})
    if (hand) hand->RemoveChildren();
  DrawCardLeft.clear();
  DeadCardLeft.clear();
  DrawCardRight.clear();
  DeadCardRight.clear();
  Excite = Vigil = Idea = 0;
  NextRoundEffect.clear();
  RoundEffect.clear();
  Special.MadCount = 0;
  Special.LastCardName.clear();
  Special.TurnUseCard = 0;
  Special.PlayerRound = 1;
  Special.DreamCost = 6;
  Special.inKillDream = Special.inCurseDream = false;
  Special.EnemyState.clear();
  Special.NoCost = 0;
  Arm = 0;
  for (const auto& badge : kPlayerBadges) this->*badge.second = 0;
  if (res.GlobalDate.Mode() == "训练" && PlayerValue)
    if (Node* prop = PlayerValue->Find("CheckProp")) prop->interactable = false;  // no props in training
  for (XEnemyDate& enemy : Enemy) enemy = XEnemyDate{};
  // Left, middle, right: a middle enemy's own rules may fill or clear the sides.
  if (EnemyLeft != "1") Summon(0, EnemyLeft);
  if (Boss != "1") {
    Summon(1, Boss);
    BossName = Boss;
  }
  if (EnemyRight != "1") Summon(2, EnemyRight);
  canUseCard = true;
  if (EnemyActing) EnemyActing->shown = false;
  ValueEqu();
  DrawLeft(3);
  DrawRight(3);
  WeatherRoundEffect();
  EffectDo("回合开始");
  Fresh();
  Con.links.music.PlayBgm("Fight", isBoss ? "Boss" : "");
}

void FightCon::ValueEqu() {
  AllRes& res = Con.links.res;
  const PlayerDate& player = res.SaveDate.playerDate;
  MaxBlood = player.MaxBlood;
  Blood = player.Blood;
  Str = player.Str;
  Agi = player.Agi;
  Int = player.Int;
  EnergyLeft = EnergyLeftMax = player.EnergyLeft;
  EnergyRight = EnergyRightMax = player.EnergyRight;
  const auto& decks = res.SaveDate.Cards;
  SetText(LeftName, decks.size() > 0 ? decks[0].Name : "");
  SetText(RightName, decks.size() > 1 ? decks[1].Name : "");
  if (decks.size() > 0) DrawCardLeft.insert(DrawCardLeft.end(), decks[0].AllCard.begin(), decks[0].AllCard.end());
  if (decks.size() > 1) DrawCardRight.insert(DrawCardRight.end(), decks[1].AllCard.begin(), decks[1].AllCard.end());

  // The tutorial opens over the profile's first battle, whatever the mode, and is kept as seen
  // across runs at once, so a battle quit before it is closed does not bring it back.
  if (!res.GlobalDate.BattleTaught && TeachPanel) {
    TeachPanel->shown = true;
    res.GlobalDate.BattleTaught = true;
    Con.links.persist.SaveGlob();
  }
  const std::string& middle = Enemy[1].Name;
  for (const StoryDecks& story : StoryBattles()) {
    if (std::find(story.bosses.begin(), story.bosses.end(), middle) == story.bosses.end()) continue;
    DrawCardRight = story.right;
    DeadCardRight.clear();
    SetText(RightName, story.rightName);
    DrawCardLeft = story.left;
    DeadCardLeft.clear();
    SetText(LeftName, story.leftName);
  }
  ShowPortraits();
  EffectDo("战斗开始");
  EnemyPowDo("战斗开始", 1);
}

void FightCon::ShowPortraits() {
  const AllRes& res = Con.links.res;
  Node* figure = PlayerPos ? PlayerPos->Child(0) : nullptr;
  // The label's text is the key for the picture, so whatever name the side shows decides its
  // portrait.
  for (auto [pic, name] : {std::pair{"LeftPic", LeftName}, std::pair{"RightPic", RightName}}) {
    Node* portrait = figure ? figure->Find(pic) : nullptr;
    if (!portrait || !name) continue;
    // A picture without a file of its own is painted by the window from its name.
    const std::string found = res.CharPics.Find(name->text);
    portrait->pictureList = "CharPics";
    // With no file found, the name itself goes into the picture field for the window to paint.
    portrait->picture = found.empty() ? name->text : found;
  }
}

void FightCon::Fresh() {
  for (const char* side : {"Left", "Right"})
    for (Card* card : Hand(side)) card->Fresh();
  for (Node* hand : {CardListLeft, CardListRight})
    if (hand) FitHand(*hand);
  ShowPileCounts();
  SetText(BloodText, Pair(Blood, MaxBlood));
  if (LifeBar) {
    // The bar shows the share of life lost, in percent.
    const int kept = MaxBlood > 0 ? static_cast<int>(static_cast<float>(Blood) * 100 / static_cast<float>(MaxBlood)) : 0;
    LifeBar->minValue = 0;
    LifeBar->maxValue = 100;
    LifeBar->value = static_cast<float>(100 - kept);
  }
  SetText(PlayerArm ? PlayerArm->Find("Text") : nullptr, std::to_string(Arm));
  SetText(EnergyLeftText, Pair(EnergyLeft, EnergyLeftMax));
  SetText(EnergyRightText, Pair(EnergyRight, EnergyRightMax));
  SetText(StrText, Pair(Str, Excite));
  SetText(AgiText, Pair(Agi, Vigil));
  for (const auto& [name, counter] : kPlayerBadges) {
    Node* badge = BuffPanel ? BuffPanel->Find(name) : nullptr;
    if (!badge) continue;
    badge->shown = this->*counter >= 1;
    SetNestedText(badge, 0, std::to_string(this->*counter));
  }
  if (Node* dream = BuffPanel ? BuffPanel->Find("Dream") : nullptr) SetNestedText(dream, 1, std::to_string(Special.DreamCost));
  for (size_t slot = 0; slot < Ally.size(); ++slot) {
    if (!Allys[slot]) continue;
    Node* figure = Allys[slot];
    if (Node* blood = figure->Find("Blood")) SetText(blood->Child(0), std::to_string(Ally[slot].Blood));
    if (Node* atk = figure->Find("Atk")) SetText(atk->Child(0), std::to_string(Ally[slot].Dam));
  }
  if (PConfuse > 0) {
    // Confusion hides the numbers, not the changes.
    SetText(BloodText, "????");
    SetText(EnergyLeftText, "???");
    SetText(EnergyRightText, "???");
  }
}

void FightCon::CharFresh() {
  for (size_t slot = 0; slot < Enemy.size(); ++slot) {
    XEnemyDate& enemy = Enemy[slot];
    Node* figure = Enemys[slot] ? Enemys[slot]->Find("EnemyPre") : nullptr;
    if (!figure || enemy.Name.empty()) continue;
    SetText(figure->Find("Name"), enemy.Name);
    for (const char* mark : kMainMarks)
      if (Node* shown = figure->Find(mark)) shown->shown = slot == kMainSlot;
    SetText(figure->Find("Blood"), Pair(std::max(enemy.Blood, 0), enemy.MaxBlood));
    if (Node* bar = figure->Find("BloodBar")) {
      // Like the player's life bar, it fills with the life lost, so both drain the same way.
      const int max = std::max(enemy.MaxBlood, 1);
      bar->minValue = 0;
      bar->maxValue = static_cast<float>(max);
      bar->value = static_cast<float>(std::clamp(max - enemy.Blood, 0, max));
    }
    if (Node* arm = figure->Find("Arm")) {
      arm->text = std::to_string(enemy.Arm);
      arm->shown = enemy.Arm > 0;
    }
    // The intent follows the enemy's current strength and endurance.
    std::string act = enemy.NowAtk.AtkName;
    const auto entry = std::find_if(enemy.Atks.begin(), enemy.Atks.end(),
                                    [&](const EnemyAtkDate& atk) { return atk.AtkName == enemy.NowAtk.AtkName; });
    if (entry != enemy.Atks.end()) {
      if (entry->Damage > 0) {
        enemy.NowAtk.Damage = std::max(entry->Damage + enemy.Str + enemy.Excite, 1);
        act += "[" + std::to_string(enemy.NowAtk.Damage) + "*" + std::to_string(enemy.NowAtk.DamCount) + "]";
      }
      if (entry->ArmAdd > 0) {
        enemy.NowAtk.ArmAdd = entry->ArmAdd + enemy.Agi + enemy.Vigil;
        act += "[" + std::to_string(enemy.NowAtk.ArmAdd) + "]";
      }
    }
    SetText(figure->Find("Act"), enemy.Dizz ? (IntentUnknown[slot] ? "?" : "眩晕") : act);
    ShowAtkIcons(static_cast<int>(slot));  // the badges say what the text says
    Node* badges = figure->Find("BuffPanel");
    for (const EnemyBadge& state : kEnemyBadges) {
      Node* badge = badges ? badges->Find(state.name) : nullptr;
      if (!badge) continue;
      const int value = enemy.*state.value;
      badge->shown = value >= 1;
      SetText(badge->FindPath("Count/Text"), std::to_string(value));
      if (state.second) SetText(badge->FindPath("SpecCount/Text"), std::to_string(enemy.*state.second));
    }
  }
}

void FightCon::ShowRelic() {
  if (!RelicList) return;
  if (Node* panel = RelicList->Parent()) panel->shown = true;
  // The list is rebuilt on each call; without this the relics would appear twice on the second
  // opening.
  RelicList->RemoveChildren();
  const AllRes& res = Con.links.res;
  for (const RelicDate& owned : res.SaveDate.RelicHave) {
    // The save is used for the name alone, and the view is filled from the content's record. A
    // name the content does not know is reported and skipped, and the rest still appear.
    const RelicDate* relic = res.FindRelic(owned.Name);
    if (!relic) {
      std::cerr << "dreamward: no relic named \"" << owned.Name << "\"\n";
      continue;
    }
    Node* view = Con.links.layouts.Instantiate("RelicPre", *RelicList);
    // A missing layout would fail for each further relic too, so the whole list is given up.
    if (!view) return;
    auto& shown = AttachTo<RelicPre>(*view, *relic, res);
    shown.LoadDate(Con);
    shown.ShowOnly();
  }
}

}  // namespace dw
