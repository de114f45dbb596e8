// Enemies of both lists: a first attack, the powers' moments, judges and rules, the commands, and
// the cards and enemies they name (a training enemy names training enemies).
#include <string>

#include "engine/utf8.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/fight/fight_keywords.hpp"

namespace dw {

namespace {

// Ties the file named in problem lines to the list its enemies' summons are looked up in.
// CheckList hands the pair down unchanged, so a training enemy's summons are never looked up in
// the main list.
struct EnemyFile {
  const char* file;
  EnemyList list;
};

// An empty judge passes. The first three tests form one chain and give at most one problem; the
// test of the moment after them stands apart and can add a second one for the same judge.
void CheckJudge(ContentCheck& check, const EnemyFile& in, const XEnemyDate& enemy, const EnemyPow& pow,
                const std::string& what) {
  if (pow.Judge.empty()) return;
  const std::string judge = Quoted(pow.Judge);
  // Length counts characters, not bytes, and comes first because the next test reads the 3rd and
  // 4th characters. In "每3回合" these are "回合", so 3 is the period; "每0回合" has the form too, but
  // gets a problem for its period.
  if (utf8::Length(pow.Judge) < 4) {
    check.Report(in.file, enemy.Name, what + ": the judge " + judge + " is shorter than 4 characters");
  } else if (utf8::Sub(pow.Judge, 2, 2) == "回合") {
    if (fight_keywords::Period(pow.Judge) < 1)
      check.Report(in.file, enemy.Name,
                   what + ": the judge " + judge + " needs a period of 1 to 9 as its 2nd character");
  } else if (!Known(fight_keywords::PowerJudges(), pow.Judge)) {
    check.Report(in.file, enemy.Name, what + ": " + judge + " is no judge the battle knows (nor of the form 每N回合)");
  }
  if (pow.Condition == fight_keywords::CardUseMoment())
    check.Report(in.file, enemy.Name, what + ": a power at \"用卡时\" has no judge; " + judge + " is never tested");
}

// SpePow and Name are tested apart, so one power can get a problem for each. Both depend on
// cardUse, because a word or rule that works at "用卡时" may do nothing at the other moments, and the
// other way round.
void CheckSpePow(ContentCheck& check, const EnemyFile& in, const XEnemyDate& enemy, const EnemyPow& pow,
                 const std::string& what) {
  const bool cardUse = pow.Condition == fight_keywords::CardUseMoment();
  const std::string spePow = Quoted(pow.SpePow);
  // Words of the shared set pass at either kind of moment. The rest are sorted by the set that
  // holds them: PowerSpePows fit the other moments, CardUseSpePows fit card use, and a word in
  // neither is unknown.
  if (!pow.SpePow.empty() && !Known(fight_keywords::SharedDamageSpePows(), pow.SpePow)) {
    if (Known(fight_keywords::PowerSpePows(), pow.SpePow)) {
      if (cardUse) check.Report(in.file, enemy.Name, what + ": " + spePow + " never works at \"用卡时\"");
    } else if (Known(fight_keywords::CardUseSpePows(), pow.SpePow)) {
      if (!cardUse) check.Report(in.file, enemy.Name, what + ": " + spePow + " works only at \"用卡时\"");
    } else {
      check.Report(in.file, enemy.Name, what + ": " + spePow + " is no special power (SpePow) the battle knows");
    }
  }
  const std::string name = Quoted(pow.Name);
  if (Known(fight_keywords::PowerNameRules(), pow.Name)) {
    if (cardUse)
      check.Report(in.file, enemy.Name, what + ": the rule of " + name + " never works at \"用卡时\"");
    else if (pow.SpePow.empty())
      check.Report(in.file, enemy.Name, what + ": the rule of " + name + " runs only when its SpePow is not empty");
  }
  if (Known(fight_keywords::CardUsePowerNames(), pow.Name) && !cardUse)
    check.Report(in.file, enemy.Name, what + ": the rule of " + name + " works only at \"用卡时\"");
}

void CheckPowers(ContentCheck& check, const EnemyFile& in, const XEnemyDate& enemy) {
  for (size_t i = 0; i < enemy.Pows.size(); ++i) {
    const EnemyPow& pow = enemy.Pows[i];
    // Counted from 1, so the second power is "power 2" and can be found in the record even when it
    // has no name.
    const std::string what = "power " + std::to_string(i + 1) + (pow.Name.empty() ? "" : " " + Quoted(pow.Name));
    // Known is asked directly, not through NeedKeyword, which would let an empty Condition pass as
    // none.
    if (!Known(fight_keywords::PowerMoments(), pow.Condition))
      check.Report(in.file, enemy.Name,
                   what + ": " + Quoted(pow.Condition) + " is no moment (Condition) the battle asks powers at");
    CheckJudge(check, in, enemy, pow, what);
    CheckSpePow(check, in, enemy, pow, what);
    NeedCommand(check, in.file, enemy.Name, CommandForm::Enemy, pow.ValueCon, what);
    NeedCommand(check, in.file, enemy.Name, CommandForm::Player, pow.PValueCon, what + " on the player");
  }
}

void CheckAttacks(ContentCheck& check, const EnemyFile& in, const XEnemyDate& enemy) {
  bool ready = false;
  for (const EnemyAtkDate& atk : enemy.Atks) {
    // One attack below 1 is enough and later ones cannot undo it: intervals 2, 0, 3 give false,
    // true, true. With no attacks it stays false, so the test after the loop covers the empty list
    // too.
    ready = ready || atk.Interval < 1;
    const std::string what = "the attack " + Quoted(atk.AtkName);
    for (const std::string& card : atk.CardHand)
      NeedDeckEntry(check, in.file, enemy.Name, card, what + " puts into the hand");
    for (const std::string& card : atk.CardStore)
      NeedDeckEntry(check, in.file, enemy.Name, card, what + " puts into the draw pile");
    NeedEnemy(check, in.file, enemy.Name, in.list, atk.Summon, what + " summons");
    NeedCommand(check, in.file, enemy.Name, CommandForm::Enemy, atk.ValueCon, what);
    NeedCommand(check, in.file, enemy.Name, CommandForm::Player, atk.PValueCon, what + " on the player");
  }
  if (!ready)
    check.Report(in.file, enemy.Name,
                 enemy.Atks.empty() ? "has no attack" : "has no attack ready at the start (one with Interval below 1)");
}

void CheckDeath(ContentCheck& check, const EnemyFile& in, const XEnemyDate& enemy) {
  const DeadEffect& death = enemy.DeadEffect;
  NeedEnemy(check, in.file, enemy.Name, in.list, death.Summon, "the death effect summons");
  NeedCommand(check, in.file, enemy.Name, CommandForm::Player, death.PValueCon, "the death effect on the player");
  NeedCommand(check, in.file, enemy.Name, CommandForm::Enemy, death.EnemyValue, "the death effect on the main enemy");
  // The two commands depend on isDeadSay here; a summon without it gets no problem.
  if (!death.isDeadSay && (!death.PValueCon.empty() || !death.EnemyValue.empty()))
    check.Report(in.file, enemy.Name, "the death effect's commands run only with isDeadSay, which is false");
}

void CheckList(ContentCheck& check, const std::vector<XEnemyDate>& enemies, const EnemyFile& in) {
  for (const XEnemyDate& enemy : enemies) {
    // Both names mean none in references: NeedEnemy passes over "" and NeedEnemyGroup over "1", so
    // a reference to such an enemy would never be looked up. The rest of the record is skipped.
    if (enemy.Name.empty() || enemy.Name == "1") {
      check.Report(in.file, Quoted(enemy.Name), "no enemy may be named \"\" or \"1\" (\"1\" is an empty slot)");
      continue;
    }
    CheckAttacks(check, in, enemy);
    CheckPowers(check, in, enemy);
    CheckDeath(check, in, enemy);
  }
}

}  // namespace

void CheckEnemies(ContentCheck& check) {
  CheckList(check, check.content.Enemies, {kEnemiesFile, EnemyList::Main});
  CheckList(check, check.content.TrainingEnemies, {kTrainingEnemiesFile, EnemyList::Training});
}

}  // namespace dw
