// Every built-in reaction of the battle's dispatcher, one row each: with its item held and its
// requirement met it makes exactly its change (and floats its label); without the item, or with the
// requirement unmet, the moment changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/effects_fixture.hpp"

namespace dw {
namespace {

using testing_support::Snap;

// A table of cases feeds one parameterised test, which sends each row's moment through `EffectDo`
// up to three times. A pass empties the run's items, starts a battle, holds the row's item or
// nothing, arranges the state and takes a snapshot on either side of the moment. The row's own
// change is then applied to the earlier snapshot and the two must be equal, so an extra change to
// a snapshot value fails just as a missing one does.
enum class Item { Relic, Gift, Turn };

// Rows are filled by position, so one that scripts draws must also spell out its label, if only as
// an empty string.
struct ReactionCase {
  const char* name;  // the test's name
  const char* trigger;
  const char* detail;
  Item kind;
  const char* item;
  // `Run` calls this without a check, so it must not be empty; rows with nothing to arrange pass
  // `Nothing`.
  std::function<void(FightCon&)> met;    // the battle before the moment, requirement met
  std::function<void(FightCon&)> unmet;  // the same with the requirement unmet; empty: none
  std::function<void(Snap&)> change;     // what the reaction changes
  const char* label = "";
  // A draw can choose the outcome of one item: "痛苦司命" adds Str on 6 and Agi on 5.
  std::vector<double> draws = {};  // scripted draws of the met case
  // Serves rows whose requirement is the draw itself: "苦痛轮回" acts on 6 and stays quiet on 5.
  std::vector<double> unmetDraws = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `ReactionCase`.
void PrintTo(const ReactionCase& c, std::ostream* out) { *out << c.trigger << "/" << c.detail << " " << c.item; }

class EffectsReactionTest : public testing_support::EffectsFixture,
                            public ::testing::WithParamInterface<ReactionCase> {
 protected:
  void Hold(const ReactionCase& c) {
    if (c.kind == Item::Relic) HoldRelic(c.item);
    if (c.kind == Item::Gift) HoldGift(c.item);
    // A turn's effect is kept in the battle and not in the saved run, so `Run` starts the battle
    // before it calls this.
    if (c.kind == Item::Turn) Fight().RoundEffect.push_back(c.item);
  }
  // Runs the moment on a fresh battle, with nothing held but what `hold` adds, and returns the
  // battle's values before and after it.
  std::pair<Snap, Snap> Run(const ReactionCase& c, bool hold, const std::function<void(FightCon&)>& arrange,
                            const std::vector<double>& draws) {
    // One fixture serves all the passes of a row, so an item from the previous pass would
    // otherwise still be held in the "not held" one.
    Res().SaveDate.RelicHave.clear();
    Res().SaveDate.Gift.clear();
    StartBattle();
    Fight().PEffectWait.clear();
    // Held after the start, so an item that answers "战斗开始" acts on the call below and not while
    // the battle is being set up.
    if (hold) Hold(c);
    arrange(Fight());
    // Taken after the arrangement, so the values that meet the requirement stand in both snapshots
    // and do not count as changes.
    const Snap before = Take();
    // Scripted last, which keeps the battle's start from using up draws meant for the reaction.
    Script(draws);
    Fight().EffectDo(c.trigger, c.detail);
    return {before, Take()};
  }
};

TEST_P(EffectsReactionTest, ChangesExactlyItsValuesOnlyWithItsItemAndRequirement) {
  const ReactionCase& c = GetParam();
  {
    SCOPED_TRACE("held, requirement met");
    auto [before, after] = Run(c, true, c.met, c.draws);
    // `change` edits a copy of the old values: for "不死鸟" Blood goes from 30 to 38 in it and the
    // rest stays as it was.
    Snap expected = before;
    c.change(expected);
    EXPECT_EQ(after, expected);
    if (*c.label) {
      EXPECT_TRUE(Labelled(c.label)) << c.label;
    }
  }
  {
    SCOPED_TRACE("not held");
    // Repeats the arrangement that meets the requirement, so that the quiet outcome cannot be put
    // down to an unmet one.
    auto [before, after] = Run(c, false, c.met, {});
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Labels().empty());
  }
  // An empty function tests as false, which skips this pass for rows that give no unmet state.
  if (c.unmet) {
    SCOPED_TRACE("held, requirement unmet");
    auto [before, after] = Run(c, true, c.unmet, c.unmetDraws);
    EXPECT_EQ(after, before);
    if (*c.label) {
      EXPECT_FALSE(Labelled(c.label));
    }
  }
}

void Nothing(FightCon&) {}
// The returned function holds its own copy of the count, so it stays valid in the table after this
// call has ended; the helpers below work alike.
std::function<void(FightCon&)> Mad(int count) {
  return [count](FightCon& f) { f.Special.MadCount = count; };
}
std::function<void(FightCon&)> Life(int blood) {
  return [blood](FightCon& f) { f.Blood = blood; };
}
std::function<void(FightCon&)> Round(int round) {
  return [round](FightCon& f) { f.Special.PlayerRound = round; };
}
std::function<void(FightCon&)> Cards(int count) {
  return [count](FightCon& f) { f.Special.TurnUseCard = count; };
}
std::function<void(FightCon&)> Boss(bool boss) {
  return [boss](FightCon& f) { f.isBoss = boss; };
}
// Edits the expected snapshot, not the battle: the energy of both sides rises while their maxima
// stay.
void BothEnergy(Snap& s, int add) {
  s.EnergyLeft += add;
  s.EnergyRight += add;
}

const ReactionCase kCases[] = {
    // A madness card was played.
    {"Lost", "使用", "癫狂", Item::Turn, "迷惘司命", Mad(10), Mad(11), [](Snap& s) { BothEnergy(s, 1); }, "迷惘"},
    {"PainStrength", "使用", "癫狂", Item::Turn, "痛苦司命", Nothing, {}, [](Snap& s) { s.Str += 1; }, "", {6}},
    {"PainAgility", "使用", "癫狂", Item::Turn, "痛苦司命", Nothing, {}, [](Snap& s) { s.Agi += 1; }, "", {5}},
    {"MadEnd", "使用", "癫狂", Item::Relic, "疯狂末路", Nothing, {}, [](Snap& s) { s.Excite += 1; }, "末路"},
    {"EndlessFancy", "使用", "癫狂", Item::Relic, "永续狂想",
     [](FightCon& f) { f.Blood = 20, f.Special.MadCount = 4; },
     [](FightCon& f) { f.Blood = 21, f.Special.MadCount = 4; }, [](Snap& s) { s.Blood = 24; }, "永续"},
    {"SharedFrenzy", "使用", "癫狂", Item::Relic, "共时狂热", Mad(3), Mad(4), [](Snap& s) { s.EnergyRight += 1; },
     "共时"},
    {"PainClimb", "使用", "癫狂", Item::Relic, "苦痛登阶", Mad(6), Mad(5),
     [](Snap& s) { s.HandLeft.push_back("苦痛登阶"); }},
    {"Ruin", "使用", "癫狂", Item::Relic, "毁灭化身", [](FightCon& f) { f.Excite = 4, f.Blood = 50; },
     [](FightCon& f) { f.Excite = 0, f.Blood = 50; },
     [](Snap& s) {
       // With Excite at 4 the enemy loses 4 and the player goes from 50 to 52; Excite itself is
       // not spent.
       s.EnemyBlood -= 4;
       s.Blood += 2;
     }},
    // Other cards.
    {"MeatFeast", "使用", "腐肉", Item::Relic, "肉糜喰宴", Nothing, {},
     [](Snap& s) {
       s.Excite += 1;
       s.PImmune += 1;
     },
     "喰宴"},
    {"Maggots", "使用", "腐肉", Item::Turn, "腐肉化蛆",
     [](FightCon& f) { f.RightName->text = "朽坏"; }, {}, [](Snap& s) { s.DrawRight.push_back("血蛆"); }},
    {"PurifyingFlame", "使用", "太阳碎片", Item::Relic, "净化之炎",
     [](FightCon& f) { f.PPois = 3, f.PBurn = 2, f.PConfuse = 1, f.PBlood = 1, f.PDisabled = 1, f.PFragile = 1,
                       f.Special.MadCount = 2; },
     {},
     [](Snap& s) { s.PPois = s.PBurn = s.PConfuse = s.PBlood = s.PDisabled = s.PFragile = s.Special.MadCount = 0; },
     "净化"},
    {"SpiritTransfer", "使用", "妖术", Item::Relic, "灵力输送",
     [](FightCon& f) {
       f.LeftName->text = "青蛇";
       // The met case needs an emptied left hand and 1 energy; the unmet one keeps the name but
       // leaves the starting hand and energy.
       f.CardListLeft->RemoveChildren();
       f.EnergyLeft = 1;
     },
     [](FightCon& f) { f.LeftName->text = "青蛇"; },
     [](Snap& s) {
       // The left side's single energy moves to the right, and two "呆滞" fill the hand that was
       // empty.
       s.EnergyLeft = 0;
       s.EnergyRight += 1;
       s.HandLeft = {"呆滞", "呆滞"};
     }},
    {"QuickAdapt", "使用", "负面", Item::Relic, "急速适应", Nothing, {}, [](Snap& s) { s.PImmune += 1; }},
    {"Splash", "使用", "任意卡", Item::Turn, "肆意挥洒", Nothing, {}, [](Snap& s) { s.EnemyPois += 2; }},
    {"AllIsFuel", "使用", "任意卡", Item::Turn, "万物为薪", Nothing, {}, [](Snap& s) { s.Arm += 2; }},
    {"EighthStep", "回合用卡", "8", Item::Relic, "第八层台阶", Nothing, {}, [](Snap& s) { BothEnergy(s, 1); },
     "登上台阶"},
    // Hits.
    {"PainCycle", "受伤", "", Item::Relic, "苦痛轮回", Nothing, Nothing, [](Snap& s) { s.Excite += 1; }, "苦痛", {6},
     {5}},
    {"BloodDemon", "受伤", "", Item::Turn, "炼血成魔", Nothing, {}, [](Snap& s) { s.Str += 1; }, "炼血"},
    {"FleshPeel", "受伤", "", Item::Turn, "血肉剥离", Nothing, {}, [](Snap& s) { s.Agi += 1; }},
    {"Calamity", "造成伤害", "12", Item::Relic, "施予灾厄", Nothing, Nothing, [](Snap& s) { s.Excite += 1; }, "灾厄",
     {9}, {0}},
    // The battle's start.
    {"WorldBlur", "战斗开始", "", Item::Relic, "现世混淆", Nothing, {},
     [](Snap& s) {
       s.PDream += 10;
       s.Special.inKillDream = true;
     },
     "现世混淆"},
    {"KingToKing", "战斗开始", "", Item::Gift, "王不对王",
     [](FightCon& f) {
       f.isBoss = true;
       // Written to the saved run after the battle has begun, so the results 4 and 2 come from
       // these values and not from the battle's own: 9 and 5 halved, rounded down.
       f.Con.links.res.SaveDate.playerDate.Str = 9;
       f.Con.links.res.SaveDate.playerDate.Agi = 5;
     },
     Boss(false),
     [](Snap& s) {
       s.EnergyLeftMax += 1;
       s.EnergyRightMax += 1;
       s.Str = 4;
       s.Agi = 2;
     },
     "王不对王"},
    {"ReadyForWar", "战斗开始", "", Item::Gift, "整装待战", [](FightCon& f) { f.isBoss = true, f.Blood = 50; },
     [](FightCon& f) { f.Blood = 50; }, [](Snap& s) { s.Blood = 80; }, "整装待战"},
    {"StartArmour", "战斗开始", "", Item::Gift, "初始护甲", Nothing, {}, [](Snap& s) { s.Arm += 20; }, "初始护甲"},
    {"CurseDreamCard", "战斗开始", "", Item::Relic, "诅咒之梦", Nothing, {},
     [](Snap& s) { s.HandRight.push_back("诅咒之梦"); }},
    {"Burst", "战斗开始", "", Item::Gift, "爆发", Nothing, {},
     [](Snap& s) {
       s.Excite += 3;
       BothEnergy(s, 1);
     },
     "爆发"},
    {"BackToTheWall", "战斗开始", "", Item::Gift, "背水一战", Life(25), Life(26),
     [](Snap& s) {
       s.Str += 5;
       s.Agi += 5;
     },
     "背水"},
    {"StrongBody", "战斗开始", "", Item::Gift, "强健躯体", Nothing, {}, [](Snap& s) { s.PImmune += 3; }, "强健"},
    {"EndlessStore", "战斗开始", "", Item::Relic, "无限贮藏",
     [](FightCon& f) { f.Con.links.res.SaveDate.Cards[0].AllCard = {"呆滞", "呆滞", "呆滞"}; }, {},
     [](Snap& s) { s.Str += 3; }, "贮藏"},
    {"GoldenHouse", "战斗开始", "", Item::Relic, "黄金屋",
     [](FightCon& f) {
       // Fifteen cards in the first deck raise the left maximum by one, while fourteen in the
       // second leave the right one unchanged.
       f.Con.links.res.SaveDate.Cards[0].AllCard.assign(15, "呆滞");
       f.Con.links.res.SaveDate.Cards[1].AllCard.assign(14, "呆滞");
     },
     {}, [](Snap& s) { s.EnergyLeftMax += 1; }, "黄金"},
    {"FleshReturnsAtStart", "战斗开始", "", Item::Relic, "血肉回归", Nothing, {}, [](Snap& s) { s.PMeat += 4; },
     "回归"},
    // The start of a player turn.
    {"KillingDream", "回合开始", "", Item::Relic, "杀戮之梦", [](FightCon& f) { f.Special.inCurseDream = true; },
     Nothing, [](Snap& s) { s.Excite += 3; }, "杀戮之梦"},
    {"FlameEveryThirdTurn", "回合开始", "", Item::Relic, "净化之炎",
     [](FightCon& f) { f.Special.PlayerRound = 3, f.PPois = 2, f.Special.MadCount = 1; },
     [](FightCon& f) { f.Special.PlayerRound = 4, f.PPois = 2, f.Special.MadCount = 1; },
     [](Snap& s) { s.PPois = s.Special.MadCount = 0; }, "净化"},
    {"TimeBarrier", "回合开始", "", Item::Relic, "时空屏障",
     [](FightCon& f) { f.NextRoundEffect = {"增加力量01", "增加敏捷01"}; }, {}, [](Snap& s) { s.Arm += 6; },
     "时空屏障"},
    {"Pulse", "回合开始", "", Item::Relic, "定时波动", Round(6), Round(5), [](Snap& s) { BothEnergy(s, 1); }, "波动"},
    {"GiftedBlood", "回合开始", "", Item::Relic, "恩赐之血", [](FightCon& f) { f.LeftName->text = "朽坏"; }, {},
     [](Snap& s) { s.HandLeft.push_back("恩赐之血"); }},
    {"TimeShift", "回合开始", "", Item::Relic, "时空错位", Round(1), Round(6), [](Snap& s) { s.Arm += 25; }},
    {"Pendulum", "回合开始", "", Item::Relic, "不定钟摆", [](FightCon& f) { f.RightName->text = "时空"; }, {},
     [](Snap& s) { s.HandRight.push_back("不定钟摆"); }},
    {"LongWar", "回合开始", "", Item::Gift, "论持久战", Round(10), Round(9), [](Snap& s) { s.Str += 10; }, "持久"},
    // The end of a player turn.
    {"StoppedClock", "回合结束", "", Item::Relic, "停摆时钟", Cards(3), Cards(4), [](Snap& s) { s.Arm += 10; },
     "停摆时钟"},
    {"NoLongerSilent", "回合结束", "", Item::Relic, "不再静默", Cards(0), Cards(4), [](Snap& s) { s.Str += 3; },
     "不再静默"},
    {"Phoenix", "回合结束", "", Item::Relic, "不死鸟", Life(30), Life(31), [](Snap& s) { s.Blood = 38; }, "不死鸟"},
    {"Redemption", "回合结束", "", Item::Relic, "远方的救赎", Round(2), Round(3), [](Snap& s) { s.Agi += 3; },
     "救赎"},
    {"Ascension", "回合结束", "", Item::Relic, "升格", Round(4), Round(1), [](Snap& s) { s.Str += 3; }, "升格"},
    // The player's death.
    {"SunShard", "玩家死亡时", "", Item::Turn, "太阳碎片", Life(0), {},
     [](Snap& s) {
       s.Blood = 30;
       // The shard is used up; it was the one effect held, so the expected list is empty.
       s.RoundEffect.clear();
     },
     "浴火重生"},
    {"EndlessDream", "玩家死亡时", "", Item::Relic, "长梦不休",
     [](FightCon& f) { f.Blood = 0, f.PDream = 5, f.Special.inKillDream = true; },
     [](FightCon& f) { f.Blood = 0, f.PDream = 2, f.Special.inKillDream = true; },
     [](Snap& s) {
       s.Blood = 1;
       // The dream costs 3, from 5 down to 2, which is why the unmet case with just 2 cannot pay.
       s.PDream = 2;
     },
     "长梦不休"},
    {"DeadRefuse", "玩家死亡时", "", Item::Gift, "死者之拒", Life(0),
     [](FightCon& f) { f.Blood = 0, f.Enemy[1].Name = "受污染的女孩"; },
     [](Snap& s) {
       s.Blood = 50;
       // The gift is spent on use. In the unmet case the name of `Enemy[1]` alone blocks it, and
       // the gift is kept.
       s.Gift.clear();
     },
     "死亡的拒绝"},
    // Deaths, victory, stuns and burns.
    {"Hunt", "敌人死亡时", "", Item::Turn, "狂猎", Nothing, {}, [](Snap& s) { BothEnergy(s, 2); }},
    {"FleshReturnsOnAllyDeath", "召唤物死亡时", "", Item::Relic, "血肉回归", Nothing, {},
     [](Snap& s) { s.PMeat += 1; }, "回归"},
    {"Veteran", "战斗胜利", "", Item::Gift, "历战", Boss(true), Boss(false), [](Snap& s) { s.RunMaxBlood += 15; }},
    {"Rest", "战斗胜利", "", Item::Gift, "修养",
     [](FightCon& f) { f.Con.links.res.SaveDate.playerDate.Blood = 50; }, {}, [](Snap& s) { s.RunBlood = 55; }},
    {"SuddenDream", "触发昏迷", "", Item::Relic, "忽然一梦", Nothing, {},
     [](Snap& s) {
       s.EnergyRight += 1;
       s.HandRight.push_back("噩梦");
     },
     "", {0}},
    {"AshRebirth", "燃烧结束", "", Item::Relic, "灰烬重生", Life(50), {}, [](Snap& s) { s.Blood = 55; }, "灰烬"},
};

// GoogleTest wants unique names of plain letters and digits, which rules out the triggers and
// items themselves; a new row needs a `name` of its own.
std::string CaseName(const ::testing::TestParamInfo<ReactionCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryReaction, EffectsReactionTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace dw
