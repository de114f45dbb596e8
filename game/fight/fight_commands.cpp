// The battle's value commands: "增加力量3" raises the player's strength by 3, and the same text on an
// enemy slot raises that enemy's. Two characters of direction, two of kind, then the amount (all the
// rest, so "05" reads as 5).
#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string_view>

#include "engine/node.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"

namespace dw {

namespace {

struct Command {
  std::string head;  // direction and kind, as the floating text repeats them
  std::string kind;
  int sign = 0;  // +1 increase, -1 decrease, 0 another direction: the value stays, the rest happens
  int amount = 0;
};

std::optional<Command> ReadCommand(const std::string& Value) {
  if (Value.empty()) return std::nullopt;  // no command at all
  Command command;
  command.head = utf8::Sub(Value, 0, 4);
  command.kind = utf8::Sub(Value, 2, 2);
  const std::string direction = utf8::Sub(Value, 0, 2);
  command.sign = direction == "增加" ? 1 : direction == "减少" ? -1 : 0;
  if (!utf8::ParseInt(utf8::From(Value, 4), command.amount)) {
    std::cerr << "dreamward: bad value command \"" << Value << "\"\n";
    return std::nullopt;
  }
  return command;
}

// ---- The player's kinds ----

// When an increase fires the enemies' attribute-increase powers.
enum class Fires { Never, UnlessPure, Always };
// What shows after the change.
enum class Shows { Nothing, Strength, Agility, Intellect };

struct PlayerKind {
  std::string_view kind;
  int& (*field)(FightCon&);
  bool negative;  // a negative state: immunity blocks any change of it
  Fires fires;
  Shows shows;
};

constexpr std::array<PlayerKind, 17> kPlayerKinds = {{
    {"力量", [](FightCon& f) -> int& { return f.Str; }, false, Fires::UnlessPure, Shows::Strength},
    {"兴奋", [](FightCon& f) -> int& { return f.Excite; }, false, Fires::UnlessPure, Shows::Strength},
    {"敏捷", [](FightCon& f) -> int& { return f.Agi; }, false, Fires::UnlessPure, Shows::Agility},
    {"警惕", [](FightCon& f) -> int& { return f.Vigil; }, false, Fires::UnlessPure, Shows::Agility},
    {"智力", [](FightCon& f) -> int& { return f.Int; }, false, Fires::UnlessPure, Shows::Intellect},
    {"启迪", [](FightCon& f) -> int& { return f.Idea; }, false, Fires::Always, Shows::Intellect},
    {"燃烧", [](FightCon& f) -> int& { return f.PBurn; }, true, Fires::Never, Shows::Nothing},
    {"流血", [](FightCon& f) -> int& { return f.PBlood; }, true, Fires::Never, Shows::Nothing},
    {"中毒", [](FightCon& f) -> int& { return f.PPois; }, true, Fires::Never, Shows::Nothing},
    {"迷惑", [](FightCon& f) -> int& { return f.PConfuse; }, true, Fires::Never, Shows::Nothing},
    {"残废", [](FightCon& f) -> int& { return f.PDisabled; }, true, Fires::Never, Shows::Nothing},
    {"脆弱", [](FightCon& f) -> int& { return f.PFragile; }, true, Fires::Never, Shows::Nothing},
    {"癫狂", [](FightCon& f) -> int& { return f.Special.MadCount; }, false, Fires::Never, Shows::Nothing},
    {"编织", [](FightCon& f) -> int& { return f.PDream; }, false, Fires::Never, Shows::Nothing},
    {"免疫", [](FightCon& f) -> int& { return f.PImmune; }, false, Fires::Never, Shows::Nothing},
    {"共感", [](FightCon& f) -> int& { return f.PEmpathy; }, false, Fires::Never, Shows::Nothing},
    {"血肉", [](FightCon& f) -> int& { return f.PMeat; }, false, Fires::Never, Shows::Nothing},
}};

// The place, as the presentation names it, of a node under the battle screen.
std::string PlaceOf(const Node* node, const Node* screen) {
  std::string path;
  for (; node && node != screen; node = node->Parent()) path = node->name + (path.empty() ? "" : "/" + path);
  return node == screen ? path : std::string();
}

// ---- The enemies' kinds ----

// Confusion that reaches its threshold stuns, and the next stun needs one more.
void StunCheck(FightCon& fight, XEnemyDate& enemy, int Count) {
  if (enemy.Confuse < enemy.AntiConfuse) return;
  enemy.Confuse = 0;
  ++enemy.AntiConfuse;
  enemy.Dizz = true;
  fight.AddEffect(Count, "眩晕", nullptr);
  if (Node* anchor = fight.Enemys[static_cast<size_t>(Count)])
    if (Node* act = anchor->FindDeep("Act")) act->text = "眩晕";
  fight.EffectDo("触发昏迷", "");
}

struct EnemyKind {
  std::string_view kind;
  int XEnemyDate::*field;
  bool floorZero;  // a decrease stops at 0
  void (*after)(FightCon&, XEnemyDate&, int Count);
};

constexpr std::array<EnemyKind, 12> kEnemyKinds = {{
    {"力量", &XEnemyDate::Str, true, nullptr},
    {"兴奋", &XEnemyDate::Excite, false, nullptr},
    {"敏捷", &XEnemyDate::Agi, true, nullptr},
    {"警惕", &XEnemyDate::Vigil, true, nullptr},
    {"迷茫", &XEnemyDate::Confuse, false, StunCheck},
    {"迷限", &XEnemyDate::AntiConfuse, false,
     [](FightCon&, XEnemyDate& e, int) { e.AntiConfuse = std::max(e.AntiConfuse, 1); }},
    {"撕裂", &XEnemyDate::Tear, false, nullptr},
    {"诅咒", &XEnemyDate::Curse, false,
     [](FightCon&, XEnemyDate& e, int) {
       if (e.CureseRemain == 0) e.CureseRemain = 3;
     }},
    {"燃烧", &XEnemyDate::Burn, false, [](FightCon&, XEnemyDate& e, int) { e.BurnRemain = 2; }},
    {"中毒", &XEnemyDate::Pois, false, nullptr},
    {"反击", &XEnemyDate::AntiAtk, false, nullptr},
    {"弱点", &XEnemyDate::Weak, false, nullptr},
}};

}  // namespace

void FightCon::PValueCon(int isPure, const std::string& Value) {
  const std::optional<Command> command = ReadCommand(Value);
  if (!command) return;
  const int n = command->sign * command->amount;
  if (command->kind == "生命") {
    if (command->sign > 0) {
      PBloodAdd(n);
    } else if (command->sign < 0) {
      // Armour takes the loss first; only a loss it absorbs whole counts as being hurt.
      if (-n > Arm) {
        Blood += Arm + n;
        Arm = 0;
      } else {
        Arm += n;
        EffectDo("受伤");
      }
      if (Blood <= 0) {
        EffectDo("玩家死亡时");
        if (Blood < 1) Lose();
      }
    }
    CreatObj("PowUp", "Player");
  } else if (command->kind == "护甲") {
    if (command->sign != 0) PArmAdd(n);
    AnimEffect("Arm");
  } else if (command->kind == "能量") {
    if (command->sign != 0) PEnergyAdd(n, "Both");
    CreatObj("PowUp", "Player");
  } else {
    const auto kind = std::find_if(kPlayerKinds.begin(), kPlayerKinds.end(),
                                   [&](const PlayerKind& k) { return k.kind == command->kind; });
    if (kind == kPlayerKinds.end()) return;  // a kind the player does not have
    if (kind->negative && PImmune >= 1) {
      --PImmune;
      CreatEffect("免疫", "Player");
    } else {
      kind->field(*this) += n;
    }
    const bool fires = kind->fires == Fires::Always || (kind->fires == Fires::UnlessPure && isPure == 0);
    if (command->sign > 0 && fires) EnemyPowDo("属性增加时", 1);
    Node* display = kind->shows == Shows::Strength ? StrText : kind->shows == Shows::Agility ? AgiText : nullptr;
    if (display) display->SetTrigger("isChange");
    if (kind->shows == Shows::Intellect) {
      if (PlayerPos && PlayerPos->Child(1)) CreatObj("PowUp", PlaceOf(PlayerPos->Child(1), Panel));
    } else if (kind->shows != Shows::Nothing) {
      CreatObj("PowUp", "Player");
    }
  }
  Fresh();
}

void FightCon::ValueCon(int Count, const std::string& Value) {
  if (Count < 0 || static_cast<size_t>(Count) >= Enemy.size() || Enemy[static_cast<size_t>(Count)].Name.empty()) return;
  const std::optional<Command> command = ReadCommand(Value);
  if (!command) return;
  XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
  const int n = command->sign * command->amount;
  if (command->kind == "生命") {
    if (command->sign > 0) {
      enemy.Blood += n;  // no cap
    } else if (command->sign < 0) {
      const EffectDate plain;
      TakeDam(Count, command->amount, &plain);
      if (enemy.Blood < 0) Dead(Count);
    }
  } else if (command->kind == "护甲") {
    TakeArm(Count, n);
  } else {
    const auto kind = std::find_if(kEnemyKinds.begin(), kEnemyKinds.end(),
                                   [&](const EnemyKind& k) { return k.kind == command->kind; });
    if (kind == kEnemyKinds.end()) return;  // a kind the enemies do not have
    int& field = enemy.*(kind->field);
    field = kind->floorZero && n < 0 ? std::max(0, field + n) : field + n;
    if (kind->after) kind->after(*this, enemy, Count);
  }
  AddEffect(Count, command->head + std::to_string(command->amount) + "点", nullptr);
  CharFresh();
}

namespace fight_keywords {

// "生命", "护甲" (and the player's "能量") are handled before the tables.
std::vector<std::string_view> PlayerCommandKinds() {
  return TableColumn(kPlayerKinds, [](const PlayerKind& kind) { return std::string_view(kind.kind); }, {"生命", "护甲", "能量"});
}

std::vector<std::string_view> EnemyCommandKinds() {
  return TableColumn(kEnemyKinds, [](const EnemyKind& kind) { return std::string_view(kind.kind); }, {"生命", "护甲"});
}

}  // namespace fight_keywords

}  // namespace dw
