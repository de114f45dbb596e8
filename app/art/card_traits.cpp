/*
 * Packs a card's pool and searchable words into one string and splits it again, with the first
 * newline as the border, so a pool name must not contain one.
 */
#include "app/art/card_traits.hpp"

#include "game/content/card_records.hpp"

namespace dw::art {

namespace {

// The space keeps a keyword from forming across two neighbouring words.
void Add(std::string& words, const std::string& word) {
  if (!word.empty()) words += ' ' + word;
}

}  // namespace

std::string CardArtContext(const std::string& pool, const XCardDate& card) {
  std::string words = card.CardName;
  Add(words, card.CardTease);
  Add(words, card.CardDes);
  for (const CardEffectDate& effect : card.Date) {
    // The effect's kind as a word of its own: the description may not name it.
    if (effect.DamDate.DamCount > 0) Add(words, effect.DamDate.isRange ? "群攻" : "斩击");
    // Three single-target hits give both 斩击 and 连击; one hit gives just the former.
    if (effect.DamDate.DamCount > 1) Add(words, "连击");
    if (effect.DamDate.SuckBlood > 0) Add(words, "吸血");
    if (effect.ArmDate.Count > 0) Add(words, "护甲");
    if (effect.DrawCard > 0) Add(words, "抽牌");
    if (!effect.AddHand.empty() || !effect.AddStore.empty() || !effect.AddOtherStore.empty()) Add(words, "加牌");
    for (const CardEValueDate& value : effect.EValueDate) Add(words, value.Value);
    for (const auto* commands : {&effect.PValueDate, &effect.PNextRoundValue})
      for (const std::string& command : *commands) Add(words, command);
    // The commands alone do not tell that they act later, so this word marks the delay.
    if (!effect.PNextRoundValue.empty()) Add(words, "下回合");
    Add(words, effect.SpeEffect);
    Add(words, effect.RoundEffect);
    Add(words, effect.Sum);
  }
  return pool + '\n' + words;
}

CardTraits ReadCardArtContext(const std::string& context) {
  // Later newlines, such as those in a description, stay in the words.
  const auto cut = context.find('\n');
  if (cut == std::string::npos) return {context, ""};
  return {context.substr(0, cut), context.substr(cut + 1)};
}

}  // namespace dw::art
