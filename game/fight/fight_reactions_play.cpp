// Reactions to card plays, to hits taken and given, and to the smaller moments of a battle: deaths
// of enemies and allies, victory, stuns and burns running out.
#include "engine/node.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw::reactions {

namespace {

// Left comes first in each loop over the sides, which matters in SpiritTransfer, where the left
// side's gift can pay for the right side's turn.
constexpr std::array<std::string_view, 2> kSides = {"Left", "Right"};

// Named so that both the "迷惘司命" and the "第八层台阶" rows can point at it as their act.
void EnergyBoth(FightCon& fight) { fight.PEnergyAdd(1, "Both"); }

// "灵力输送": a snake side with an empty hand trades one energy for two cards and feeds the other.
void SpiritTransfer(FightCon& fight) {
  // The sides are served one after the other on live values. With both sides snakes, both hands
  // empty, one energy left and none right, the left side pays its one and feeds the right, which
  // then passes the energy test and does the same in return.
  for (std::string_view side : kSides) {
    const bool left = side == "Left";
    // Both conditions are per side: a single card still in the hand, or another character, skips
    // that side only.
    if (Character(fight, side) != "青蛇" || !fight.Hand(std::string(side)).empty()) continue;
    // Tested before the cost is taken, so a side with no energy neither draws for free nor feeds
    // the other.
    if ((left ? fight.EnergyLeft : fight.EnergyRight) <= 0) continue;
    fight.PEnergyCost(1, std::string(side));
    left ? fight.DrawLeft(2) : fight.DrawRight(2);
    fight.PEnergyAdd(1, left ? "Right" : "Left");
  }
}

// Fields a row leaves out keep the defaults of Reaction, so a row without a holder, such as the
// "SunHeart" one, asks for no item. Chance passes on 6 to 9 out of 0 to 9, so "痛苦司命" gives
// strength four times in ten and agility otherwise. Thresholds use integer division: at MaxBlood
// 84, "永续狂想" needs Blood at 16 or less. Cleanse sets MadCount back to 0, so the row that waits for
// exactly 6 can come round again in the same battle.
constexpr Reaction kPlayReactions[] = {
    // A madness card was played (MadCount already counts it).
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Turn, .item = "迷惘司命",
     .test = [](FightCon& f) { return f.Special.MadCount <= 10; }, .act = EnergyBoth, .label = "迷惘"},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Turn, .item = "痛苦司命",
     .act = [](FightCon& f) { f.PValueCon(1, Chance(f) ? "增加力量01" : "增加敏捷01"); }},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Relic, .item = "疯狂末路", .commands = {"增加兴奋01"},
     .label = "末路"},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Relic, .item = "永续狂想",
     .test = [](FightCon& f) { return f.MaxBlood * 20 / 100 >= f.Blood; },
     .act = [](FightCon& f) { f.PBloodAdd(f.Special.MadCount); }, .label = "永续"},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Relic, .item = "共时狂热",
     .test = [](FightCon& f) { return f.Special.MadCount % 3 == 0; },
     .act =
         [](FightCon& f) {
           // Each side is judged by its own character, so two sides that are not "狂想" both gain
           // energy, and a "狂想" side gains none.
           for (std::string_view side : kSides)
             if (Character(f, side) != "狂想") f.PEnergyAdd(1, std::string(side));
         },
     .label = "共时"},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Relic, .item = "苦痛登阶",
     .test = [](FightCon& f) { return f.Special.MadCount == 6; },
     .act = [](FightCon& f) { CardToCharacter(f, "苦痛登阶", "狂想"); }},
    {.trigger = "使用", .detail = "癫狂", .holder = Holder::Relic, .item = "毁灭化身",
     .test = [](FightCon& f) { return f.Excite > 0; },
     .act =
         [](FightCon& f) {
           // Read once, so that the damage and the healing rest on the same number even if the hit
           // changes Excite.
           const int excite = f.Excite;
           // The hit goes to slot 1, the middle enemy.
           f.TakeDam(1, excite, nullptr);
           // Half, rounded down: Excite 5 deals 5 and heals 2, while Excite 1 deals 1 and heals
           // nothing.
           f.PBloodAdd(excite / 2);
         }},
    // Other kinds of card.
    {.trigger = "使用", .detail = "腐肉", .holder = Holder::Relic, .item = "肉糜喰宴",
     .commands = {"增加兴奋01", "增加免疫01"}, .label = "喰宴"},
    {.trigger = "使用", .detail = "腐肉", .holder = Holder::Turn, .item = "腐肉化蛆",
     .act =
         [](FightCon& f) {
           // The new card goes to the end of the draw pile, not into the hand. The sides are
           // tested separately, so two "朽坏" characters get one card each.
           if (Character(f, "Left") == "朽坏") f.DrawCardLeft.push_back("血蛆");
           if (Character(f, "Right") == "朽坏") f.DrawCardRight.push_back("血蛆");
         }},
    {.trigger = "使用", .detail = "太阳碎片", .holder = Holder::Relic, .item = "净化之炎", .act = Cleanse,
     .label = "净化"},
    {.trigger = "使用", .detail = "太阳碎片",
     .act =
         [](FightCon& f) {
           // Stays lit until Rebirth uses the shard up or FightLoad clears the markers for the
           // next battle. The marker may be missing, in which case the card still plays.
           if (Node* sun = SpeMarker(f, "SunHeart")) sun->shown = true;
         }},
    {.trigger = "使用", .detail = "妖术", .holder = Holder::Relic, .item = "灵力输送", .act = SpiritTransfer},
    {.trigger = "使用", .detail = "负面", .holder = Holder::Relic, .item = "急速适应", .commands = {"增加免疫01"}},
    {.trigger = "使用", .detail = "任意卡", .holder = Holder::Turn, .item = "肆意挥洒",
     .act = [](FightCon& f) { f.ValueCon(1, "增加中毒02"); }},
    {.trigger = "使用", .detail = "任意卡", .holder = Holder::Turn, .item = "万物为薪", .commands = {"增加护甲02"}},
    {.trigger = "回合用卡", .detail = "8", .holder = Holder::Relic, .item = "第八层台阶", .act = EnergyBoth,
     .label = "登上台阶"},
    // Hits.
    {.trigger = "受伤", .holder = Holder::Relic, .item = "苦痛轮回", .test = Chance, .commands = {"增加兴奋01"},
     .label = "苦痛"},
    {.trigger = "受伤", .holder = Holder::Turn, .item = "炼血成魔", .commands = {"增加力量01"}, .label = "炼血"},
    {.trigger = "受伤", .holder = Holder::Turn, .item = "血肉剥离", .commands = {"增加敏捷01"}},
    {.trigger = "造成伤害", .holder = Holder::Relic, .item = "施予灾厄", .test = Chance, .commands = {"增加兴奋01"},
     .label = "灾厄"},
    // Deaths, victory, stuns, burns.
    {.trigger = "敌人死亡时", .holder = Holder::Turn, .item = "狂猎",
     .act = [](FightCon& f) { f.PEnergyAdd(2, "Both"); }},
    {.trigger = "召唤物死亡时", .holder = Holder::Relic, .item = "血肉回归", .commands = {"增加血肉01"},
     .label = "回归"},
    {.trigger = "战斗胜利", .holder = Holder::Gift, .item = "历战", .test = [](FightCon& f) { return f.isBoss; },
     .act = [](FightCon& f) { f.Con.ValueCon("增加生限15"); }},
    {.trigger = "战斗胜利", .holder = Holder::Gift, .item = "修养", .act = [](FightCon& f) { f.Con.BloodProCon(5); }},
    {.trigger = "触发昏迷", .holder = Holder::Relic, .item = "忽然一梦",
     .act =
         [](FightCon& f) {
           // Energy and dream card go to the same side, and both sides are served if both
           // characters are "梦行".
           for (std::string_view side : kSides) {
             if (Character(f, side) != "梦行") continue;
             f.PEnergyAdd(1, std::string(side));
             KillDreamCardTo(f, side);
           }
         }},
    {.trigger = "燃烧结束", .holder = Holder::Relic, .item = "灰烬重生",
     .act = [](FightCon& f) { f.PBloodAdd(f.MaxBlood * 5 / 100); }, .label = "灰烬"},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
std::span<const Reaction> PlayReactions() { return kPlayReactions; }

}  // namespace dw::reactions
