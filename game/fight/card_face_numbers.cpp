#include "game/fight/card_face_numbers.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/utf8.hpp"

namespace dw {

namespace {

constexpr std::array<std::string_view, 2> kUnits = {"点", "层"};

// One number the record carries: its kind, its amount, where it is, and whether a slot took it.
struct Carried {
  std::string kind;
  FaceNumbers::Slot slot;
  bool taken = false;
};

bool CommandAmount(const std::string& command, int& n) { return utf8::ParseInt(utf8::From(command, 4), n); }

void AddCommand(std::vector<Carried>& numbers, const std::string& command, size_t record, FaceNumbers::Field field,
                size_t index) {
  int amount = 0;
  if (CommandAmount(command, amount)) numbers.push_back({utf8::Sub(command, 2, 2), {record, field, index, amount}});
}

std::vector<Carried> CarriedNumbers(const XCardDate& ori) {
  using Field = FaceNumbers::Field;
  std::vector<Carried> numbers;
  for (size_t i = 0; i < ori.Date.size(); ++i) {
    const CardEffectDate& o = ori.Date[i];
    if (o.DamDate.Dam > 0) numbers.push_back({"伤害", {i, Field::Dam, 0, o.DamDate.Dam}});
    if (o.ArmDate.Arm > 0) numbers.push_back({"护甲", {i, Field::Arm, 0, o.ArmDate.Arm}});
    for (size_t j = 0; j < o.PValueDate.size(); ++j) AddCommand(numbers, o.PValueDate[j], i, Field::PValue, j);
    for (size_t j = 0; j < o.EValueDate.size(); ++j) AddCommand(numbers, o.EValueDate[j].Value, i, Field::EValue, j);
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

// A state or value named right before a number ("燃烧[3]"): its last two characters of three bytes.
std::string KindBefore(std::string_view text) {
  constexpr size_t kChar = 3;
  const auto lead = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80; };
  if (text.size() < 2 * kChar || !lead(text.size() - 2 * kChar) || !lead(text.size() - kChar)) return {};
  return std::string(text.substr(text.size() - 2 * kChar));
}

// The first number of `kind` with the amount `written` that no slot took yet; damage and armour
// are only ever named after their number.
Carried* Untaken(std::vector<Carried>& numbers, const std::string& kind, int written, bool commandsOnly) {
  if (kind.empty()) return nullptr;
  for (Carried& number : numbers) {
    const bool command =
        number.slot.field == FaceNumbers::Field::PValue || number.slot.field == FaceNumbers::Field::EValue;
    if (!number.taken && number.kind == kind && number.slot.written == written && (command || !commandsOnly))
      return &number;
  }
  return nullptr;
}

// The live number at `slot`; the written one when the live copy lacks it.
int Read(const XCardDate& live, const FaceNumbers::Slot& slot) {
  if (slot.record >= live.Date.size()) return slot.written;
  const CardEffectDate& record = live.Date[slot.record];
  int n = slot.written;
  switch (slot.field) {
    case FaceNumbers::Field::Dam: return record.DamDate.Dam;
    case FaceNumbers::Field::Arm: return record.ArmDate.Arm;
    case FaceNumbers::Field::PValue:
      if (slot.index < record.PValueDate.size()) CommandAmount(record.PValueDate[slot.index], n);
      return n;
    case FaceNumbers::Field::EValue:
      if (slot.index < record.EValueDate.size()) CommandAmount(record.EValueDate[slot.index].Value, n);
      return n;
  }
  return n;
}

}  // namespace

FaceNumbers::FaceNumbers(const XCardDate& ori) {
  std::vector<Carried> numbers = CarriedNumbers(ori);
  const std::string& tease = ori.CardTease;
  std::string piece;
  size_t at = 0;
  while (at < tease.size()) {
    const size_t open = tease.find('[', at);
    const size_t close = open == std::string::npos ? open : tease.find(']', open);
    if (close == std::string::npos) break;
    piece.append(tease, at, open + 1 - at);
    at = open + 1;
    int written = 0;
    if (!utf8::ParseInt(std::string_view(tease).substr(open + 1, close - open - 1), written)) continue;
    Carried* number = Untaken(numbers, KindAfter(std::string_view(tease).substr(close + 1)), written, false);
    if (!number) number = Untaken(numbers, KindBefore(std::string_view(tease).substr(0, open)), written, true);
    if (!number) continue;
    number->taken = true;
    pieces_.push_back(std::move(piece));
    piece.clear();
    slots_.push_back(number->slot);
    at = close;
  }
  piece.append(tease, std::min(at, tease.size()));
  pieces_.push_back(std::move(piece));
}

bool FaceNumbers::Show(const XCardDate& live, LiveFace& face) {
  bool changed = !written_;  // a face with no live number is still written once
  shown_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    const int now = Read(live, slots_[i]);
    changed = changed || shown_[i] != now;
    shown_[i] = now;
  }
  if (!changed) return false;
  written_ = true;
  face = {};
  for (size_t i = 0; i < slots_.size(); ++i) {
    face.text += pieces_[i];
    face.text += std::to_string(shown_[i]);
    // A lowered number is the one the player must not miss.
    if (shown_[i] < slots_[i].written) face.shift = FaceShift::Lowered;
    else if (shown_[i] > slots_[i].written && face.shift == FaceShift::Same) face.shift = FaceShift::Raised;
  }
  if (!pieces_.empty()) face.text += pieces_.back();
  return true;
}

}  // namespace dw
