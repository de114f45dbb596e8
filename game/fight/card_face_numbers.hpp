#pragma once
// The short text on a hand card's face, with the numbers the card will deal and give now: every
// "[N]" followed by a unit and a kind ("[6]点伤害", "[3]层中毒", "[2]层[弱点]"), or following a state
// or value ("燃烧[3]"), is the live copy's number of that kind whose record number is N, so the face
// and the held card's detail agree.
#include <cstddef>
#include <string>
#include <vector>

#include "game/content/card_records.hpp"

namespace dw {

// How the face's numbers stand against the record's: a face colours itself by it.
enum class FaceShift { Same, Raised, Lowered };

struct LiveFace {
  std::string text;
  FaceShift shift = FaceShift::Same;
};

// A face text taken apart once, when the card is made: the written pieces between its numbers and
// where in the live copy each number is read. Refreshing a hand is the battle's busiest work, so a
// refresh only reads those numbers and writes the text when one of them changed.
class FaceNumbers {
 public:
  FaceNumbers() = default;
  // `ori` is the content record; a number no record of its kind carries stays as written.
  explicit FaceNumbers(const XCardDate& ori);
  // Writes the face for `live` (a copy of the same records) into `face`; false, leaving `face` as
  // it is, when the numbers are the ones the last call wrote.
  bool Show(const XCardDate& live, LiveFace& face);
  // The next Show writes the face whatever it wrote before.
  void Forget() { written_ = false; }

  enum class Field { Dam, Arm, PValue, EValue };
  struct Slot {
    size_t record = 0;
    Field field = Field::Dam;
    size_t index = 0;  // of the command, for PValue and EValue
    int written = 0;
  };

 private:
  std::vector<std::string> pieces_;  // one more than the slots: text, number, text, ...
  std::vector<Slot> slots_;
  std::vector<int> shown_;
  bool written_ = false;
};

}  // namespace dw
