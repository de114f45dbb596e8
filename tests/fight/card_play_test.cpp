// Playing a hand card: where a release plays, what it pays, and the order of what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

using Names = std::vector<std::string>;

// The tests start a battle, put a card into a hand and mostly play it through the screen's own
// drag, then compare energy, life, piles, hand and counters. Values that a play reads, such as
// bleeding, NoCost or scripted random numbers, have to be set between Start and the play, because
// Start opens a new battle. Tables start one battle per row, so no row sees what another left
// behind. Where the steps of a drag matter, press, drag and release are called one by one.
class CardPlayTest : public testing_support::CardFixture {
 protected:
  // Searches all the triggers noted on the node, so others fired in the same play do not disturb
  // the check.
  static bool Fired(Node& node, const std::string& trigger) {
    const auto& fired = node.Triggers();
    return std::find(fired.begin(), fired.end(), trigger) != fired.end();
  }
};

TEST_F(CardPlayTest, ACardCostingAllTheEnergyIsPlayedAndOneMoreGoesToTheEndOfTheHand) {
  Start({OneRecord("重击", Hit(5), 3), OneRecord("巨击", Hit(5), 4), CardRecord("空", "狂想", 0)});
  Card* dear = Held("巨击");
  // A card behind 巨击 makes its way back visible: a card that is too dear moves to the end of the
  // hand instead of its old place.
  Held("空");
  ASSERT_NE(dear, nullptr);
  Play(*dear, 1);
  EXPECT_EQ(HandNames(), (Names{"空", "巨击"}));
  EXPECT_EQ(Fight().EnergyLeft, 3);
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
  // A refused card does not count as used, just as it costs nothing and deals nothing.
  EXPECT_EQ(Fight().Special.TurnUseCard, 0);

  Card* paid = Held("重击");
  ASSERT_NE(paid, nullptr);
  Play(*paid, 1);
  EXPECT_EQ(Fight().EnergyLeft, 0);
  EXPECT_EQ(Fight().Enemy[1].Blood, 35);
  EXPECT_EQ(Fight().DeadCardLeft, (Names{"重击"}));
  EXPECT_EQ(HandNames(), (Names{"空", "巨击"}));
}

TEST_F(CardPlayTest, TheRightSidePaysFromItsOwnEnergyAndPiles) {
  Start({OneRecord("重击", Hit(5), 2)});
  Card* card = Held("重击", "Right");
  ASSERT_NE(card, nullptr);
  Play(*card, 1);
  EXPECT_EQ(Fight().EnergyLeft, 3);
  EXPECT_EQ(Fight().EnergyRight, 1);
  EXPECT_EQ(Fight().DeadCardRight, (Names{"重击"}));
  EXPECT_TRUE(Fight().DeadCardLeft.empty());
}

// `at` is measured from the corner of the panel's box, which DragTo adds to it; `playerTurn` goes
// into canUseCard.
struct MissCase {
  const char* what;
  Vec2 at;  // on the battle screen
  bool playerTurn;
};

TEST_F(CardPlayTest, AReleaseOutsideTheFieldOutOfTurnOrOverAnEmptySlotGoesBackToItsPlace) {
  // Each row breaks one condition of a play. The default battle has only a middle enemy, so a
  // release at -300 finds an empty slot; the last row releases over the middle enemy, where
  // nothing but the closed turn stops it.
  const MissCase cases[] = {
      {"below the field", {50, -100}, true},
      {"left of the field", {-551, 100}, true},
      {"right of the field", {650, 100}, true},
      {"over the empty left slot", {-300, 100}, true},
      {"during the enemies' turn", {50, 100}, false},
  };
  for (const MissCase& test : cases) {
    SCOPED_TRACE(test.what);
    Start({OneRecord("重击", Hit(5)), CardRecord("空", "狂想", 0)});
    // With a card on each side, the order of the hand shows that 重击 returns to its own place and
    // not to the end.
    Held("空");
    Card* card = Held("重击");
    Held("空");
    ASSERT_NE(card, nullptr);
    Fight().canUseCard = test.playerTurn;
    DragTo(*card, test.at);
    EXPECT_EQ(HandNames(), (Names{"空", "重击", "空"}));
    EXPECT_EQ(Fight().Enemy[1].Blood, 40);
    EXPECT_EQ(Fight().EnergyLeft, 3);
    EXPECT_FALSE(Fight().CardDes->shown);
    for (const char* marker : {"Left", "Middle", "Right", "Back"}) EXPECT_FALSE(Fight().Effect->Find(marker)->shown) << marker;
  }
}

TEST_F(CardPlayTest, DraggingShowsTheMarkerOfTheZoneAndKeepsItOnTheBorders) {
  // Not aimed at one target but at the whole row, so it shows a second marker and hits all three
  // enemies.
  CardEffectDate sweep = Hit(2);
  sweep.DamDate.isTar = false;
  sweep.DamDate.isRange = true;
  Start({OneRecord("重击", Hit(5)), OneRecord("横扫", sweep)}, "蠕行者/护工/蠕行者");
  Node& effect = *Fight().Effect;
  // Joins the names of the visible markers in a fixed order, so one comparison also shows that the
  // others are hidden.
  auto shown = [&] {
    std::string markers;
    for (const char* marker : {"Left", "Middle", "Right", "Back"})
      if (effect.Find(marker)->shown) markers += marker;
    return markers;
  };
  Card* card = Held("重击");
  ASSERT_NE(card, nullptr);
  std::string error;
  // Press, drag and release are separate here, since a whole drag would leave no moment at which
  // to look at the markers.
  ASSERT_TRUE(Screen().Press(card->node, error)) << error;
  EXPECT_TRUE(Fight().CardDes->shown);
  // While it is held, the card's node hangs under TimelyDrag; the release outside the field puts
  // it back under its hand's list.
  EXPECT_EQ(card->node.Parent(), Fight().TimelyDrag);
  const Box panel = PlaceNode(*Fight().Panel);
  auto dragTo = [&](float x, float y) { card->node.onDrag({panel.x + x, panel.y + y}); };
  dragTo(-300, 0);
  EXPECT_EQ(shown(), "Left");
  EXPECT_EQ(card->TarCount, 0);
  dragTo(-50, 0);  // the border changes nothing
  EXPECT_EQ(shown(), "Left");
  EXPECT_EQ(card->TarCount, 0);
  dragTo(100, 0);
  EXPECT_EQ(shown(), "Middle");
  EXPECT_EQ(card->TarCount, 1);
  dragTo(400, 0);
  EXPECT_EQ(shown(), "Right");
  EXPECT_EQ(card->TarCount, 2);
  // Below the field no marker is shown, and releasing there plays nothing although TarCount still
  // names a slot.
  dragTo(400, -150);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(card->TarCount, 2);  // the target keeps its last zone
  ASSERT_TRUE(Screen().Release(card->node, error)) << error;
  EXPECT_EQ(card->node.Parent(), Fight().CardListLeft);

  Card* range = Held("横扫");
  ASSERT_NE(range, nullptr);
  ASSERT_TRUE(Screen().Press(range->node, error)) << error;
  range->node.onDrag({panel.x + 100, panel.y});
  EXPECT_EQ(shown(), "MiddleBack");
  ASSERT_TRUE(Screen().Release(range->node, error)) << error;
  EXPECT_EQ(Fight().Enemy[0].Blood, 18);
  EXPECT_EQ(Fight().Enemy[1].Blood, 38);
  EXPECT_EQ(Fight().Enemy[2].Blood, 18);
}

// The order of a play: energy first, then each record whose condition holds, part by part (armour
// before the bleeding it soaks up), then the card's bookkeeping.
TEST_F(CardPlayTest, APlayPaysThenRunsTheRecordsWhoseConditionHoldsInOrder) {
  // The first record fills one part of each kind, so that a single play shows where each of them
  // ends up.
  CardEffectDate first;
  first.ArmDate = {5, 0, 1};
  first.PNextRoundValue = {"增加力量1"};
  first.AddStore = {"空"};
  first.AddOtherStore = {"呆滞"};
  first.SpeEffect = "增加本侧的能量";
  CardEffectDate later = Hit(3);
  // This is the first card of the turn, so 用卡数5 cannot hold: the 3 damage must not be dealt and
  // the bleeding must not come a second time.
  later.Condition = "用卡数5";
  XCardDate card = CardRecord("序曲", "狂想", 1);
  card.Date = {first, later};
  Start({card, CardRecord("空", "狂想", 0)});
  // Tells the order apart: if the bleeding came before the armour, the player would fall to 97
  // life and keep all 5 armour.
  Fight().PBlood = 3;
  Card* held = Held("序曲");
  ASSERT_NE(held, nullptr);
  Play(*held, 1);
  EXPECT_EQ(Fight().EnergyLeft, 3);  // 3 - 1 + 1
  EXPECT_EQ(Fight().Arm, 2);         // 5 gained, then 3 bled away
  EXPECT_EQ(Fight().Blood, 100);
  EXPECT_EQ(Fight().PBlood, 4);  // once: the second record did not take effect
  EXPECT_TRUE(Fired(*Fight().Panel, "isBlood"));
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
  EXPECT_EQ(Fight().NextRoundEffect, (Names{"增加力量1"}));
  // AddStore goes to the draw pile of the card's own side, AddOtherStore to that of the other
  // side.
  EXPECT_EQ(Fight().DrawCardLeft, (Names{"空"}));
  EXPECT_EQ(Fight().DrawCardRight, (Names{"呆滞"}));
  EXPECT_EQ(Fight().DeadCardLeft, (Names{"序曲"}));
  EXPECT_EQ(Fight().Special.LastCardName, "序曲");
  EXPECT_EQ(Fight().Special.TurnUseCard, 1);
  EXPECT_TRUE(HandNames().empty());
  EXPECT_TRUE(Fired(*Fight().CardUseEffect, "isUse"));
}

// `burn` and `blood` are the player's PBurn and PBlood before the play. `bloodAfter` is the
// bleeding that is left, while `lifeAfter` is the player's life.
struct StateTaxCase {
  const char* what;
  bool secondHolds;
  int burn, blood;
  int burnAfter, bloodAfter, lifeAfter;
  bool exhausted;
};

TEST_F(CardPlayTest, BurningExhaustsAndBleedingHurtsForEveryRecordThatTakesEffect) {
  // Each record that takes effect uses up 1 burning, and the card is then exhausted. Bleeding
  // costs its current amount and then grows by 1: two records from 3 take 3 and 4, leaving 93 life
  // and 5 bleeding.
  const StateTaxCase cases[] = {
      {"burning, both records", true, 2, 0, 0, 0, 100, true},
      {"burning, one record", false, 2, 0, 1, 0, 100, true},
      {"bleeding, both records", true, 0, 3, 0, 5, 100 - 3 - 4, false},
      {"bleeding, one record", false, 0, 3, 0, 4, 97, false},
  };
  for (const StateTaxCase& test : cases) {
    SCOPED_TRACE(test.what);
    CardEffectDate second = Hit(1);
    // 低血量 needs 30 life or less, and the first record leaves at least 97, so this condition surely
    // fails.
    second.Condition = test.secondHolds ? "" : "低血量";
    XCardDate card = CardRecord("连打", "狂想");
    card.Date = {Hit(1), second};
    Start({card});
    Fight().PBurn = test.burn;
    Fight().PBlood = test.blood;
    Card* held = Held("连打");
    ASSERT_NE(held, nullptr);
    Play(*held, 1);
    EXPECT_EQ(Fight().PBurn, test.burnAfter);
    EXPECT_EQ(Fight().PBlood, test.bloodAfter);
    EXPECT_EQ(Fight().Blood, test.lifeAfter);
    EXPECT_EQ(Fight().DeadCardLeft.empty(), test.exhausted);
  }
}

// `noCost` is how many exhausting cards are still to be spared when the play begins, `noCostAfter`
// how many remain after it.
struct PileCase {
  const char* what;
  std::function<void(XCardDate&)> record;
  const char* entry;  // the pile entry the card is drawn from
  int noCost;
  std::vector<std::string> discard;
  int noCostAfter;
};

TEST_F(CardPlayTest, ExhaustVanishNoCostAndTheAddOnDecideWhatReachesTheDiscardPile) {
  // Playing an exhausting card uses up one spare and sends it to the discard pile, whether isCost
  // or its effect exhausts it. A vanishing card is not helped by spares and uses none. The card
  // that grants two spares does not draw on them itself: it is exhausted and both remain.
  const PileCase cases[] = {
      {"plain", [](XCardDate&) {}, "牌", 0, {"牌"}, 0},
      {"plain with an add-on", [](XCardDate&) {}, "牌/增加伤害02", 0, {"牌/增加伤害02"}, 0},
      {"exhausting with an add-on", [](XCardDate& c) { c.isCost = true; }, "牌/增加伤害02", 0, {}, 0},
      {"vanishing", [](XCardDate& c) { c.isVanish = true; }, "牌", 0, {}, 0},
      {"exhausting, not this time", [](XCardDate& c) { c.isCost = true; }, "牌", 2, {"牌"}, 1},
      {"exhausting by its effect, not this time", [](XCardDate& c) { c.Date[0].SpeEffect = "消耗本卡"; }, "牌", 1, {"牌"}, 0},
      {"the card that spares the next two stays exhausted",
       [](XCardDate& c) {
         c.isCost = true;
         c.Date[0].SpeEffect = "下2张牌不再消耗";
       },
       "牌", 0, {}, 2},
      {"vanishing even when spared", [](XCardDate& c) { c.isVanish = true; }, "牌", 2, {}, 2},
  };
  for (const PileCase& test : cases) {
    SCOPED_TRACE(test.what);
    XCardDate card = OneRecord("牌", Hit(1));
    test.record(card);
    Start({card});
    Fight().Special.NoCost = test.noCost;
    Card* held = Drawn(test.entry);
    ASSERT_NE(held, nullptr);
    Play(*held, 1);
    EXPECT_EQ(Fight().DeadCardLeft, test.discard);
    EXPECT_EQ(Fight().Special.NoCost, test.noCostAfter);
    EXPECT_TRUE(HandNames().empty());
  }
}

TEST_F(CardPlayTest, AgainstTheWitchOfFateEverySecondCardOfATurnIsExhausted) {
  // A cost of 0 allows four plays in one turn, where three energy would pay for only three at a
  // cost of 1.
  Start({CardRecord("空", "狂想", 0)}, "1/命运魔女/1");
  for (int i = 0; i < 4; ++i) {
    Card* card = Held("空");
    ASSERT_NE(card, nullptr);
    Play(*card, 1);
  }
  // Two of the four plays reach the pile, while the exhausted ones still count among the cards
  // used.
  EXPECT_EQ(Fight().DeadCardLeft, (Names{"空", "空"}));
  EXPECT_EQ(Fight().Special.TurnUseCard, 4);
}

TEST_F(CardPlayTest, TheCardMaySayALineOfItsOwn) {
  XCardDate talker = CardRecord("独白", "狂想", 0);
  talker.CardSpeak = {"一", "二"};
  talker.SpeakPos = 50;
  Start({talker});
  Node& bubble = *Fight().LeftSpeak;
  // Takes away whatever the start of the battle fired, so the next call returns only what the play
  // adds.
  bubble.TakeTriggers();
  // The first number is held against SpeakPos: 50 still speaks, and 51 further down does not. The
  // second is the index of the line, so 1 picks 二.
  game_.services.random.Script({50, 1});
  Play(*Held("独白"), 1);
  EXPECT_EQ(bubble.TakeTriggers(), (Names{"Show"}));
  EXPECT_EQ(bubble.text, "二");

  game_.services.random.Script({51});
  Play(*Held("独白"), 1);
  EXPECT_TRUE(bubble.TakeTriggers().empty());
}

TEST_F(CardPlayTest, NamedCardsCountAndHurtAsTheyPlay) {
  XCardDate madness = OneRecord("癫狂", CardEffectDate{}, 0);
  XCardDate rot = OneRecord("腐肉", CardEffectDate{}, 0);
  XCardDate eclipse = OneRecord("日蚀", CardEffectDate{}, 0);
  Start({madness, rot, eclipse}, "蠕行者/护工/蠕行者");
  Fight().Special.MadCount = 2;
  Play(*Held("癫狂"), 1);
  EXPECT_EQ(Fight().Blood, 98);  // the madness so far, before this one counts
  EXPECT_EQ(Fight().Special.MadCount, 3);
  Play(*Held("腐肉"), 1);
  EXPECT_EQ(Fight().PMeat, 1);
  // Set after 癫狂 has taken its 2 life, so exactly 25 is missing; a tenth of that, 2.5, is cut to 2
  // burning for each enemy.
  Fight().Blood = 75;
  Play(*Held("日蚀"), 1);
  for (const XEnemyDate& enemy : Fight().Enemy) EXPECT_EQ(enemy.Burn, 2) << enemy.Name;  // 25 * 0.1
}

// `set` prepares the started battle before the play and `check` looks at it afterwards.
struct SpeCase {
  const char* effect;
  std::function<void(FightCon&)> set;
  std::function<void(FightCon&)> check;
};

TEST_F(CardPlayTest, SpecialEffectsChangeTheBattle) {
  // 属性转换 pours the smaller of strength and agility... into the larger: 3 and 1 become 0 and 4, 1
  // and 3 become 4 and 0.
  const SpeCase cases[] = {
      {"驱散负面效果",
       [](FightCon& f) { f.PPois = f.PConfuse = f.PBurn = f.PDisabled = f.PFragile = f.Special.MadCount = 2; },
       [](FightCon& f) {
         EXPECT_EQ(f.PPois + f.PConfuse + f.PBurn + f.PBlood + f.PDisabled + f.PFragile + f.Special.MadCount, 0);
       }},
      {"属性转换", [](FightCon& f) { f.Str = 3, f.Agi = 1; }, [](FightCon& f) { EXPECT_EQ(f.Str * 10 + f.Agi, 4); }},
      {"属性转换", [](FightCon& f) { f.Str = 1, f.Agi = 3; }, [](FightCon& f) { EXPECT_EQ(f.Str * 10 + f.Agi, 40); }},
      {"编织数翻倍(最多获得30点)", [](FightCon& f) { f.PDream = 29; }, [](FightCon& f) { EXPECT_EQ(f.PDream, 58); }},
      {"编织数翻倍(最多获得30点)", [](FightCon& f) { f.PDream = 30; }, [](FightCon& f) { EXPECT_EQ(f.PDream, 60); }},
      {"编织数翻倍(最多获得30点)", [](FightCon& f) { f.PDream = 40; }, [](FightCon& f) { EXPECT_EQ(f.PDream, 70); }},
      {"血肉数翻倍", [](FightCon& f) { f.PMeat = 3; }, [](FightCon& f) { EXPECT_EQ(f.PMeat, 6); }},
      {"消耗血肉", [](FightCon& f) { f.PMeat = 3; }, [](FightCon& f) { EXPECT_EQ(f.PMeat, 2); }},
      {"耗尽血肉", [](FightCon& f) { f.PMeat = 3; }, [](FightCon& f) { EXPECT_EQ(f.PMeat, 0); }},
      {"中毒效果翻倍", [](FightCon& f) { f.Enemy[1].Pois = 4; }, [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Pois, 8); }},
      {"诅咒数翻倍", [](FightCon& f) { f.Enemy[1].Curse = 4; }, [](FightCon& f) { EXPECT_EQ(f.Enemy[1].Curse, 8); }},
      {"诅咒持续时间延长", [](FightCon& f) { f.Enemy[1].CureseRemain = 2; },
       [](FightCon& f) { EXPECT_EQ(f.Enemy[1].CureseRemain, 3); }},
      {"减少入梦后每回合消耗", [](FightCon&) {}, [](FightCon& f) { EXPECT_EQ(f.Special.DreamCost, 5); }},
      {"下2张牌不再消耗", [](FightCon&) {}, [](FightCon& f) { EXPECT_EQ(f.Special.NoCost, 2); }},
      {"获得护甲值一半的生命", [](FightCon& f) { f.Blood = 50, f.Arm = 9; }, [](FightCon& f) { EXPECT_EQ(f.Blood, 54); }},
      {"增加两侧的能量", [](FightCon&) {}, [](FightCon& f) { EXPECT_EQ(f.EnergyLeft * 10 + f.EnergyRight, 44); }},
      {"增加另一侧的能量", [](FightCon&) {}, [](FightCon& f) { EXPECT_EQ(f.EnergyLeft * 10 + f.EnergyRight, 34); }},
  };
  for (const SpeCase& test : cases) {
    SCOPED_TRACE(test.effect);
    CardEffectDate record;
    record.SpeEffect = test.effect;
    // With a cost of 0 the energy rows start from three a side, so 44 means four on each side and
    // 34 means one more on the right only.
    Start({OneRecord("秘术", record, 0)});
    test.set(Fight());
    Play(*Held("秘术"), 1);
    test.check(Fight());
  }
}

// The battle's reactions answer what was played: a negative card, madness (counted first), any card.
TEST_F(CardPlayTest, APlayFiresTheUseTriggersOfItsNameTypeAndAnyCard) {
  XCardDate curse = OneRecord("诅咒", CardEffectDate{}, 0);
  // OneRecord makes a 狂想 card, so the type has to be changed for the reaction to negative cards.
  curse.CardType = "负面";
  Start({OneRecord("癫狂", CardEffectDate{}, 0), curse});
  Res().SaveDate.RelicHave = {RelicDate{"急速适应", "", "", ""}, RelicDate{"疯狂末路", "", "", ""}};
  Fight().RoundEffect = {"万物为薪"};
  // The negative card raises PImmune and leaves Excite alone, 癫狂 does the reverse, and both add 2
  // armour, which makes 2 and then 4.
  Play(*Held("诅咒"), 1);
  EXPECT_EQ(Fight().PImmune, 1);
  EXPECT_EQ(Fight().Excite, 0);
  EXPECT_EQ(Fight().Arm, 2);
  Play(*Held("癫狂"), 1);
  EXPECT_EQ(Fight().PImmune, 1);
  EXPECT_EQ(Fight().Excite, 1);
  EXPECT_EQ(Fight().Special.MadCount, 1);
  EXPECT_EQ(Fight().Arm, 4);
}

TEST_F(CardPlayTest, AnAddOnRunsAfterTheRecordsAndAHandCardIsMadeFromTheFirstName) {
  CardEffectDate record = Hit(4);
  record.AddHand = {"空", "呆滞"};
  Start({OneRecord("召来", record, 0), CardRecord("空", "狂想", 0)});
  // Drawn from a pile entry, because Held takes a bare name and would leave out the add-on.
  Card* card = Drawn("召来/增加力量02");
  ASSERT_NE(card, nullptr);
  Play(*card, 1);
  EXPECT_EQ(Fight().Enemy[1].Blood, 36);  // dealt before the add-on raised the strength
  EXPECT_EQ(Fight().Str, 2);
  // AddHand lists two names but only the first becomes a card, and the played card itself has left
  // the hand.
  EXPECT_EQ(HandNames(), (Names{"空"}));
}

}  // namespace
}  // namespace dw
