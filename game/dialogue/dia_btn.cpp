#include "game/dialogue/dia_btn.hpp"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/dialogue/dia_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// The dialogue's per-choice lists and the button field each fills.
using ChoseList = std::vector<std::string> XDiaDate::*;
constexpr std::array<std::pair<ChoseList, std::string DiaBtn::*>, 7> kChoseLists = {{
    {&XDiaDate::JumpDia, &DiaBtn::LastJump},
    {&XDiaDate::Value, &DiaBtn::Value},
    {&XDiaDate::AddThing, &DiaBtn::AddThing},
    {&XDiaDate::EnterFight, &DiaBtn::EnterFight},
    {&XDiaDate::JumpScene, &DiaBtn::JumpScence},
    {&XDiaDate::JumpSeek, &DiaBtn::JumpSeek},
    {&XDiaDate::DiaBack, &DiaBtn::DiaBack},
}};

}  // namespace

void DiaBtn::Attach(Node& button, Control& con, const XDiaDate& dialogue, size_t index) {
  auto made = std::make_unique<DiaBtn>(con);
  if (index < dialogue.LastChose.size()) made->ChoseName = dialogue.LastChose[index];
  // An unused list is empty; a list shorter than the choices leaves the rest without that command.
  for (auto [list, field] : kChoseLists)
    if (index < (dialogue.*list).size()) (*made).*field = (dialogue.*list)[index];
  if (Node* caption = button.Child(0)) caption->text = made->ChoseName;
  const DiaBtn* chose = made.get();
  button.onClick = [chose] { chose->Chose(); };
  button.component = std::move(made);
}

void DiaBtn::Chose() const {
  // Opening a dialogue removes every choice button, this one with it: work from a copy.
  const DiaBtn taken = *this;
  DiaCon& dia = *taken.Con.Dia;
  dia.Panel->shown = false;
  dia.Choses->shown = false;
  if (!taken.LastJump.empty()) taken.Con.SwitchToDia(taken.LastJump);
  if (!taken.Value.empty()) taken.Con.ValueCon(taken.Value);
  if (!taken.AddThing.empty()) taken.Con.links.res.SaveDate.Things += taken.AddThing;
  if (!taken.EnterFight.empty()) taken.Con.EnterFight(taken.EnterFight);
  if (!taken.JumpSeek.empty()) taken.Con.EnterTower(taken.JumpSeek);
  if (!taken.DiaBack.empty() && taken.DiaBack != "1") {
    dia.Panel->shown = true;
    // The after-text stands in the speech text, whole: a line still being typed must not overwrite it.
    dia.DiaText->text = taken.DiaBack;
    dia.DiaText->shown = true;
    dia.DesText->shown = false;
    // No one of the dialogue says it: the last speaker's plate and portrait go.
    taken.Con.NameObj->shown = false;
    dia.DiaChar->shown = false;
    dia.Log.Note("", taken.DiaBack);
    dia.SpeakSpeed = static_cast<float>(utf8::Length(dia.WaitToShow)) + 1;
    dia.DiaEnd->shown = true;
  }
}

}  // namespace dw
