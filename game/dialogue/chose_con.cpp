/*
 * Runs the event panel through its two states. LoadChose fills it and gives every entry a Choses
 * component; the entry that is clicked calls Close, which swaps the choices for the result. Bind
 * has to come first, because both methods use its node pointers without a check.
 */
#include "game/dialogue/chose_con.hpp"

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/content/narrative_records.hpp"
#include "game/dialogue/choses.hpp"
#include "game/run/control.hpp"

namespace dw {

void ChoseCon::Bind(Screen& screen, Node& canvas, Operations&) {
  Panel = &screen.Need(canvas, "ChosePanel");
  Pic = &screen.Need(*Panel, "Box/Pic");
  Des = &screen.Need(*Panel, "Box/Des");
  ChoseList = &screen.Need(*Panel, "Box/ChoseList");
  CloseBtn = &screen.Need(*Panel, "Box/CloseBtn");
  ChosePre = Con.links.layouts.Template("ChosePre");
  // Checked here so that a broken template is reported at binding; LoadChose looks the template up
  // again by name.
  if (!ChosePre || !ChosePre->Find("Des") || !ChosePre->Find("EffectDes"))
    screen.AddProblem("template \"ChosePre\" is missing or lacks the texts \"Des\" and \"EffectDes\"");
  for (auto [field, node] : std::initializer_list<std::pair<const char*, Node*>>{
           {"ChoseCon.Panel", Panel}, {"ChoseCon.Pic", Pic}, {"ChoseCon.Des", Des},
           {"ChoseCon.ChoseList", ChoseList}, {"ChoseCon.CloseBtn", CloseBtn}})
    screen.Expose(field, *node);
}

void ChoseCon::LoadChose(const ThingDate& TarDate) {
  Panel->shown = true;
  Pic->pictureList = "CGPics";
  Pic->picture = TarDate.Pic;
  Des->text = TarDate.Des;
  CloseBtn->shown = false;
  ChoseList->RemoveChildren();  // an event replaced before its choice leaves its entries
  for (const ThingChoseDate& chose : TarDate.Choses) {
    Node* entry = Con.links.layouts.Instantiate("ChosePre", *ChoseList);
    if (!entry) continue;
    auto made = std::make_unique<Choses>(Con, *entry);
    made->LoadChoses(chose);
    // The click handler set by Choses holds its address. Moving the unique_ptr keeps that address,
    // and the entry now keeps the object alive.
    entry->component = std::move(made);
  }
  Con.GiftCon("触发事件");
}

void ChoseCon::Close(const std::string& Answ) {
  // This destroys the entry whose click is still running, so Answ must not refer to a string
  // inside it; Choses passes a local one.
  ChoseList->RemoveChildren();
  Des->text = Answ;
  CloseBtn->shown = true;
}

}  // namespace dw
