/*
 * Ties the battle controller to its screen before any battle runs. Bind looks up the enemy and
 * ally figures and the display nodes, keeps pointers to them, and copies the battle settings into
 * the controller. It then registers the operations by name, partly through BindTurns and
 * BindAlliesWeatherProps. Those helpers work on state stored earlier in Bind, so the order of
 * lookups, settings and helpers matters. The other methods of the class reach the screen through
 * the pointers kept here.
 */
#include "game/fight/fight_con.hpp"

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/fight/char_pre.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"

namespace dw {

void FightCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "FightPanel");
  Node& panel = *Panel;
  // The index in the path is also the index into Enemy, so Enemys[1] is the figure of the main
  // enemy in Enemy[1].
  for (size_t slot = 0; slot < Enemys.size(); ++slot)
    Enemys[slot] = &screen.Need(panel, "Enemys/Enemy" + std::to_string(slot));
  // Same pairing for allies: SummonAlly fills Ally[slot] and draws it on Allys[slot], so both must
  // keep one numbering.
  for (size_t slot = 0; slot < Allys.size(); ++slot)
    Allys[slot] = &screen.Need(panel, "Allys/Ally" + std::to_string(slot));
  // A row joins a member pointer to a node path, so one loop can fill fields that have nothing
  // else in common.
  struct Link {
    Node* FightCon::*field;
    const char* name;  // "@FightCon.NAME" for the driver
    const char* path;
  };
  // Paths start at the panel, not at another row's node, so the rows may stand in any order. The
  // exposed name can differ from the field: LifeBar is exposed as "FightCon.Slider".
  const Link links[] = {
      {&FightCon::CardListLeft, "CardListLeft", "CardListLeft"},
      {&FightCon::CardListRight, "CardListRight", "CardListRight"},
      {&FightCon::TimelyDrag, "TimelyDrag", "TimelyDrag"},
      {&FightCon::Effect, "Effect", "Effect"},
      {&FightCon::PlayerValue, "PlayerValue", "PlayerValue"},
      {&FightCon::BloodText, "BloodText", "PlayerValue/Life/BloodText"},
      {&FightCon::LifeBar, "Slider", "PlayerValue/Slider"},
      {&FightCon::PlayerArm, "PlayerArm", "PlayerValue/PlayerArm"},
      {&FightCon::StrText, "StrText", "PlayerValue/Str/StrText"},
      {&FightCon::AgiText, "AgiText", "PlayerValue/Agi/AgiText"},
      {&FightCon::BuffPanel, "BuffPanel", "BuffPanel"},
      {&FightCon::EnergyLeftText, "EnergyLeftText", "LeftSide/EnergyLeft/EnergyLeftText"},
      {&FightCon::LeftName, "LeftName", "LeftSide/LeftName"},
      {&FightCon::LeftSpeak, "LeftSpeak", "LeftSide/LeftSpeak"},
      {&FightCon::EnergyRightText, "EnergyRightText", "RightSide/EnergyRight/EnergyRightText"},
      {&FightCon::RightName, "RightName", "RightSide/RightName"},
      {&FightCon::RightSpeak, "RightSpeak", "RightSide/RightSpeak"},
      {&FightCon::CardDes, "CardDes", "CardDes"},
      {&FightCon::AddCardDes, "AddCardDes", "CardDes/AddCardDes"},
      {&FightCon::SpeCardDes, "SpeCardDes", "CardDes/SpeCardDes"},
      {&FightCon::EnemyActing, "EnemyActing", "EnemyActing"},
      {&FightCon::CharDes, "CharDes", "CharDes"},
      {&FightCon::SkillPanel, "SkillPanel", "SkillPanel"},
      {&FightCon::PlayerPos, "PlayerPos", "PlayerPos"},
      {&FightCon::PlayEffectPos, "PlayEffectPos", "PlayEffectPos"},
      {&FightCon::WeatherTran, "WeatherTran", "WeatherTran"},
      {&FightCon::RelicList, "RelicList", "RelicCheck/List"},
      {&FightCon::CardUseEffect, "CardUseEffect", "CardUseEffect"},
      {&FightCon::Speak, "Speak", "Speak"},
      {&FightCon::PropTran, "PropTran", "PropTran"},
      {&FightCon::TeachPanel, "TeachPanel", "TeachPanel"},
      {&FightCon::Timely, "Timely", "Timely"},
      {&FightCon::Sky, "Sky", "Sky"},
      {&FightCon::DrawPileCount, "DrawPileCount", "DrawPile/Count/Text"},
      {&FightCon::DeadPileCount, "DeadPileCount", "DeadPile/Count/Text"},
  };
  for (const Link& link : links) {
    this->*link.field = &screen.Need(panel, link.path);
    screen.Expose(std::string("FightCon.") + link.name, *(this->*link.field));
  }
  // These lookups start from Effect, so they must follow the loop that sets it. Their results are
  // not kept.
  for (const char* marker : {"SpeEffect/LeftDream", "SpeEffect/RightDream", "SpeEffect/SunHeart", "SpeEffect/CheckTip",
                             "Left", "Middle", "Right", "Back"})
    screen.Need(*Effect, marker);
  screen.Need(*PlayerValue, "CheckProp");
  screen.Need(*TeachPanel, "One/Close");
  for (const char* part : {"Text", "AddImage/AddCardDes"}) screen.Need(*CardDes, part);

  // The battle screen's own values, which no operation sets.
  const BattleSettings& settings = Con.links.services.content.Battle;
  // Copied before BindAlliesWeatherProps runs, because that call writes Weather.WeatherName into
  // the label of the weather control.
  KillDreamCard = settings.KillDreamCard;
  CurseDreamCard = settings.CurseDreamCard;
  Weather = settings.Weather;
  Special.EnemyCount = settings.EnemyCount;
  const std::vector<std::string_view> objects = fight_keywords::ThrowObjects();
  // Assigning replaces the whole list, so binding again would not double the names.
  ThrowEffect.assign(objects.begin(), objects.end());

  ExplainPlayerSide(*this);
  operations.Add("FightCon.ShowRelic", [this] { ShowRelic(); });
  BindTurns(screen, operations);
  BindAlliesWeatherProps(screen, operations);
  // The lambdas capture this controller by pointer, so it must outlive the operations registered
  // here.
  operations.Add("FightCon.Victory", [this] { Victory(); });
  operations.Add("FightCon.Lose", [this] { Lose(); });
}

namespace fight_keywords {

// PValueCon passes "PowUp" to CreatObj by its text, so renaming an entry means changing such
// callers too.
std::vector<std::string_view> ThrowObjects() { return {"Hit", "ArmGet", "PowUp", "Bullet"}; }

}  // namespace fight_keywords

}  // namespace dw
