// The composed card texts: the header with its flags, each part of an effect record, the
// condition and scaling phrases, the add-on, and which record's text ends where.
#include <gtest/gtest.h>

#include "game/fight/card_description.hpp"

namespace dw {
namespace {

// Builds card records by hand and compares whole composed strings, so each line break and the
// order of the parts are checked too. ComposeCardDes returns two texts: main has the header and
// the unconditioned record, extra has the conditioned record, the scaling phrase and the add-on.
// CardCheckDes finds the card by name in the pools, composes it for outside battle and joins the
// two. No running battle is needed; the place passed in carries what the wording depends on.
const CardDesPlace kOutside{};
// The second field is the count that the madness card speaks of; at 0 it adds no line.
const CardDesPlace kInBattle{true, 0};

// The order of the records matters, because a later record replaces the text of an earlier one of
// the same kind.
XCardDate Card(const std::string& name, int cost, std::vector<CardEffectDate> records) {
  XCardDate card;
  card.CardName = name;
  card.Cost = cost;
  card.Date = std::move(records);
  return card;
}

// A condition, even on a record without effects, sends its text to extra instead of main.
CardEffectDate Conditioned(const std::string& condition) {
  CardEffectDate record;
  record.Condition = condition;
  return record;
}

// The blank line comes from two breaks, one closing the flags and one opening the description. The
// damage line then follows directly.
TEST(DescriptionTextTest, TheHeaderShowsNameCostFlagsAndDescription) {
  CardEffectDate hit;
  hit.DamDate.isTar = true;
  hit.DamDate.Dam = 6;
  hit.DamDate.DamCount = 2;
  XCardDate card = Card("斩击", 1, {hit});
  card.isCost = card.isStay = true;
  card.CardDes = "挥刀";
  const CardDesTexts texts = ComposeCardDes(card, "", kOutside);
  EXPECT_EQ(texts.main, "斩击\n耗费[1]点能量\n[消耗][保留]\n\n挥刀\n对目标造成6点伤害2次");
  EXPECT_EQ(texts.extra, "");
}

TEST(DescriptionTextTest, FlagsComeInTheirOwnOrderWithOneBreakAfterThem) {
  // The empty record adds no line of its own but is needed: the header is written only along with
  // an unconditioned record.
  XCardDate card = Card("幻影", 0, {CardEffectDate{}});
  card.isVanish = card.isStay = card.isCost = true;
  EXPECT_EQ(ComposeCardDes(card, "", kOutside).main, "幻影\n耗费[0]点能量\n[消耗][虚无][保留]\n");
  card.isVanish = card.isStay = card.isCost = false;
  EXPECT_EQ(ComposeCardDes(card, "", kOutside).main, "幻影\n耗费[0]点能量\n");
}

// One record with every part filled pins the order of the lines. The card-wide draw and discard
// commands close the text, after the record's own parts.
TEST(DescriptionTextTest, EveryPartOfARecordHasItsLineInOrder) {
  CardEffectDate record;
  // Read as 5 damage once, with twice the strength added and 50 life stealing.
  record.DamDate = {true, false, 5, 1, 2, 50, ""};
  // The amount comes first, then the agility factor, then the count: 4 armour twice, with agility
  // added once.
  record.ArmDate = {4, 1, 2};
  // A value command is a name of four characters followed by its number, so "05" shows as 5 and
  // "10" stays 10.
  record.PValueDate = {"增加力量05", "减少生命10"};
  record.PNextRoundValue = {"增加能量01"};
  record.DrawCard = 2;
  record.AddStore = {"甲", "乙"};
  record.AddOtherStore = {"丙"};
  record.AddHand = {"丁"};
  // The second entry has no command, yet the words for its target still appear.
  record.EValueDate = {{true, false, 2, "增加中毒03"}, {false, true, 1, ""}};
  record.SpeEffect = "入梦";
  record.Sum = "蛇头";
  XCardDate card = Card("全能", 2, {record});
  card.DrawValueCon = "减少生命02";
  card.NoUseValueCon = "增加迷惑01";
  EXPECT_EQ(ComposeCardDes(card, "", kOutside).main,
            "全能\n耗费[2]点能量\n"
            "\n对指定横列造成5点伤害1次\n[吸血50]\n[受2倍力量加成]"
            "\n获得4点护甲2次\n[受1倍敏捷加成]"
            "\n增加力量5点\n减少生命10点"
            "\n[下回合]增加能量1点"
            "\n抽卡2张"
            "\n置入[甲][乙]到卡牌库\n置入[丙]到另一侧的卡库\n置入[丁]到手卡"
            "\n对指定横列增加中毒3点2次\n对目标"
            "\n入梦"
            "\n召唤[蛇头]"
            "\n抽到该卡时,减少生命2点\n丢弃该卡时,增加迷惑1点");
}

// Life stealing and the agility bonus are tails of the damage and armour lines, so they vanish
// along with them.
TEST(DescriptionTextTest, NoDamageOrArmourLineWithoutAnAmountWhateverTheCounts) {
  CardEffectDate record;
  record.DamDate.DamCount = 3;
  record.DamDate.SuckBlood = 10;
  record.ArmDate.Count = 2;
  record.ArmDate.AgiAdd = 1;
  EXPECT_EQ(ComposeCardDes(Card("空", 1, {record}), "", kOutside).main, "空\n耗费[1]点能量\n");
}

TEST(DescriptionTextTest, ConditionPrefixes) {
  struct Case {
    const char* condition;
    const char* inBattle;
    const char* outside;
  };
  // Some conditions must match as a whole, so one extra character makes "低血量了" unknown. Others are
  // a keyword with a value behind it: after "敌方状态" exactly two characters are taken, which turns
  // "护甲层" into "护甲". Only the flesh condition is worded differently in battle and outside.
  const Case cases[] = {
      {"低血量", "如果生命值低于30%，则", "如果生命值低于30%，则"},
      {"高血量", "如果生命值高于70%，则", "如果生命值高于70%，则"},
      {"编织数5", "若编织层数高于5，额外", "若编织层数高于5，额外"},
      {"血肉数3", "若血肉层数高于3，额外", "若血肉数高于3，额外"},
      {"使用癫狂", "若刚使用了[癫狂]，额外", "若刚使用了[癫狂]，额外"},
      {"用卡数4", "若本回合已使用4张卡，则", "若本回合已使用4张卡，则"},
      {"癫狂数2", "若本回合使用过2张癫狂，则", "若本回合使用过2张癫狂，则"},
      {"敌方状态燃烧", "若有敌人处于[燃烧]状态,则", "若有敌人处于[燃烧]状态,则"},
      {"敌方状态护甲层", "若有敌人处于[护甲]状态,则", "若有敌人处于[护甲]状态,则"},
      {"延时效果", "若拥有延时生效的效果，则", "若拥有延时生效的效果，则"},
      // A keyword without what follows it, and words no line names, add nothing.
      {"编织数", "", ""},
      {"使用", "", ""},
      {"敌方状态护", "", ""},
      {"低血量了", "", ""},
      {"随便", "", ""},
  };
  for (const Case& c : cases) {
    const XCardDate card = Card("条件", 1, {Conditioned(c.condition)});
    EXPECT_EQ(ComposeCardDes(card, "", kInBattle).extra, c.inBattle) << c.condition;
    EXPECT_EQ(ComposeCardDes(card, "", kOutside).extra, c.outside) << c.condition;
  }
}

TEST(DescriptionTextTest, ScalingPhrasesFillTheExtraText) {
  struct Case {
    const char* counter;
    float rate;
    const char* inBattle;
    const char* outside;
  };
  // Rates print without trailing zeros: 0.5, 2, 1.25. Only the weaving phrase differs between the
  // two places.
  const Case cases[] = {
      {"用卡数", 0.5f, "每使用一张卡，使伤害增加0.5", "每使用一张卡，使伤害增加0.5"},
      {"癫狂数", 2, "每使用一次癫狂，使伤害增加2", "每使用一次癫狂，使伤害增加2"},
      {"编织数", 0.1f, "每层编织数，使伤害增加0.1", "每层编织，使伤害增加0.1"},
      {"血肉数", 1.25f, "每层血肉，使伤害增加1.25", "每层血肉，使伤害增加1.25"},
      {"护甲数", 1, "每层护甲数，使伤害增加1", "每层护甲数，使伤害增加1"},
      {"经过回合", 3, "每经过一个回合伤害增加3", "每经过一个回合伤害增加3"},
      {"已损生命", 0.2f, "每损失一点生命伤害增加0.2", "每损失一点生命伤害增加0.2"},
      {"别的", 1, "", ""},
  };
  for (const Case& c : cases) {
    CardEffectDate record;
    record.WhichAbout = c.counter;
    record.AboutWhat = "伤害";
    record.AboutRate = c.rate;
    const XCardDate card = Card("成长", 1, {record});
    EXPECT_EQ(ComposeCardDes(card, "", kInBattle).extra, c.inBattle) << c.counter;
    EXPECT_EQ(ComposeCardDes(card, "", kOutside).extra, c.outside) << c.counter;
    // The record has no condition, so its header still goes to main while the phrase goes to
    // extra.
    EXPECT_EQ(ComposeCardDes(card, "", kOutside).main, "成长\n耗费[1]点能量\n") << c.counter;
  }
}

// Both write to extra, and the conditioned text replaces the phrase instead of joining it. A
// record with both therefore shows only its condition and its effects.
TEST(DescriptionTextTest, AConditionedRecordOverwritesTheScalingPhrase) {
  CardEffectDate scaled = Conditioned("低血量");
  scaled.WhichAbout = "用卡数";
  scaled.AboutWhat = "伤害";
  scaled.AboutRate = 1;
  scaled.DrawCard = 1;
  EXPECT_EQ(ComposeCardDes(Card("反击", 1, {scaled}), "", kOutside).extra, "如果生命值低于30%，则\n抽卡1张");
}

// Each record composes its text afresh, so of the four only "second" and "secondIf" remain. The
// draw command belongs to the card and is added to both texts.
TEST(DescriptionTextTest, TheLastRecordOfEachKindWinsAndCardWideCommandsRepeat) {
  CardEffectDate first, second;
  first.DrawCard = 1;
  second.DrawCard = 2;
  CardEffectDate firstIf = Conditioned("低血量"), secondIf = Conditioned("高血量");
  XCardDate card = Card("多段", 1, {first, firstIf, second, secondIf});
  card.DrawValueCon = "增加力量01";
  const CardDesTexts texts = ComposeCardDes(card, "", kOutside);
  EXPECT_EQ(texts.main, "多段\n耗费[1]点能量\n\n抽卡2张\n抽到该卡时,增加力量1点");
  EXPECT_EQ(texts.extra, "如果生命值高于70%，则\n抽到该卡时,增加力量1点");
}

// The add-on brings its own leading break, even when nothing stands before it in extra.
TEST(DescriptionTextTest, TheAddOnShowsWithoutItsLeadingZero) {
  const XCardDate card = Card("斩击", 1, {CardEffectDate{}});
  EXPECT_EQ(ComposeCardDes(card, "增加伤害02", kOutside).extra, "\n[强化]增加伤害2点");
  EXPECT_EQ(ComposeCardDes(card, "增加伤害12", kInBattle).extra, "\n[强化]增加伤害12点");
}

// A positive count reads as life lost and a negative one as armour gained, without its sign.
// Outside battle the count is ignored, so the 3 passed there does not show.
TEST(DescriptionTextTest, MadnessSpeaksOfTheCountInBattleAndOfLittleLifeOutside) {
  const XCardDate card = Card("癫狂", 0, {CardEffectDate{}});
  const std::string header = "癫狂\n耗费[0]点能量\n";
  EXPECT_EQ(ComposeCardDes(card, "", CardDesPlace{true, 3}).main, header + "\n减少生命3点");
  EXPECT_EQ(ComposeCardDes(card, "", CardDesPlace{true, -2}).main, header + "\n获得护甲2点");
  EXPECT_EQ(ComposeCardDes(card, "", CardDesPlace{true, 0}).main, header);
  EXPECT_EQ(ComposeCardDes(card, "", CardDesPlace{false, 3}).main, header + "\n减少少量生命");
}

TEST(DescriptionTextTest, OutsideBattleTheTextsJoinWithABlankLine) {
  CardEffectDate always;
  always.DrawCard = 1;
  CardEffectDate conditioned = Conditioned("延时效果");
  conditioned.DrawCard = 2;
  // The second card has only a conditioned record, which leaves its main text empty.
  const std::vector<CardType> pools = {
      CardType{"所有", {Card("预谋", 1, {always, conditioned}), Card("伏笔", 0, {Conditioned("延时效果")})}}};
  // The part after the slash is the add-on and is not used to find the card.
  EXPECT_EQ(CardCheckDes(pools, "预谋/增加伤害03"),
            "预谋\n耗费[1]点能量\n\n抽卡1张\n\n若拥有延时生效的效果，则\n抽卡2张\n[强化]增加伤害3点");
  // A card of a conditioned record only shows no header.
  EXPECT_EQ(CardCheckDes(pools, "伏笔"), "\n\n若拥有延时生效的效果，则");
  // When no card is found the result is wholly empty, without even the two breaks of the join.
  EXPECT_EQ(CardCheckDes(pools, "无名"), "");
  EXPECT_EQ(CardCheckDes({}, "预谋"), "");
}

// Commands that are too short or carry no digits must not fail: the name is cut where the text
// ends, and whatever follows it is shown as it stands.
TEST(DescriptionTextTest, MalformedCommandsShowWhatTheyHold) {
  CardEffectDate record;
  record.PValueDate = {"增加力量", "增加力量x1", "增"};
  EXPECT_EQ(ComposeCardDes(Card("坏", 1, {record}), "", kOutside).main,
            "坏\n耗费[1]点能量\n\n增加力量点\n增加力量x1点\n增点");
}

}  // namespace
}  // namespace dw
