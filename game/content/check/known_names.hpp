#pragma once
// The names the game's logic itself refers to, as data: each must have its record.
#include <string_view>
#include <vector>

namespace dw {

enum class NameKind { Dialogue, Tower, Enemy, Card, Relic, Gift, Ally };

struct KnownNames {
  NameKind kind;
  const char* why;  // what the game does with each name, for the problem line
  std::vector<std::string_view> names;
};

const std::vector<KnownNames>& LogicNames();

}  // namespace dw
