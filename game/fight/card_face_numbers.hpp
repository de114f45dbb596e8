#pragma once
// The short text on a hand card's face, with the numbers the card will deal and give now: every
// "[N]" followed by a unit and a kind ("[6]点伤害", "[3]层中毒", "[2]层[弱点]") is the live copy's
// number of that kind whose record number is N, so the face and the held card's detail agree.
#include <string>

#include "game/content/card_records.hpp"

namespace dw {

// How the face's numbers stand against the record's: a face colours itself by it.
enum class FaceShift { Same, Raised, Lowered };

struct LiveFace {
  std::string text;
  FaceShift shift = FaceShift::Same;
};

// `ori` is the content record, `live` its refreshed copy (the same records in the same order).
// A number no record of its kind carries is left as written.
LiveFace LiveTease(const XCardDate& ori, const XCardDate& live);

}  // namespace dw
