// Placing an enemy into a slot: an independent copy of its content record, the nightmare's growth,
// its first intent, the rules of the enemies that bring companions or change on arrival, and its
// figure with the intent icons.
#include <array>
#include <charconv>
#include <functional>
#include <iostream>
#include <map>

#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/char_pre.hpp"
#include "game/fight/fight_con.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kMiddle = 1;

// The number of a value text: the integer from its fifth character on (0 when there is none).
int ValueNumber(const std::string& value) { return utf8::LeadingInt(utf8::From(value, 4)); }

// The nightmare's growth of a content number: x * 0.05 * DreamHard * Day in single precision, in
// that order, truncated toward zero and added to x.
int Grow(int x, float DreamHard, int Day) {
  const float growth = static_cast<float>(x) * 0.05f * DreamHard * static_cast<float>(Day);
  return x + static_cast<int>(growth);
}

// A value text with its number grown: its first four characters, then the grown number.
void GrowValue(std::string& value, float DreamHard, int Day) {
  if (value.empty()) return;
  value = utf8::Sub(value, 0, 4) + std::to_string(Grow(ValueNumber(value), DreamHard, Day));
}

void GrowEnemy(XEnemyDate& enemy, float DreamHard, int Day) {
  for (int* number : {&enemy.MaxBlood, &enemy.Blood, &enemy.Arm, &enemy.Str, &enemy.Excite, &enemy.Agi, &enemy.Vigil})
    *number = Grow(*number, DreamHard, Day);
  for (EnemyPow& pow : enemy.Pows) {
    GrowValue(pow.PValueCon, DreamHard, Day);
    GrowValue(pow.ValueCon, DreamHard, Day);
  }
  for (EnemyAtkDate& atk : enemy.Atks) {
    atk.Damage = Grow(atk.Damage, DreamHard, Day);
    atk.ArmAdd = Grow(atk.ArmAdd, DreamHard, Day);
    GrowValue(atk.ValueCon, DreamHard, Day);
    GrowValue(atk.PValueCon, DreamHard, Day);
  }
}

// The copy a slot takes: everything but what a battle enemy starts without.
XEnemyDate SlotCopy(const XEnemyDate& record) {
  XEnemyDate enemy = record;
  enemy.Int = enemy.Idea = enemy.CureseRemain = enemy.BurnRemain = 0;
  enemy.EffectDate.clear();
  enemy.NowAtk = EnemyAtkDate{};
  return enemy;
}

// The first intent: the last attack that is ready, raised by the enemy's values.
void FirstAtk(XEnemyDate& enemy) {
  const EnemyAtkDate* ready = nullptr;
  for (const EnemyAtkDate& atk : enemy.Atks)
    if (atk.Interval < 1) ready = &atk;
  if (!ready) return;
  enemy.NowAtk = *ready;
  enemy.NowAtk.Damage = ready->Damage + enemy.Str + enemy.Excite;
  enemy.NowAtk.ArmAdd = ready->ArmAdd + enemy.Agi + enemy.Vigil;
}

constexpr std::array<const char*, 6> kBuds = {"瘟疫胎芽", "色孽胎芽", "恐虐胎芽", "毁灭胎芽", "纷争胎芽", "奸奇胎芽"};

}  // namespace

void FightCon::Summon(int Count, const std::string& Name) {
  if (Count < 0 || Count >= static_cast<int>(Enemy.size())) return;
  const size_t slot = static_cast<size_t>(Count);
  AllRes& res = Con.links.res;
  if (Enemys[slot]) Enemys[slot]->RemoveChildren();
  Enemy[slot] = XEnemyDate{};
  const XEnemyDate* record = res.FindEnemy(Name);
  if (!record) {
    if (!Name.empty()) std::cerr << "dreamward: no enemy named \"" << Name << "\"\n";  // "" leaves the slot empty
    return;
  }
  Enemy[slot] = SlotCopy(*record);
  if (record->isBoss) isBoss = true;
  if (res.GlobalDate.Mode() == "梦魇") GrowEnemy(Enemy[slot], res.SaveDate.DreamHard, res.SaveDate.playerDate.Day);
  FirstAtk(Enemy[slot]);

  // Enemies that bring companions or change on arrival, tested in this order.
  using Rule = std::function<void()>;
  const std::vector<std::pair<std::vector<const char*>, Rule>> rules = {
      {{"枪炮魔女"}, [this] { Summon(0, "枪"); Summon(2, "炮"); }},
      {{"战争魔女"}, [this] { Summon(0, "导弹"); Summon(2, "病毒"); }},
      {{"命运魔女"}, [this] { Summon(0, "过去"); Summon(2, "未来"); }},
      {{"初神残识"},
       [this, &res] { Enemy[kMiddle].Blood = res.GlobalDate.GodBlood <= 99 ? 100 : res.GlobalDate.GodBlood; }},
      {{"外神之种"}, [this] { Summon(0, "触须"); Summon(2, "触须"); }},
      {{"识海的傀儡", "命运魔女"}, [this] { Enemy[kMiddle].Str += Special.PlayerRound; }},
      {{"胎衣"},
       [this] {
         const int left = Con.links.random.Range(0, static_cast<int>(kBuds.size()));
         Summon(0, kBuds[static_cast<size_t>(left)]);
         const int right = Con.links.random.Range(0, static_cast<int>(kBuds.size()));
         Summon(2, kBuds[static_cast<size_t>(right)]);
       }},
      {{"初始的侵蚀"}, [this] {
         const bool strife = Enemy[0].Name == "纷争胎芽" || Enemy[2].Name == "纷争胎芽";
         for (size_t side : {size_t{0}, size_t{2}}) {
           XEnemyDate& drained = Enemy[side];
           if (drained.Blood <= 0) continue;
           if (!drained.Pows.empty()) Enemy[kMiddle].Pows.push_back(drained.Pows.front());
           drained.Blood = -50;
           drained.DeadEffect.Name.clear();
           Dead(static_cast<int>(side));
         }
         if (strife) {
           Summon(0, "绿皮");
           Summon(2, "绿皮");
         }
       }}};
  for (const auto& [names, rule] : rules)
    for (const char* name : names)
      if (Name == name) {
        rule();
        break;
      }

  Node* anchor = Enemys[slot];
  if (!anchor) return;
  anchor->SetTrigger("isMage");
  if (Node* figure = Con.links.layouts.Instantiate("EnemyPre", *anchor)) {
    figure->rect.x = figure->rect.y = 0;
    if (Node* pic = figure->Find("CharPic")) {
      pic->pictureList = "EnemyPics";
      // A picture without a file of its own is painted by the window from its name.
      const std::string found = res.EnemyPics.Find(Enemy[slot].Pic);
      pic->picture = found.empty() ? Enemy[slot].Pic : found;
    }
    AttachTo<CharPre>(*figure, *this);  // pressing the figure describes it
  }
  ShowAtkIcons(Count);
  if (!canUseCard) Enemy[slot].Dizz = IntentUnknown[slot] = true;
  CharFresh();
}

void FightCon::ShowAtkIcons(int Count) {
  if (Count < 0 || Count >= static_cast<int>(Enemy.size()) || !Enemys[static_cast<size_t>(Count)]) return;
  Node* figure = Enemys[static_cast<size_t>(Count)]->Find("EnemyPre");
  Node* act = figure ? figure->Find("Act") : nullptr;
  if (!act) return;
  const XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
  const EnemyAtkDate& atk = enemy.NowAtk;
  const std::string valueName = utf8::Sub(atk.ValueCon, 2, 2);
  const std::map<std::string, bool> icons = {
      {"Atk", atk.Damage > 0},
      {"Arm", atk.ArmAdd > 0},
      {"Spe", !atk.Summon.empty() || !atk.ValueCon.empty() || !atk.PValueCon.empty()},
      {"StrUp", !atk.ValueCon.empty() && valueName == "力量"},
      {"AgiUp", !atk.ValueCon.empty() && valueName == "敏捷"}};
  for (const auto& [name, shown] : icons) {
    Node* icon = act->Find(name);
    if (!icon) continue;
    icon->shown = shown && !enemy.Dizz;  // a dizzy enemy's intent text is hidden, and so are its badges
    if (Node* des = icon->Find("Des"); des && shown && (name == "StrUp" || name == "AgiUp"))
      des->text = std::to_string(ValueNumber(atk.ValueCon));
  }
}

}  // namespace dw
