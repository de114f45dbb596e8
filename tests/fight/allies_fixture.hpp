#pragma once
// A battle against one sturdy main enemy with the allies', weather's and props' controls bound, and
// ally records of the test's own.
#include <string>
#include <utility>

#include "tests/fight/damage_fixture.hpp"

namespace dw::testing_support {

class AlliesFixture : public DamageFixture {
 protected:
  void SetUp() override {
    DamageFixture::SetUp();
    Fight().BindAlliesWeatherProps(Screen(), Screen().operations);
    Res().AllAllyDate.clear();
  }
  // An ally record; change it, then AddAlly it.
  static AllyDate AllyRecord(const std::string& name, int blood, int dam, int shareRate = 0) {
    AllyDate ally;
    ally.Name = name;
    ally.Blood = blood;
    ally.Dam = dam;
    ally.ShareRate = shareRate;
    return ally;
  }
  void AddAlly(AllyDate ally) { Res().AllAllyDate.push_back(std::move(ally)); }
  // Player values that leave a summoned ally's numbers as in its record.
  void PlainPlayer() {
    FightCon& fight = Fight();
    fight.Int = fight.Agi = fight.Str = 0;
    fight.MaxBlood = 100;
  }
  Node& At(const std::string& path) { return Screen().Need(*Fight().Panel, path); }
  // Clicks a control as the player would; false when it refuses.
  bool Click(const std::string& path) {
    std::string error;
    return Screen().Click(At(path), error);
  }
};

}  // namespace dw::testing_support
