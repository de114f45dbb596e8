// Props in battle: the panel, the level scaling of their commands, the card, ally and special
// effects of a use, and the cooldown that refuses a second use.
#include <gtest/gtest.h>

#include "tests/fight/allies_fixture.hpp"

namespace dw {
namespace {

// Uses props in battle, both through the panel's buttons and through UseProp directly, and checks
// what each part of a prop does. A prop is carried by name: the save keeps a name and a cooldown
// for each side, and the record with the level and commands sits in the cross-run list. Carry sets
// up both ends of that link. Using a prop scales its amounts by level, applies its parts and
// starts the side's cooldown, which blocks that side until it is back at 0.
class PropsUseTest : public testing_support::AlliesFixture {
 protected:
  void SetUp() override {
    AlliesFixture::SetUp();
    PlainPlayer();
    // The prop list and both cooldowns are emptied, so a use depends only on what the test
    // carries.
    Res().GlobalDate.AllPropDate.clear();
    Res().SaveDate.LeftPropCD = Res().SaveDate.RightPropCD = 0;
  }
  // A prop in the cross-run list, carried on a side.
  PropDate& Carry(const std::string& side, PropDate prop) {
    (side == "Left" ? Res().SaveDate.LeftPropName : Res().SaveDate.RightPropName) = prop.PropertyName;
    // The name was read into the save on the line before; after the move the parameter can no
    // longer be relied on for it.
    Res().GlobalDate.AllPropDate.push_back(std::move(prop));
    return Res().GlobalDate.AllPropDate.back();
  }
  // Sets the name, level and commands; a test fills in the other effects it needs.
  static PropDate Prop(const std::string& name, int lev, std::vector<std::string> value = {}) {
    PropDate prop;
    prop.PropertyName = name;
    prop.Lev = lev;
    prop.Value = std::move(value);
    return prop;
  }
};

// One level and command with the strength it should give, starting from none.
struct Scaling {
  int lev;
  const char* command;
  int strength;
};

class PropsScalingTest : public PropsUseTest, public testing::WithParamInterface<Scaling> {};

TEST_P(PropsScalingTest, TheLevelRaisesTheAmountInSinglePrecision) {
  const Scaling& s = GetParam();
  // The command is the prop's only effect, so the strength afterwards is the scaled amount itself.
  Carry("Left", Prop("药剂", s.lev, {s.command}));
  Fight().UseProp("Left");
  EXPECT_EQ(Fight().Str, s.strength);
}

// Each level adds a fifth, and the fraction is cut: 5 * 1.4 = 7 at level 2, 4 * 1.6 = 6.4 gives 6
// at level 3. At level 8, 45 * 2.6 would be 117, but in single precision it comes out just below
// and is cut to 116. An amount that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Levels, PropsScalingTest,
                         testing::Values(Scaling{2, "增加力量05", 7}, Scaling{0, "增加力量05", 5},
                                         Scaling{3, "增加力量04", 6}, Scaling{3, "增加力量2", 3},
                                         Scaling{8, "增加力量45", 116}, Scaling{1, "增加力量xx", 0}));

TEST_F(PropsUseTest, ThePanelShowsBothPropsWithTheirScaledEffects) {
  // At level 2 the factor is 1.4, so the panel shows 7 for 05 and 14 for both amounts of 10. Card,
  // ally and special effect appear in the text unscaled.
  PropDate bomb = Prop("炸弹", 2, {"增加力量05", "增加敏捷10"});
  bomb.Des = "轰。";
  bomb.BossValue = "减少生命10";
  bomb.SpeEffect = "触发中毒效果";
  bomb.CardHand = "呆滞";
  bomb.Summon = "石像";
  Carry("Left", bomb);
  // Level 0 is shown as locked in place of a number.
  Carry("Right", Prop("护符", 0));
  ASSERT_TRUE(Click("PlayerValue/CheckProp"));
  EXPECT_TRUE(At("PropTran").shown);
  EXPECT_EQ(At("PropTran/PropLeft/Name").text, "炸弹");
  EXPECT_EQ(At("PropTran/PropLeft/Des").text, "轰。");
  EXPECT_EQ(At("PropTran/PropLeft/Effect").text,
            "[效果]炸弹\n[等级]2\n\n增加力量7点\n增加敏捷14点\n[对主要敌人]\n减少生命14点"
            "\n触发中毒效果\n将呆滞置入手卡\n[召唤]石像\n\n轰。");
  EXPECT_EQ(At("PropTran/PropRight/Effect").text, "[效果]护符\n[未解锁]\n\n");
}

TEST_F(PropsUseTest, AUseAppliesEveryPartOfTheProp) {
  // The ally must be in the content for the summon to find it. Level 0 leaves the amounts as
  // written: 3 strength and 20 damage.
  AddAlly(AllyRecord("石像", 10, 0));
  PropDate prop = Prop("全能", 0, {"增加力量03"});
  prop.BossValue = "减少生命20";
  prop.CardHand = "呆滞";
  prop.Summon = "石像";
  prop.SpeEffect = "向两侧卡库中置入[顿悟]";
  prop.RoundEffect = "保留临时属性";
  Carry("Right", prop);
  FightCon& fight = Fight();
  // The card goes to a hand chosen by the energies, and a tie goes left even though the prop is
  // carried on the right.
  fight.EnergyLeft = fight.EnergyRight = 2;
  const size_t left = fight.Hand("Left").size(), right = fight.Hand("Right").size();
  fight.UseProp("Right");
  EXPECT_EQ(Res().SaveDate.RightPropCD, 4);
  EXPECT_EQ(fight.Enemy[1].Blood, 80);
  EXPECT_EQ(fight.Hand("Left").size(), left + 1);  // equal energies: the left hand
  EXPECT_EQ(fight.Hand("Right").size(), right);
  EXPECT_EQ(fight.Ally[0].Name, "石像");
  EXPECT_EQ(fight.DrawCardLeft.back(), "顿悟");
  EXPECT_EQ(fight.DrawCardRight.back(), "顿悟");
  EXPECT_EQ(fight.Str, 3);
  EXPECT_EQ(fight.RoundEffect.back(), "保留临时属性");
  // The trigger is looked for anywhere in the list, so its place among others does not matter.
  const auto triggers = Con().TranAnim->Triggers();
  EXPECT_NE(std::find(triggers.begin(), triggers.end(), "Tran"), triggers.end());
}

TEST_F(PropsUseTest, SpecialEffectsOfProps) {
  FightCon& fight = Fight();
  PropDate prop = Prop("毒瓶", 0);
  prop.SpeEffect = "中毒效果翻倍";
  Carry("Left", prop);
  // The poison is set before the use, which doubles what it finds: 6 becomes 12.
  fight.Enemy[1].Pois = 6;
  fight.UseProp("Left");
  EXPECT_EQ(fight.Enemy[1].Pois, 12);
  PropDate fresh = Prop("洗牌", 0);
  fresh.SpeEffect = "移除所有手卡，并重新抽取2张";
  // Carried on the other side, because the left is cooling down after the first use.
  Carry("Right", fresh);
  // The old hand has to vanish without passing through the discard pile, so the pile's size is
  // noted before the use.
  const size_t discarded = fight.DeadCardLeft.size();
  fight.UseProp("Right");
  EXPECT_EQ(fight.Hand("Left").size(), 2u);
  EXPECT_EQ(fight.Hand("Right").size(), 2u);
  EXPECT_EQ(fight.DeadCardLeft.size(), discarded);  // removed, not discarded
}

TEST_F(PropsUseTest, APropCoolingDownCannotBeUsedAgainEvenByAQuickSecondClick) {
  Carry("Left", Prop("药剂", 0, {"增加力量05"}));
  Carry("Right", Prop("护符", 0, {"增加敏捷05"}));
  // Set before the panel opens, since opening it decides which buttons can be pressed.
  Res().SaveDate.RightPropCD = 1;
  ASSERT_TRUE(Click("PlayerValue/CheckProp"));
  EXPECT_TRUE(At("PropTran/PropLeft/Use").interactable);
  EXPECT_FALSE(At("PropTran/PropRight/Use").interactable);
  EXPECT_FALSE(Click("PropTran/PropRight/Use"));
  ASSERT_TRUE(Click("PropTran/PropLeft/Use"));
  EXPECT_FALSE(Click("PropTran/PropLeft/Use"));  // the control goes with the use
  Fight().UseProp("Left");                       // and the operation refuses too
  Call("FightCon.UseProp Right");
  // Strength is 5, not 10, so one use out of three attempts on the left took effect; the right
  // never acted, so agility stays 0.
  EXPECT_EQ(Fight().Str, 5);
  EXPECT_EQ(Fight().Agi, 0);
  EXPECT_EQ(Res().SaveDate.LeftPropCD, 2);
  // Once the cooldowns have run out on the map, the panel offers both again.
  Res().SaveDate.LeftPropCD = Res().SaveDate.RightPropCD = 0;
  Fight().CheckProp();
  EXPECT_TRUE(At("PropTran/PropLeft/Use").interactable);
  EXPECT_TRUE(At("PropTran/PropRight/Use").interactable);
}

TEST_F(PropsUseTest, NoPropNoUse) {
  Res().SaveDate.LeftPropName = "无名";
  // Called directly, CheckProp refreshes the buttons without opening the panel, which a click on
  // the control does. A name with no record leaves the button disabled.
  Fight().CheckProp();
  EXPECT_FALSE(At("PropTran/PropLeft/Use").interactable);
  EXPECT_FALSE(At("PropTran").shown);
  Fight().UseProp("Left");
  // A side that is neither left nor right does nothing.
  Fight().UseProp("Middle");
  EXPECT_EQ(Res().SaveDate.LeftPropCD, 0);
}

}  // namespace
}  // namespace dw
