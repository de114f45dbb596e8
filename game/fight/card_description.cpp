// The card description composer, for the hand card in battle and for cards outside battle.
#include "game/fight/card_description.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>

#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

// The first four characters are direction and kind, the rest is the amount. Parsing drops leading
// zeros, and an amount that is not a number is shown as it stands. With `twoDigits`, "增加力量123"
// shows as "增加力量12点", without it as "增加力量123点".
std::string ShowCommand(const std::string& command, bool twoDigits) {
  const std::string amount = twoDigits ? utf8::Sub(command, 4, 2) : utf8::From(command, 4);
  int number = 0;
  return utf8::Sub(command, 0, 4) + (utf8::ParseInt(amount, number) ? std::to_string(number) : amount) + "点";
}

namespace {

// Which card text is composed: a hand card's in battle, a card's outside battle, or the text of the
// second shop card, which words a few things its own way and leaves others out.
struct Wording {
  bool inBattle = false;
  // Takes precedence over the outside wording wherever a condition has words of its own for the
  // shop.
  bool offer = false;
  // Read only for "癫狂" in battle.
  int MadCount = 0;
};

// std::to_chars writes the shortest text that reads back as the same float, so 0.5 gives "0.5" and
// 2 gives "2". It adds no terminating null, hence the string is built up to `end`.
std::string ShowRate(float rate) {
  char text[32];
  auto [end, error] = std::to_chars(std::begin(text), std::end(text), rate);
  return error == std::errc() ? std::string(text, end) : std::string();
}

enum class Form {
  Exact,     // the condition is the keyword
  Suffix,    // the keyword followed by a number or a card name
  TwoChars,  // the keyword followed by the two characters of a state
};

struct ConditionLine {
  std::string_view keyword;
  Form form;
  std::string_view before;
  std::string_view after;
  std::string_view beforeOutside = {};  // empty: as in battle
  bool onOffer = true;                  // the second shop card knows this condition
  std::string_view beforeOffer = {};    // empty: as outside battle
};

// A condition whose keyword has no row here adds no words to the text.
constexpr ConditionLine kConditionLines[] = {
    {"低血量", Form::Exact, "如果生命值低于30%，则", ""},
    {"高血量", Form::Exact, "如果生命值高于70%，则", ""},
    {"编织数", Form::Suffix, "若编织层数高于", "，额外"},
    {"血肉数", Form::Suffix, "若血肉层数高于", "，额外", "若血肉数高于", false},
    {"使用", Form::Suffix, "若刚使用了[", "]，额外"},
    {"用卡数", Form::Suffix, "若本回合已使用", "张卡，则"},
    {"癫狂数", Form::Suffix, "若本回合使用过", "张癫狂，则", {}, false},
    {"敌方状态", Form::TwoChars, "若有敌人处于[", "]状态,则"},
    {"延时效果", Form::Exact, "若拥有延时生效的效果，则", "", {}, true, "如若拥有延时生效的效果，则"},
};

// For "编织数3" the keyword has 3 characters and the condition 4, so `rest` is "3" and the result
// "若编织层数高于3，额外". A condition that matches no row gives an empty string.
std::string ConditionPrefix(const std::string& condition, const Wording& wording) {
  std::string text;
  for (const ConditionLine& line : kConditionLines) {
    if (wording.offer && !line.onOffer) continue;
    const size_t keyLength = utf8::Length(line.keyword);
    const size_t length = utf8::Length(condition);
    std::string rest;
    if (line.form == Form::Exact) {
      // The second shop card tests the keyword alone, whatever follows it.
      if (wording.offer ? !condition.starts_with(line.keyword) : condition != line.keyword) continue;
    } else {
      if (!condition.starts_with(line.keyword)) continue;
      // A suffix needs at least one character after the keyword and a state two: "敌方状态" has four,
      // so its condition needs six. Lengths are in characters, not bytes, to agree with utf8::Sub
      // and utf8::From.
      if (line.form == Form::Suffix ? length <= keyLength : length < keyLength + 2) continue;
      rest = line.form == Form::Suffix ? utf8::From(condition, keyLength) : utf8::Sub(condition, keyLength, 2);
    }
    // The wording falls back step by step: shop, then outside battle, then in battle.
    if (wording.offer && !line.beforeOffer.empty()) {
      text += line.beforeOffer;
    } else {
      text += (wording.inBattle || line.beforeOutside.empty()) ? line.before : line.beforeOutside;
    }
    text += rest;
    text += line.after;
  }
  return text;
}

struct ScalingPhrase {
  std::string_view counter;
  std::string_view phrase;
  std::string_view phraseOutside = {};  // empty: as in battle
};

constexpr ScalingPhrase kScalingPhrases[] = {
    {"用卡数", "每使用一张卡，使"}, {"癫狂数", "每使用一次癫狂，使"},
    {"编织数", "每层编织数，使", "每层编织，使"},
    {"血肉数", "每层血肉，使"},     {"护甲数", "每层护甲数，使"},
    {"经过回合", "每经过一个回合"}, {"已损生命", "每损失一点生命"},
};

// Null means that the record's counter has no phrase, and the caller then adds no scaling text.
// The pointer goes into a constant table, so it stays valid.
const ScalingPhrase* FindScaling(const std::string& counter) {
  for (const ScalingPhrase& scaling : kScalingPhrases)
    if (scaling.counter == counter) return &scaling;
  return nullptr;
}

// The names "A" and "B" with "到手卡" give "置入[A][B]到手卡" on a new line; an empty list adds nothing,
// not even the line break.
void AppendNames(std::string& text, const std::vector<std::string>& names, std::string_view where) {
  if (names.empty()) return;
  text += "\n置入";
  for (const std::string& name : names) text += "[" + name + "]";
  text += where;
}

// The text of one effect record, with the card-wide commands every record repeats.
std::string RecordText(const XCardDate& card, const CardEffectDate& record, const Wording& wording) {
  std::string t;
  // CardPowDes runs its records together, so there a condition needs its own line break.
  if (!record.Condition.empty()) t += (wording.offer ? "\n" : "") + ConditionPrefix(record.Condition, wording);
  const CardDamDate& dam = record.DamDate;
  // In battle this is the refreshed damage, so a record whose damage is 0 or less shows neither
  // the line nor its extras.
  if (dam.Dam > 0) {
    if (dam.isRange) t += "\n对指定横列";
    if (dam.isTar) t += "\n对目标";
    t += "造成" + std::to_string(dam.Dam) + "点伤害" + std::to_string(dam.DamCount) + "次";
    if (dam.SuckBlood != 0) t += "\n[吸血" + std::to_string(dam.SuckBlood) + "]";
    if (dam.StrAdd != 0) t += "\n[受" + std::to_string(dam.StrAdd) + "倍力量加成]";
  }
  const CardArmDate& arm = record.ArmDate;
  if (arm.Arm > 0) {
    t += "\n获得" + std::to_string(arm.Arm) + "点护甲" + std::to_string(arm.Count) + "次";
    if (arm.AgiAdd != 0 && !wording.offer) t += "\n[受" + std::to_string(arm.AgiAdd) + "倍敏捷加成]";
  }
  for (const std::string& command : record.PValueDate) t += "\n" + ShowCommand(command, wording.offer);
  for (const std::string& command : record.PNextRoundValue) t += "\n[下回合]" + ShowCommand(command, wording.offer);
  if (record.DrawCard != 0) t += "\n抽卡" + std::to_string(record.DrawCard) + "张";
  AppendNames(t, record.AddStore, "到卡牌库");
  if (!wording.offer) AppendNames(t, record.AddOtherStore, "到另一侧的卡库");
  AppendNames(t, record.AddHand, "到手卡");
  for (const CardEValueDate& value : record.EValueDate) {
    if (value.isRange) t += "\n对指定横列";
    if (value.isTar) t += "\n对目标";
    // The command already ends in "点", so "增加中毒03" with a Count of 2 reads "增加中毒3点2次".
    if (!value.Value.empty()) t += ShowCommand(value.Value, wording.offer) + std::to_string(value.Count) + "次";
  }
  if (!record.SpeEffect.empty()) t += "\n" + record.SpeEffect;
  if (!record.Sum.empty()) t += "\n召唤[" + record.Sum + "]";
  if (!card.DrawValueCon.empty()) t += "\n抽到该卡时," + ShowCommand(card.DrawValueCon, wording.offer);
  if (!card.NoUseValueCon.empty()) t += "\n丢弃该卡时," + ShowCommand(card.NoUseValueCon, wording.offer);
  // In battle the sign of the count picks the line: 3 reads as 3 blood lost, -3 as 3 armour
  // gained, and 0 adds no line.
  if (card.CardName == "癫狂" && !wording.offer) {
    if (!wording.inBattle) {
      t += "\n减少少量生命";
    } else if (wording.MadCount > 0) {
      t += "\n减少生命" + std::to_string(wording.MadCount) + "点";
    } else if (wording.MadCount < 0) {
      t += "\n获得护甲" + std::to_string(-wording.MadCount) + "点";
    }
  }
  return t;
}

std::string Header(const XCardDate& card, const Wording& wording) {
  // The cost is taken from the record passed in, so a hand card shows its live cost.
  std::string header = card.CardName + "\n耗费[" + std::to_string(card.Cost) + "]点能量\n";
  const std::string flags =
      std::string(card.isCost ? (wording.offer ? "[消失]" : "[消耗]") : "") + (card.isVanish ? "[虚无]" : "") + (card.isStay ? "[保留]" : "");
  // The flags get a line only when there is one, which avoids a blank line in the header.
  if (!flags.empty()) header += flags + "\n";
  if (!card.CardDes.empty()) header += "\n" + card.CardDes;
  return header;
}

}  // namespace

// Suited to one record of each kind: `main` and `extra` are assigned and not appended to, so a
// later record replaces the text of an earlier one. The header is part of `main`, so a card
// without an unconditioned record gets none.
CardDesTexts ComposeCardDes(const XCardDate& card, const std::string& add, const CardDesPlace& place) {
  const Wording wording{place.inBattle, false, place.MadCount};
  CardDesTexts texts;
  for (const CardEffectDate& record : card.Date) {
    if (const ScalingPhrase* scaling = FindScaling(record.WhichAbout)) {
      const std::string_view phrase =
          (place.inBattle || scaling->phraseOutside.empty()) ? scaling->phrase : scaling->phraseOutside;
      // "用卡数" with "伤害" and a rate of 2 gives "每使用一张卡，使伤害增加2".
      texts.extra = std::string(phrase) + record.AboutWhat + "增加" + ShowRate(record.AboutRate);
    }
    std::string t = RecordText(card, record, wording);
    if (record.Condition.empty()) {
      texts.main = Header(card, wording) + t;
    } else {
      texts.extra = std::move(t);
    }
  }
  // Added after the loop, since an assignment inside it would replace the add-on's line.
  if (!add.empty()) texts.extra += "\n[强化]" + ShowCommand(add);
  return texts;
}

// The header is written once and ahead of the loop, so even a card without records gets it. The
// texts of all records then follow in order, conditioned or not.
std::string CardPowDes(const XCardDate& card) {
  const Wording offer{false, true};
  std::string text = Header(card, offer);
  for (const CardEffectDate& record : card.Date) text += RecordText(card, record, offer);
  return text;
}

// For an entry such as "癫狂/增加伤害02" the card is looked up by the part before the slash, and the
// rest becomes the add-on line "[强化]增加伤害2点". Without a slash the add-on is empty and no such line
// appears.
std::string CardCheckDes(const std::vector<CardType>& pools, const std::string& Name) {
  const std::string name = EntryCardName(Name);
  const XCardDate* card = nullptr;
  if (!pools.empty()) {
    // Only the first pool is searched. `card` points into it and is not kept past this call.
    const auto& cards = pools.front().AllCard;
    auto it = std::find_if(cards.begin(), cards.end(), [&](const XCardDate& c) { return c.CardName == name; });
    if (it != cards.end()) card = &*it;
  }
  if (!card) {
    // An unknown name is reported and gives an empty text, which then replaces the last
    // CardCheckBack.
    std::cerr << "dreamward: no card named \"" << name << "\"\n";
    return {};
  }
  const size_t slash = Name.find('/');
  const std::string add = slash == std::string::npos ? std::string() : Name.substr(slash + 1);
  CardDesTexts texts = ComposeCardDes(*card, add, CardDesPlace{});
  return texts.main + "\n\n" + texts.extra;
}

void Card::DesChange() {
  // Composes from the live copy, so DateFresh has to run first, as Fresh sees to.
  CardDesTexts texts = ComposeCardDes(card, CardAdd, CardDesPlace{true, Fight.Special.MadCount});
  // Confusion hides both texts, even an add-on text that would be empty. The glossary and the
  // tooltip are built from these two strings, so they explain nothing of the card either.
  const bool confused = Fight.PConfuse > 0;
  SelfDes = confused ? "???" : std::move(texts.main);
  AddDes = confused ? "???" : std::move(texts.extra);
}

// The result is left in CardCheckBack until the next check replaces it, so a caller reads it right
// after the call.
void Control::CardCheck(const std::string& Name) { CardCheckBack = CardCheckDes(links.res.CardDate.AllCardDate, Name); }

void AllRes::CardCheck(const std::string& Name) { CardCheckBack = CardCheckDes(AllCardDate, Name); }

}  // namespace dw
