/*
 * Judges a value command in three steps, direction, value name and amount, and stops at the first
 * that fails, so a command yields one message at most. RulesOf supplies what differs between the
 * interpreters: the value names they know, the shape of the amount and the words for the message.
 */
#include "game/content/check/command_shapes.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/utf8.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/run/run_keywords.hpp"

namespace dw {

namespace {

enum class Amount { Integer, TwoDigits, UpToTwoDigits };

struct FormRules {
  std::vector<std::string_view> (*kinds)();
  Amount amount;
  const char* reader;  // who reads it, for the message
};

FormRules RulesOf(CommandForm form) {
  switch (form) {
    case CommandForm::Run: return {run_keywords::RunValueNames, Amount::TwoDigits, "a run"};
    case CommandForm::Player: return {fight_keywords::PlayerCommandKinds, Amount::Integer, "the player's battle"};
    case CommandForm::Enemy: return {fight_keywords::EnemyCommandKinds, Amount::Integer, "an enemy's battle"};
    case CommandForm::Ally: return {fight_keywords::AllyCommandKinds, Amount::TwoDigits, "an ally"};
    case CommandForm::AddOn: return {fight_keywords::AddOnKinds, Amount::Integer, "a card add-on"};
    case CommandForm::PlayerShort:
      return {fight_keywords::PlayerCommandKinds, Amount::UpToTwoDigits, "the player's battle"};
    case CommandForm::EnemyShort:
      return {fight_keywords::EnemyCommandKinds, Amount::UpToTwoDigits, "an enemy's battle"};
  }
  // The switch has no default, so a compiler can warn about a form added without a case; this
  // return covers a value outside the enumerators.
  return {run_keywords::RunValueNames, Amount::TwoDigits, "a run"};
}

// Empty text is refused, so a missing amount fails. The parameter is unsigned char because
// std::isdigit is undefined for negative values, which the bytes of a non-ASCII character can be.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::string_view word : words) text += (text.empty() ? "" : "、") + std::string(word);
  return text;
}

}  // namespace

std::string CommandProblem(const std::string& command, CommandForm form) {
  const FormRules rules = RulesOf(form);
  const std::string shown = "the command \"" + command + "\"";
  const std::string direction = utf8::Sub(command, 0, 2);
  if (direction != run_keywords::kIncrease && direction != run_keywords::kDecrease)
    return shown + " does not start with 增加 or 减少";
  const std::vector<std::string_view> kinds = rules.kinds();
  const std::string kind = utf8::Sub(command, 2, 2);
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
    return shown + " names \"" + kind + "\", which is not " + rules.reader + " value (" + Joined(kinds) + ")";
  // "增加力量3" splits into 增加, 力量 and "3". The positions count characters, so the amount starts at
  // the 5th.
  const std::string amount = utf8::From(command, 4);
  int n = 0;
  switch (rules.amount) {
    case Amount::TwoDigits:
      // size() counts bytes, which equals the count of digits once all are ASCII digits: "增加金币05"
      // passes, "增加金币5" does not.
      if (amount.size() != 2 || !AllDigits(amount)) return shown + " needs exactly two digits after the value's name";
      break;
    case Amount::UpToTwoDigits:
      if (amount.size() > 2 || !AllDigits(amount)) return shown + " needs one or two digits after the value's name";
      break;
    case Amount::Integer:
      if (!utf8::ParseInt(amount, n)) return shown + " needs a whole number after the value's name";
      break;
  }
  return "";
}

}  // namespace dw
