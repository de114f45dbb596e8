/*
 * Declares plain value records that own their texts and nested lists, so copying a record copies
 * everything beneath it. Each record's Fields function hands a visitor the key and a reference for
 * every member; because the record type is a template parameter, one list serves both a const
 * record being read from and a mutable one being filled. The defaulted comparison covers every
 * member whether or not Fields names it. A new member therefore has to be added to Fields too, or
 * its value is lost in a round trip and the two records compare unequal.
 */
#pragma once
// Everything that fights or helps in a battle besides the cards: enemies with their attacks, powers and
// death effects, allies, hit presentations, the battle's counters, weathers, relics, gifts, props and the
// character records. Value commands in these records have the battle form ("增加力量3").
#include <string>
#include <vector>

#include "engine/record.hpp"
#include "engine/vec2.hpp"

namespace dw {

// An enemy holds this type in two places, the list Atks and the single NowAtk, so a member added
// here appears under both keys.
struct EnemyAtkDate {
  std::string AtkName;
  int Damage = 0;
  int DamCount = 0;
  int ArmAdd = 0;
  int Interval = 0;
  int MaxInterval = 0;
  std::string ValueCon;
  std::string PValueCon;
  int Deadly = 0;
  int SuckBlood = 0;
  int PoisGive = 0;
  // These two are lists even when there is only one card, whereas CardHand in PropDate is a single
  // text, so the two forms cannot be swapped in the data.
  std::vector<std::string> CardHand;
  std::vector<std::string> CardStore;
  std::string Summon;

  // Nothing is exempt from the comparison: two copies of one attack that differ only in Interval,
  // say 1 and 2, are unequal.
  bool operator==(const EnemyAtkDate&) const = default;
  // The strings are the keys and are independent of the C++ names. Renaming a member leaves the
  // data readable; changing a string stops existing records from matching.
  template <class S, class V> static void Fields(S& s, V& v) {
    v("AtkName", s.AtkName); v("Damage", s.Damage); v("DamCount", s.DamCount); v("ArmAdd", s.ArmAdd);
    v("Interval", s.Interval); v("MaxInterval", s.MaxInterval); v("ValueCon", s.ValueCon);
    v("PValueCon", s.PValueCon); v("Deadly", s.Deadly); v("SuckBlood", s.SuckBlood); v("PoisGive", s.PoisGive);
    v("CardHand", s.CardHand); v("CardStore", s.CardStore); v("Summon", s.Summon);
  }
};

// The conditions, commands and keywords are held as unparsed text, so a misspelt one still fits
// the record; the Need functions of record_refs.hpp are what report such entries.
struct EnemyPow {
  std::string Name;
  std::string Condition;
  std::string Judge;
  bool isForBoss = false;
  std::string ValueCon;
  std::string PValueCon;
  std::string SpePow;

  bool operator==(const EnemyPow&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Condition", s.Condition); v("Judge", s.Judge); v("isForBoss", s.isForBoss);
    v("ValueCon", s.ValueCon); v("PValueCon", s.PValueCon); v("SpePow", s.SpePow);
  }
};

// Embedded by value in XEnemyDate, so every enemy has one, even when nothing happens at its death.
// Absence shows in the individual fields: an empty text means none.
struct DeadEffect {
  bool isDeadSay = false;
  std::string Name;
  std::string Summon;
  std::string PValueCon;
  std::string EnemyValue;
  std::string AllyValue;

  bool operator==(const DeadEffect&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("isDeadSay", s.isDeadSay); v("Name", s.Name); v("Summon", s.Summon); v("PValueCon", s.PValueCon);
    v("EnemyValue", s.EnemyValue); v("AllyValue", s.AllyValue);
  }
};

// The presentation of one hit: its text, where it shows, and the projectile or object that carries it.
struct EffectDate {
  std::string Des;
  // The defaulted comparison below needs Vec2 to be comparable; without that it would be deleted
  // and XEnemyDate, which holds a list of these, could not be compared either.
  dw::Vec2 Pos;
  // Each flag is stored apart from the object name that goes with it, and the record does not tie
  // them together: setting isThrow leaves ThrowObj as it was.
  bool isThrow = false;
  bool isPoint = false;
  std::string ThrowObj;
  std::string PointObj;

  bool operator==(const EffectDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Des", s.Des); v("Pos", s.Pos); v("isThrow", s.isThrow); v("isPoint", s.isPoint);
    v("ThrowObj", s.ThrowObj); v("PointObj", s.PointObj);
  }
};

// Data only: nothing holds or reads it.
struct EffectDateBase {
  // The member has the same name as its element type, so the type is written with dw::; inside the
  // struct the bare name means the member.
  std::vector<dw::EffectDate> EffectDate;

  bool operator==(const EffectDateBase&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("EffectDate", s.EffectDate); }
};

// One type serves both the main and the training enemies, which are kept in separate lists.
// Descriptive data and changing battle values sit side by side, so a copy taken for a battle
// carries both and can be altered without touching its source.
struct XEnemyDate {
  std::string Name;
  std::string Des;
  std::string Pic;
  bool isBoss = false;
  // MaxBlood and Blood are independent numbers: raising the first to 50 leaves the second at its
  // old value, and no limit is applied here.
  int MaxBlood = 0;
  int Blood = 0;
  int Arm = 0;
  bool Dizz = false;
  bool isArmStay = false;
  int Str = 0;
  int Excite = 0;
  int Agi = 0;
  int Vigil = 0;
  int Int = 0;
  int Idea = 0;
  std::vector<dw::EnemyPow> Pows;
  int Pois = 0;
  int Confuse = 0;
  int AntiConfuse = 0;
  int Tear = 0;
  int Curse = 0;
  // The key in Fields has this same spelling, so correcting only one side compiles but correcting
  // the key changes the record's format.
  int CureseRemain = 0;
  int Burn = 0;
  int BurnRemain = 0;
  int AntiAtk = 0;
  int Weak = 0;
  dw::DeadEffect DeadEffect;
  std::vector<dw::EnemyAtkDate> Atks;
  // A separate object, not a reference into Atks: counting down its Interval leaves the list entry
  // unchanged, and replacing the list entry leaves this one as it was.
  dw::EnemyAtkDate NowAtk;
  std::vector<dw::EffectDate> EffectDate;

  bool operator==(const XEnemyDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Des", s.Des); v("Pic", s.Pic); v("isBoss", s.isBoss); v("MaxBlood", s.MaxBlood);
    v("Blood", s.Blood); v("Arm", s.Arm); v("Dizz", s.Dizz); v("isArmStay", s.isArmStay); v("Str", s.Str);
    v("Excite", s.Excite); v("Agi", s.Agi); v("Vigil", s.Vigil); v("Int", s.Int); v("Idea", s.Idea);
    v("Pows", s.Pows); v("Pois", s.Pois); v("Confuse", s.Confuse); v("AntiConfuse", s.AntiConfuse);
    v("Tear", s.Tear); v("Curse", s.Curse); v("CureseRemain", s.CureseRemain); v("Burn", s.Burn);
    v("BurnRemain", s.BurnRemain); v("AntiAtk", s.AntiAtk); v("Weak", s.Weak); v("DeadEffect", s.DeadEffect);
    v("Atks", s.Atks); v("NowAtk", s.NowAtk); v("EffectDate", s.EffectDate);
  }
};
using XEnemyDateList = std::vector<dw::XEnemyDate>;

// Each target has its own command text, so one entry can act on several at once; an ally holds a
// list of these entries, each with its own Reason and RoundRate.
struct AllyValueDate {
  std::string Reason;
  int RoundRate = 0;
  std::string PValue;
  std::string EValue;
  std::string BValue;
  std::string SValue;
  std::string Summon;

  bool operator==(const AllyValueDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Reason", s.Reason); v("RoundRate", s.RoundRate); v("PValue", s.PValue); v("EValue", s.EValue);
    v("BValue", s.BValue); v("SValue", s.SValue); v("Summon", s.Summon);
  }
};

struct AllyDate {
  std::string Name;
  std::string Pic;
  int Blood = 0;
  int ShareRate = 0;
  int Dam = 0;
  std::vector<dw::AllyValueDate> Value;

  bool operator==(const AllyDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Pic", s.Pic); v("Blood", s.Blood); v("ShareRate", s.ShareRate); v("Dam", s.Dam);
    v("Value", s.Value);
  }
};
using AllyDateList = std::vector<dw::AllyDate>;

// The battle's special counters, reset at every battle start.
struct FightSpeDate {
  int PlayerRound = 0;
  bool inKillDream = false;
  bool inCurseDream = false;
  // The one counter that does not start at 0. A reset has to assign a fresh FightSpeDate{}, which
  // restores 6; zeroing the numbers one by one would lose it.
  int DreamCost = 6;
  int DreamRound = 0;
  int MadCount = 0;
  std::string LastCardName;
  int TurnUseCard = 0;
  int EnemyCount = 0;
  int AllyCount = 0;
  std::string EnemyState;
  int NoCost = 0;
  int PreCardPos = 0;

  bool operator==(const FightSpeDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("PlayerRound", s.PlayerRound); v("inKillDream", s.inKillDream); v("inCurseDream", s.inCurseDream);
    v("DreamCost", s.DreamCost); v("DreamRound", s.DreamRound); v("MadCount", s.MadCount);
    v("LastCardName", s.LastCardName); v("TurnUseCard", s.TurnUseCard); v("EnemyCount", s.EnemyCount);
    v("AllyCount", s.AllyCount); v("EnemyState", s.EnemyState); v("NoCost", s.NoCost);
    v("PreCardPos", s.PreCardPos);
  }
};

// A weather holds a list of these, so effects with different conditions are separate entries
// rather than texts joined in one field.
struct WeatherEffectDate {
  std::string Condition;
  std::string PEffect;
  std::string EEffect;
  std::string Speffect;
  std::string Summon;

  bool operator==(const WeatherEffectDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Condition", s.Condition); v("PEffect", s.PEffect); v("EEffect", s.EEffect); v("Speffect", s.Speffect);
    v("Summon", s.Summon);
  }
};

struct WeatherDate {
  std::string WeatherName;
  std::string WeatherPic;
  bool isNoEffect = false;
  int Charge = 0;
  // StartCanUse and CanUse are stored and compared separately; assigning one does not change the
  // other.
  bool StartCanUse = false;
  bool CanUse = false;
  std::vector<dw::WeatherEffectDate> Effect;

  bool operator==(const WeatherDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("WeatherName", s.WeatherName); v("WeatherPic", s.WeatherPic); v("isNoEffect", s.isNoEffect);
    v("Charge", s.Charge); v("StartCanUse", s.StartCanUse); v("CanUse", s.CanUse); v("Effect", s.Effect);
  }
};

struct RelicDate {
  std::string Name;
  std::string Pic;
  std::string Des;
  std::string Story;

  bool operator==(const RelicDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Pic", s.Pic); v("Des", s.Des); v("Story", s.Story);
  }
};

// A named pool that holds its relics by value. EnsureAllPool in content.hpp works on this form, a
// pool type plus a pointer to its item list; a pool built from the others has its own copies, so
// editing a relic in one pool does not change it in another.
struct RelicType {
  std::string Name;
  std::vector<dw::RelicDate> AllRelic;

  bool operator==(const RelicType&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("AllRelic", s.AllRelic); }
};
using RelicTypeList = std::vector<dw::RelicType>;

struct GiftDate {
  std::string Name;
  std::string Des;
  int Rar = 0;  // 0 common, 1 rare, 2 epic

  bool operator==(const GiftDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("Des", s.Des); v("Rar", s.Rar); }
};
using GiftDateList = std::vector<dw::GiftDate>;

struct PropDate {
  std::string PropertyName;
  std::string Pic;
  int Lev = 0;  // 0 is locked
  std::string Des;
  // A list, while BossValue beside it is a single text; changing either type changes the form the
  // data must have.
  std::vector<std::string> Value;
  std::string BossValue;
  std::string CardHand;
  std::string Summon;
  std::string SpeEffect;
  std::string RoundEffect;

  bool operator==(const PropDate&) const = default;
  // Lev is passed with a third argument, kCount, unlike the other fields of these records, so a
  // visitor used on props must accept calls with two and with three arguments.
  template <class S, class V> static void Fields(S& s, V& v) {
    v("PropertyName", s.PropertyName); v("Pic", s.Pic); v("Lev", s.Lev, kCount); v("Des", s.Des); v("Value", s.Value);
    v("BossValue", s.BossValue); v("CardHand", s.CardHand); v("Summon", s.Summon); v("SpeEffect", s.SpeEffect);
    v("RoundEffect", s.RoundEffect);
  }
};
using PropDateList = std::vector<dw::PropDate>;

// The character records below are kept as data only: no rule reads them.
struct CharDate {
  std::string Name;

  bool operator==(const CharDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); }
};

// PowNow and PowMax are plain numbers with no link between them; the record does not keep the
// first within the second.
struct CharSkillDate {
  std::string SkillName;
  std::string SkillBelong;
  std::string SkillPic;
  int PowNow = 0;
  int PowMax = 0;
  std::string SkillDes;
  std::string SkillSay;

  bool operator==(const CharSkillDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("SkillName", s.SkillName); v("SkillBelong", s.SkillBelong); v("SkillPic", s.SkillPic);
    v("PowNow", s.PowNow); v("PowMax", s.PowMax); v("SkillDes", s.SkillDes); v("SkillSay", s.SkillSay);
  }
};

// TrigCount and MaxCount both start at 0, so a default record already has its count equal to its
// maximum.
struct CharTriggerDate {
  std::string Place;
  std::string Char;
  int TrigCount = 0;
  int MaxCount = 0;

  bool operator==(const CharTriggerDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Place", s.Place); v("Char", s.Char); v("TrigCount", s.TrigCount); v("MaxCount", s.MaxCount);
  }
};

}  // namespace dw
