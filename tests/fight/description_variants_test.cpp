// The three callers of the card description composer: the hand card in battle, the main
// controller's and the registry's CardCheck, each with its own card source, output and wording.
#include <gtest/gtest.h>

#include "game/fight/card_description.hpp"
#include "game/picks/card_face.hpp"
#include "game/run/control.hpp"
#include "tests/fight/effects_fixture.hpp"

namespace dw {
namespace {

// Puts the same card before three callers and compares what each writes. A hand card's DesChange
// fills SelfDes and AddDes with the battle wording, while the two CardCheck methods each write one
// joined text with the outside wording into their own CardCheckBack. The battle values are read
// when DesChange runs, so a test changes them first and then calls it.
class DescriptionVariantTest : public testing_support::EffectsFixture {
 protected:
  // A card whose text differs in every point between battle and outside: the flesh condition,
  // the weaving scaling.
  static XCardDate Woven(const std::string& des) {
    // The scaling record stands first, so the conditioned one after it replaces its phrase in the
    // extra text.
    XCardDate card = CardRecord("织梦", "梦行", 1);
    card.CardDes = des;
    CardEffectDate scaled;
    scaled.WhichAbout = "编织数";
    scaled.AboutWhat = "效果";
    scaled.AboutRate = 1;
    CardEffectDate flesh;
    flesh.Condition = "血肉数2";
    card.Date = {scaled, flesh};
    return card;
  }
  Card& InHand(const std::string& name) {
    // The opening hand holds filler cards; emptying it leaves the new card as the only one.
    Fight().CardListLeft->RemoveChildren();
    Fight().AddHandLeft(name);
    return *Fight().Hand("Left").back();
  }
};

// The two records share a name and differ in their description, so the text tells which list was
// read.
TEST_F(DescriptionVariantTest, EachCardCheckComposesFromItsOwnList) {
  AddCard(Woven("内容"));
  Res().AllCardDate = {CardType{"所有", {Woven("登记")}}};
  Con().CardCheck("织梦/增加伤害02");
  Res().CardCheck("织梦/增加伤害02");
  EXPECT_EQ(Con().CardCheckBack, "织梦\n耗费[1]点能量\n\n内容\n\n若血肉数高于2，额外\n[强化]增加伤害2点");
  EXPECT_EQ(Res().CardCheckBack, "织梦\n耗费[1]点能量\n\n登记\n\n若血肉数高于2，额外\n[强化]增加伤害2点");
}

TEST_F(DescriptionVariantTest, AnUnknownCardLeavesAnEmptyText) {
  // The old text shows that a failed search clears the result instead of leaving it.
  Con().CardCheckBack = Res().CardCheckBack = "旧的";
  Con().CardCheck("无名");
  Res().CardCheck("无名");
  EXPECT_EQ(Con().CardCheckBack, "");
  EXPECT_EQ(Res().CardCheckBack, "");
}

TEST_F(DescriptionVariantTest, PressedCardViewsShowTheMainControllersText) {
  AddCard(Woven("内容"));
  Con().CardCheck("织梦");
  EXPECT_EQ(CardRecordDes(Res(), "织梦"), Con().CardCheckBack);
}

TEST_F(DescriptionVariantTest, TheHandCardSpeaksOfTheBattle) {
  AddCard(Woven(""));
  StartBattle();
  Card& card = InHand("织梦");
  card.CardAdd = "增加伤害02";
  card.DesChange();
  EXPECT_EQ(card.SelfDes, "织梦\n耗费[1]点能量\n");
  // The same condition reads "血肉数" in the CardCheck texts and "血肉层数" here.
  EXPECT_EQ(card.AddDes, "若血肉层数高于2，额外\n[强化]增加伤害2点");
}

TEST_F(DescriptionVariantTest, TheHandCardsMadnessShowsTheCurrentCount) {
  AddCard(CardRecord("癫狂", "狂想", 0));
  // Without a record the composed text would have no header.
  Res().CardDate.AllCardDate[0].AllCard.back().Date = {CardEffectDate{}};
  StartBattle();
  Card& card = InHand("癫狂");
  Fight().Special.MadCount = 4;
  card.DesChange();
  EXPECT_EQ(card.SelfDes, "癫狂\n耗费[0]点能量\n\n减少生命4点");
  // Even while a battle runs, the main controller keeps the outside wording and ignores the count
  // of 4. The two breaks at the end come from joining an empty extra text.
  Con().CardCheck("癫狂");
  EXPECT_EQ(Con().CardCheckBack, "癫狂\n耗费[0]点能量\n\n减少少量生命\n\n");
}

// Confusion only masks the composed texts: once it is gone, the next DesChange brings them back.
TEST_F(DescriptionVariantTest, ConfusionHidesBothTextsOfTheHandCardOnly) {
  AddCard(Woven("内容"));
  StartBattle();
  Card& card = InHand("织梦");
  Fight().PConfuse = 1;
  card.DesChange();
  EXPECT_EQ(card.SelfDes, "???");
  EXPECT_EQ(card.AddDes, "???");
  Con().CardCheck("织梦");
  EXPECT_NE(Con().CardCheckBack.find("内容"), std::string::npos);
  Fight().PConfuse = 0;
  card.DesChange();
  EXPECT_NE(card.SelfDes, "???");
}

}  // namespace
}  // namespace dw
