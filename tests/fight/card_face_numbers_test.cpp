// A hand card's face shows the numbers it will deal and give now, the same as its held detail,
// coloured when they stand off the record's.
#include <gtest/gtest.h>

#include <functional>

#include "game/fight/card_face_numbers.hpp"
#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// The face of `live` in one go, as a new hand card shows it.
LiveFace LiveTease(const XCardDate& ori, const XCardDate& live) {
  FaceNumbers numbers(ori);
  LiveFace face;
  numbers.Show(live, face);
  return face;
}

class CardFaceNumbersTest : public testing_support::CardFixture {
 protected:
  // Deals 6 twice, gives 5 armour, 3 poison; says so on its face.
  static XCardDate Mixed() {
    CardEffectDate record = Hit(6, 2);
    record.ArmDate.Arm = 5;
    record.ArmDate.Count = 1;
    record.EValueDate = {CardEValueDate{false, true, 1, "增加中毒3"}};
    XCardDate card = OneRecord("混击", record);
    card.CardTease = "造成[6]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]";
    return card;
  }
};

struct FaceCase {
  const char* what;
  std::function<void(FightCon&)> set;
  const char* addOn;
  const char* face;     // the face's text after the refresh
  const char* detail;   // what the held card's detail says of the same numbers
  FaceShift shift;
};

TEST_F(CardFaceNumbersTest, TheFaceShowsTheLiveNumbersTheDetailShows) {
  const FaceCase cases[] = {
      {"plain", [](FightCon&) {}, "", "造成[6]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]", "造成6点伤害2次", FaceShift::Same},
      {"strength 4 and excitement 1", [](FightCon& f) { f.Str = 4; f.Excite = 1; }, "",
       "造成[8]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]", "造成8点伤害2次", FaceShift::Raised},
      {"crippled", [](FightCon& f) { f.PDisabled = 1; }, "", "造成[3]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]",
       "造成3点伤害2次", FaceShift::Lowered},
      {"vigilance 2, fragile", [](FightCon& f) { f.Vigil = 2; f.PFragile = 1; }, "",
       "造成[6]点伤害[2]次，获得[4]点护甲，施加[3]层[中毒]", "获得4点护甲1次", FaceShift::Lowered},
      {"intellect 2", [](FightCon& f) { f.Int = 2; }, "", "造成[6]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]",
       "增加中毒3点1次", FaceShift::Same},
      {"enlightenment 1", [](FightCon& f) { f.Idea = 1; }, "", "造成[6]点伤害[2]次，获得[5]点护甲，施加[4]层[中毒]",
       "增加中毒4点1次", FaceShift::Raised},
      {"an add-on of 2 damage", [](FightCon&) {}, "增加伤害02", "造成[8]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]",
       "造成8点伤害2次", FaceShift::Raised},
      {"strength up, crippled", [](FightCon& f) { f.Excite = 3; f.PDisabled = 1; }, "",
       "造成[5]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]", "造成5点伤害2次", FaceShift::Lowered},
  };
  for (const FaceCase& test : cases) {
    SCOPED_TRACE(test.what);
    const XCardDate record = Mixed();
    Start({record});
    test.set(Fight());
    Card* card = Drawn(record.CardName + (std::string(test.addOn).empty() ? "" : "/" + std::string(test.addOn)));
    ASSERT_NE(card, nullptr);
    card->Fresh();
    ASSERT_NE(card->Tease, nullptr);
    EXPECT_EQ(card->Tease->text, test.face);
    EXPECT_NE(card->SelfDes.find(test.detail), std::string::npos) << card->SelfDes;
    EXPECT_EQ(LiveTease(card->OriCard, card->card).shift, test.shift);
    const Color plain{216, 208, 232, 255};  // the face text's colour in the card's template
    EXPECT_EQ(card->Tease->textColor == plain, test.shift == FaceShift::Same);
  }
}

TEST_F(CardFaceNumbersTest, ARelicsGainShowsOnTheFacesLeftInHand) {
  // "疯狂末路" gives one excitement for each "癫狂" played: the rest of the hand hits one harder.
  const XCardDate record = Mixed();
  Start({record, OneRecord("癫狂", CardEffectDate{}, 0)});
  RelicDate relic;
  relic.Name = "疯狂末路";
  Res().SaveDate.RelicHave = {relic};
  Card* face = Drawn(record.CardName);
  Card* madness = Held("癫狂");
  ASSERT_NE(face, nullptr);
  ASSERT_NE(madness, nullptr);
  Play(*madness, 1);
  ASSERT_EQ(Fight().Excite, 1);
  EXPECT_EQ(face->Tease->text, "造成[7]点伤害[2]次，获得[5]点护甲，施加[3]层[中毒]");
  EXPECT_NE(face->SelfDes.find("造成7点伤害2次"), std::string::npos) << face->SelfDes;
  EXPECT_EQ(face->Tease->textColor, (Color{140, 240, 150, 255}));  // raised
}

TEST_F(CardFaceNumbersTest, ConfusionHidesTheFaceAsItHidesTheDetail) {
  const XCardDate record = Mixed();
  Start({record});
  Fight().Str = 4;
  Fight().PConfuse = 1;
  Card* card = Drawn(record.CardName);
  ASSERT_NE(card, nullptr);
  card->Fresh();
  EXPECT_EQ(card->SelfDes, "???");
  EXPECT_EQ(card->Tease->text, "???");
  EXPECT_EQ(card->Tease->textColor, (Color{216, 208, 232, 255}));
}

TEST_F(CardFaceNumbersTest, NumbersOfOtherKindsOrUnknownAmountsStayAsWritten) {
  XCardDate record = Mixed();
  record.CardTease = "抽[2]张牌，造成[9]点伤害，[6]点伤害，[x]点伤害";
  XCardDate live = record;
  live.Date[0].DamDate.Dam = 11;
  // "[2]张" names no carried kind, [9] is no record's damage, [6] is, "[x]" is no number.
  EXPECT_EQ(LiveTease(record, live).text, "抽[2]张牌，造成[9]点伤害，[11]点伤害，[x]点伤害");
  record.CardTease = "造成[6]点伤害[";
  EXPECT_EQ(LiveTease(record, live).text, "造成[11]点伤害[");
  // A face without a single live number is still shown (it was left blank).
  record.CardTease = "[编织][3]层，进入杀戮之梦，抽[1]张牌";
  EXPECT_EQ(LiveTease(record, live).text, "[编织][3]层，进入杀戮之梦，抽[1]张牌");
}

TEST_F(CardFaceNumbersTest, AStateNamedBeforeItsNumberShowsItsLiveAmount) {
  XCardDate record = Mixed();
  record.Date[0].EValueDate.push_back(CardEValueDate{false, true, 1, "增加燃烧2"});
  // The second [6] follows "伤害" but damage is only named after its number: it stays.
  record.CardTease = "造成[6]点伤害[2]次，使目标燃烧[2]，伤害[6]";
  XCardDate live = record;
  live.Date[0].DamDate.Dam = 9;
  live.Date[0].EValueDate[1].Value = "增加燃烧4";
  EXPECT_EQ(LiveTease(record, live).text, "造成[9]点伤害[2]次，使目标燃烧[4]，伤害[6]");
}

}  // namespace
}  // namespace dw
