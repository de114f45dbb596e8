#pragma once
// A card, its effect entries, the pools that hold cards and the decks that name them.
// Value commands in these records have the battle form ("增加力量3"); deck entries are card names,
// optionally followed by "/" and an upgrade's command.
#include <string>
#include <vector>

#include "game/content/combat_records.hpp"

namespace dw {

struct CardDamDate {
  bool isRange = false;
  bool isTar = false;
  int Dam = 0;
  int DamCount = 0;  // 0: the entry has no damage part
  int StrAdd = 0;
  int SuckBlood = 0;
  std::string EEffectAdd;

  bool operator==(const CardDamDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("isRange", s.isRange); v("isTar", s.isTar); v("Dam", s.Dam); v("DamCount", s.DamCount);
    v("StrAdd", s.StrAdd); v("SuckBlood", s.SuckBlood); v("EEffectAdd", s.EEffectAdd);
  }
};

struct CardEValueDate {
  bool isRange = false;
  bool isTar = false;
  int Count = 0;
  std::string Value;

  bool operator==(const CardEValueDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("isRange", s.isRange); v("isTar", s.isTar); v("Count", s.Count); v("Value", s.Value);
  }
};

struct CardArmDate {
  int Arm = 0;
  int AgiAdd = 0;
  int Count = 0;  // 0: the entry has no armour part

  bool operator==(const CardArmDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Arm", s.Arm); v("AgiAdd", s.AgiAdd); v("Count", s.Count);
  }
};

struct CardEffectDate {
  std::string Condition;
  std::string WhichAbout;
  std::string AboutWhat;
  float AboutRate = 0;
  dw::CardDamDate DamDate;
  std::vector<dw::CardEValueDate> EValueDate;
  dw::CardArmDate ArmDate;
  std::vector<std::string> PValueDate;
  std::vector<std::string> PNextRoundValue;
  int DrawCard = 0;
  std::vector<std::string> AddHand;
  std::vector<std::string> AddOtherStore;
  std::vector<std::string> AddStore;
  std::string RoundEffect;
  std::string SpeEffect;
  std::string Sum;

  bool operator==(const CardEffectDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Condition", s.Condition); v("WhichAbout", s.WhichAbout); v("AboutWhat", s.AboutWhat);
    v("AboutRate", s.AboutRate); v("DamDate", s.DamDate); v("EValueDate", s.EValueDate); v("ArmDate", s.ArmDate);
    v("PValueDate", s.PValueDate); v("PNextRoundValue", s.PNextRoundValue); v("DrawCard", s.DrawCard);
    v("AddHand", s.AddHand); v("AddOtherStore", s.AddOtherStore); v("AddStore", s.AddStore);
    v("RoundEffect", s.RoundEffect); v("SpeEffect", s.SpeEffect); v("Sum", s.Sum);
  }
};

struct XCardDate {
  std::string CardName;
  std::string CardPic;
  std::string CardDes;
  std::string CardTease;
  std::string CardType;  // the pool (character) the card belongs to, or "负面"
  std::string CardAddEffect;
  std::vector<std::string> CardSpeak;
  int SpeakPos = 0;
  int Rarity = 0;
  int Cost = 0;
  bool isCost = false;
  bool isVanish = false;
  bool isStay = false;
  dw::EffectDate Effect;
  std::vector<dw::CardEffectDate> Date;
  std::string DrawValueCon;
  std::string NoUseValueCon;

  bool operator==(const XCardDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("CardName", s.CardName); v("CardPic", s.CardPic); v("CardDes", s.CardDes); v("CardTease", s.CardTease);
    v("CardType", s.CardType); v("CardAddEffect", s.CardAddEffect); v("CardSpeak", s.CardSpeak);
    v("SpeakPos", s.SpeakPos); v("Rarity", s.Rarity); v("Cost", s.Cost); v("isCost", s.isCost);
    v("isVanish", s.isVanish); v("isStay", s.isStay); v("Effect", s.Effect); v("Date", s.Date);
    v("DrawValueCon", s.DrawValueCon); v("NoUseValueCon", s.NoUseValueCon);
  }
};

// One upgrade offered for a card; Effect is a run value command such as "增加伤害02".
struct CardPowDate {
  std::string Name;
  std::string Effect;

  bool operator==(const CardPowDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("Effect", s.Effect); }
};

// A card pool: a character's cards, or "所有" for every card.
struct CardType {
  std::string Name;
  std::vector<dw::XCardDate> AllCard;

  bool operator==(const CardType&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("AllCard", s.AllCard); }
};
using CardTypeList = std::vector<dw::CardType>;

// A deck: the character's name and its card entries.
struct CardList {
  std::string Name;
  std::vector<std::string> AllCard;

  bool operator==(const CardList&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("AllCard", s.AllCard); }
};

// The three records below are kept as data only: nothing holds or reads them.
struct CardAddDate {
  std::string Condition;
  std::string ValueCon;
  std::string SpecCon;

  bool operator==(const CardAddDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Condition", s.Condition); v("ValueCon", s.ValueCon); v("SpecCon", s.SpecCon);
  }
};

struct CardPValueDate {
  std::string Value;

  bool operator==(const CardPValueDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Value", s.Value); }
};

struct CardSumDate {
  bool operator==(const CardSumDate&) const = default;
  template <class S, class V> static void Fields(S&, V&) {}
};

}  // namespace dw
