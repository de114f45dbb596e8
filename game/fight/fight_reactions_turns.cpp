// Reactions to the battle's start, to each player turn's start and end, and to the player's death.
#include <algorithm>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw::reactions {

namespace {

// Read-only access to the run's saved state. The one row that changes the run, "死者之拒", has to go
// through the links itself.
const SaveDate& Run(const FightCon& fight) { return fight.Con.links.res.SaveDate; }

// Counts the cards of the run's deck, 0 for left and 1 for right, not the battle's draw pile.
// Drawn cards and the decks of story battles therefore make no difference to it.
int DeckSize(const FightCon& fight, size_t deck) {
  const auto& decks = Run(fight).Cards;
  // A run with fewer decks than asked for counts as an empty deck.
  return deck < decks.size() ? static_cast<int>(decks[deck].AllCard.size()) : 0;
}

// Reaction::test takes a mutable FightCon, and a function pointer must match exactly, so Dreaming,
// which takes a const one, needs this wrapper.
bool InDream(FightCon& f) { return Dreaming(f); }
// FightLoad starts PlayerRound at 1, so this first holds in round 2.
bool EvenRound(FightCon& f) { return f.Special.PlayerRound % 2 == 0; }
// Holds in rounds 3, 6, 9 and so on.
bool EveryThirdRound(FightCon& f) { return f.Special.PlayerRound % 3 == 0; }
// True for 0 to 3 cards, so a turn without any card counts as quiet too.
bool QuietTurn(FightCon& f) { return f.Special.TurnUseCard <= 3; }

// The sun's shard burns itself up to bring the player back.
void Rebirth(FightCon& f) {
  // Integer share of the maximum: MaxBlood 85 gives 25. The life is set, not added, so how far
  // below 0 it had fallen does not matter.
  f.Blood = f.MaxBlood * 30 / 100;
  // Only the first shard is erased, so a second one in the list stays. There is no test for end(),
  // because the row's Turn holder lets this run only while the effect is active; calling Rebirth
  // from elsewhere would need that test.
  f.RoundEffect.erase(std::find(f.RoundEffect.begin(), f.RoundEffect.end(), "太阳碎片"));
  Label(f, "浴火重生");
  if (RelicHeld(f, "旭日再起")) {
    f.PValueCon(1, "增加力量08");
    Label(f, "旭日");
  }
  if (RelicHeld(f, "怒日")) {
    // Both gains are queued in NextRoundEffect instead of being run through PValueCon now, unlike
    // the strength above.
    f.NextRoundEffect.push_back("增加能量01");
    f.NextRoundEffect.push_back("增加兴奋04");
    Label(f, "怒日");
  }
  // Puts out the marker that playing a "太阳碎片" card lit.
  if (Node* sun = SpeMarker(f, "SunHeart")) sun->shown = false;
}

// Battle-start rows run from ValueEqu, after the run's values and decks are in place, so they
// build on those. FightLoad fires the turn-start rows for the first turn as well, with PlayerRound
// 1: "时空错位" then gives 30 - 5 = 25 armour, 5 less each round, and its test stops it from round 6,
// where the amount would be 0. "时空屏障" gives 3 armour per queued entry, so 4 entries make 12.
constexpr Reaction kTurnReactions[] = {
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "现世混淆", .commands = {"增加编织10"},
     .announced = true, .act = [](FightCon& f) { f.EnterDream("杀戮之梦"); }, .label = "现世混淆"},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "王不对王", .test = [](FightCon& f) { return f.isBoss; },
     .act =
         [](FightCon& f) {
           // Only the maximum grows here; the current energy keeps the value ValueEqu gave it.
           ++f.EnergyLeftMax;
           ++f.EnergyRightMax;
           // Set from the run's value, not halved in place, so strength gained earlier in the
           // battle start is overwritten. Halves round down: 7 becomes 3.
           f.Str = Run(f).playerDate.Str / 2;
           f.Agi = Run(f).playerDate.Agi / 2;
         },
     .label = "王不对王"},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "整装待战", .test = [](FightCon& f) { return f.isBoss; },
     .commands = {"增加生命30"}, .announced = true, .label = "整装待战"},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "初始护甲", .commands = {"增加护甲20"}, .announced = true,
     .label = "初始护甲"},
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "诅咒之梦",
     .act = [](FightCon& f) { CardToCharacter(f, "诅咒之梦", "梦行"); }},
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "本体显现",
     .act =
         [](FightCon& f) {
           f.SummonAlly("蛇身");
           f.SummonAlly("蛇头");
         }},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "爆发", .commands = {"增加兴奋03", "增加能量01"},
     .announced = true, .label = "爆发"},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "背水一战",
     .test = [](FightCon& f) { return f.MaxBlood * 25 / 100 >= f.Blood; }, .commands = {"增加力量05", "增加敏捷05"},
     .announced = true, .label = "背水"},
    {.trigger = "战斗开始", .holder = Holder::Gift, .item = "强健躯体", .commands = {"增加免疫03"}, .announced = true,
     .label = "强健"},
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "无限贮藏",
     .act =
         [](FightCon& f) {
           // The number is appended to the command's four characters, so a left deck of 12 cards
           // gives "增加力量12".
           f.PValueCon(0, "增加力量" + std::to_string(DeckSize(f, 0)));
           f.PValueCon(0, "增加敏捷" + std::to_string(DeckSize(f, 1)));
         },
     .label = "贮藏"},
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "黄金屋",
     .act =
         [](FightCon& f) {
           // Each side needs 15 cards or more in its own deck; one large deck does not help the
           // other side.
           if (DeckSize(f, 0) > 14) ++f.EnergyLeftMax;
           if (DeckSize(f, 1) > 14) ++f.EnergyRightMax;
         },
     .label = "黄金"},
    {.trigger = "战斗开始", .holder = Holder::Relic, .item = "血肉回归", .commands = {"增加血肉04"}, .label = "回归"},

    {.trigger = "回合开始", .holder = Holder::Relic, .item = "杀戮之梦", .test = InDream,
     .commands = {"增加兴奋03"}, .label = "杀戮之梦"},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "净化之炎", .test = EveryThirdRound, .act = Cleanse,
     .label = "净化"},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "时空屏障",
     .act = [](FightCon& f) { f.PArmAdd(3 * static_cast<int>(f.NextRoundEffect.size())); }, .label = "时空屏障"},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "定时波动", .test = EveryThirdRound,
     .act = [](FightCon& f) { f.PEnergyAdd(1, "Both"); }, .label = "波动"},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "恩赐之血",
     .act = [](FightCon& f) { CardToCharacter(f, "恩赐之血", "朽坏"); }},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "时空错位",
     .test = [](FightCon& f) { return 30 - 5 * f.Special.PlayerRound > 0; },
     .act = [](FightCon& f) { f.PArmAdd(30 - 5 * f.Special.PlayerRound); }},
    {.trigger = "回合开始", .holder = Holder::Relic, .item = "不定钟摆",
     .act = [](FightCon& f) { CardToCharacter(f, "不定钟摆", "时空"); }},
    {.trigger = "回合开始", .holder = Holder::Gift, .item = "论持久战",
     .test = [](FightCon& f) { return f.Special.PlayerRound == 10; }, .commands = {"增加力量10"}, .announced = true,
     .label = "持久"},

    // TurnUseCard still counts this turn's cards.
    {.trigger = "回合结束", .holder = Holder::Relic, .item = "停摆时钟", .test = QuietTurn, .commands = {"增加护甲10"},
     .label = "停摆时钟"},
    {.trigger = "回合结束", .holder = Holder::Relic, .item = "不再静默", .test = QuietTurn, .commands = {"增加力量03"},
     .label = "不再静默"},
    {.trigger = "回合结束", .holder = Holder::Relic, .item = "不死鸟",
     .test = [](FightCon& f) { return f.MaxBlood * 30 / 100 >= f.Blood; },
     .act = [](FightCon& f) { f.PBloodAdd(f.MaxBlood * 8 / 100); }, .label = "不死鸟"},
    {.trigger = "回合结束", .holder = Holder::Relic, .item = "远方的救赎", .test = EvenRound,
     .commands = {"增加敏捷03"}, .label = "救赎"},
    {.trigger = "回合结束", .holder = Holder::Relic, .item = "升格", .test = EvenRound, .commands = {"增加力量03"},
     .label = "升格"},

    // The player's life is at 0 or below; each step works on the life the one before left.
    {.trigger = "玩家死亡时", .holder = Holder::Turn, .item = "太阳碎片", .act = Rebirth},
    {.trigger = "玩家死亡时", .holder = Holder::Relic, .item = "长梦不休",
     .test = [](FightCon& f) { return Dreaming(f) && f.PDream > 2; },
     .act =
         [](FightCon& f) {
           // Life is set to 1 whatever it had fallen to, and the dream pays for it below.
           f.Blood = 1;
           // With the DreamCost of 6 that FightLoad sets, this takes 3, which is the least PDream
           // the row's test lets through.
           f.PDream -= f.Special.DreamCost / 2;
         },
     .label = "长梦不休"},
    // Saves the player once per run, but not from the girl of the last dream.
    {.trigger = "玩家死亡时", .holder = Holder::Gift, .item = "死者之拒",
     .test = [](FightCon& f) { return f.Enemy[1].Name != "受污染的女孩"; },
     .act =
         [](FightCon& f) {
           // A fixed amount, not a share of MaxBlood.
           f.Blood = 50;
           // A reference into the run's save, so the erase outlasts this battle and the gift
           // cannot answer a later death. The Gift holder guarantees that the name is found.
           auto& gifts = f.Con.links.res.SaveDate.Gift;
           gifts.erase(std::find(gifts.begin(), gifts.end(), "死者之拒"));
         },
     .label = "死亡的拒绝"},
};

}  // namespace

// Points into a constant table with static lifetime, so the span stays valid.
std::span<const Reaction> TurnReactions() { return kTurnReactions; }

}  // namespace dw::reactions
