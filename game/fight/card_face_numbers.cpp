#include "game/fight/card_face_numbers.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/utf8.hpp"

namespace dw {

namespace {

constexpr std::array<std::string_view, 2> kUnits = {"点", "层"};

// One number the card carries: its kind, what its record says, what it is now.
struct Carried {
  std::string kind;
  int base = 0;
  int live = 0;
  bool shown = false;  // already put on the face
};

void AddCommand(std::vector<Carried>& numbers, const std::string& ori, const std::string& live) {
  int base = 0, now = 0;
  if (utf8::ParseInt(utf8::From(ori, 4), base) && utf8::ParseInt(utf8::From(live, 4), now))
    numbers.push_back({utf8::Sub(ori, 2, 2), base, now});
}

std::vector<Carried> CarriedNumbers(const XCardDate& ori, const XCardDate& live) {
  std::vector<Carried> numbers;
  for (size_t i = 0; i < ori.Date.size() && i < live.Date.size(); ++i) {
    const CardEffectDate& o = ori.Date[i];
    const CardEffectDate& l = live.Date[i];
    if (o.DamDate.Dam > 0) numbers.push_back({"伤害", o.DamDate.Dam, l.DamDate.Dam});
    if (o.ArmDate.Arm > 0) numbers.push_back({"护甲", o.ArmDate.Arm, l.ArmDate.Arm});
    for (size_t j = 0; j < o.PValueDate.size() && j < l.PValueDate.size(); ++j)
      AddCommand(numbers, o.PValueDate[j], l.PValueDate[j]);
    for (size_t j = 0; j < o.EValueDate.size() && j < l.EValueDate.size(); ++j)
      AddCommand(numbers, o.EValueDate[j].Value, l.EValueDate[j].Value);
  }
  return numbers;
}

// The kind named after a number's closing bracket: a unit, then two characters, perhaps bracketed.
std::string KindAfter(std::string_view rest) {
  for (std::string_view unit : kUnits) {
    if (!rest.starts_with(unit)) continue;
    rest.remove_prefix(unit.size());
    if (rest.starts_with("[")) rest.remove_prefix(1);
    return utf8::Sub(rest, 0, 2);
  }
  return {};
}

}  // namespace

LiveFace LiveTease(const XCardDate& ori, const XCardDate& live) {
  std::vector<Carried> numbers = CarriedNumbers(ori, live);
  LiveFace face;
  const std::string& tease = ori.CardTease;
  size_t at = 0;
  while (at < tease.size()) {
    const size_t open = tease.find('[', at);
    const size_t close = open == std::string::npos ? open : tease.find(']', open);
    int written = 0;
    if (close == std::string::npos) break;
    if (!utf8::ParseInt(std::string_view(tease).substr(open + 1, close - open - 1), written)) {
      face.text.append(tease, at, open + 1 - at);
      at = open + 1;
      continue;
    }
    const std::string kind = KindAfter(std::string_view(tease).substr(close + 1));
    int shown = written;
    for (Carried& number : numbers) {
      if (number.shown || number.kind != kind || number.base != written) continue;
      number.shown = true;
      shown = number.live;
      // A lowered number is the one the player must not miss.
      if (shown < written) face.shift = FaceShift::Lowered;
      else if (shown > written && face.shift == FaceShift::Same) face.shift = FaceShift::Raised;
      break;
    }
    face.text.append(tease, at, open + 1 - at);
    face.text += std::to_string(shown);
    at = close;
  }
  face.text.append(tease, std::min(at, tease.size()));
  return face;
}

}  // namespace dw
