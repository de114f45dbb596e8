/*
 * Shows one relic, either as an offer that can be taken or as a mere display. LoadDate supplies
 * the controller that Chose needs; LoadUIDate fills the same face without one and disables the
 * choice. Taking the relic changes the run first, then closes the panels and saves.
 */
#include "game/picks/relic_pre.hpp"

#include "game/content/all_res.hpp"
#include "game/picks/glossary.hpp"
#include "game/run/control.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

namespace {

// The filler of relic offers raises both attributes at once when it is taken.
constexpr const char* kFillerRelic = "属性强化";
constexpr int kFillerRaise = 3;

}  // namespace

RelicPre::RelicPre(Node& view, RelicDate relic, const AllRes& res)
    : Relic(std::move(relic)),
      Pic(view.Find("Pic")),
      Name(view.Find("Name")),
      Des(view.Find("Des")),
      Story(view.Find("Story")),
      view_(view),
      res_(res) {
  if (Node* button = view.Find("Chose")) button->onClick = [this] { Chose(); };
  view.tip = [this] { return KeywordTip(Relic.Des); };
}

void RelicPre::ShowFace() {
  if (Pic) {
    Pic->pictureList = "CardPics";
    Pic->picture = res_.CardPics.Find(Relic.Pic);
  }
  if (Des) Des->text = Relic.Des;
  if (Story) Story->text = Relic.Story;
  if (Name) Name->text = Relic.Name;
}

// Must run before a choice can take effect, since Chose returns at once while the controller is
// null.
void RelicPre::LoadDate(Control& con) {
  Con = &con;
  ShowFace();
}

void RelicPre::LoadUIDate() {
  ShowFace();
  ShowOnly();
}

// Turns off both the view and its button, as the button has its own click handler.
void RelicPre::ShowOnly() {
  view_.interactable = false;
  if (Node* button = view_.Find("Chose")) {
    button->shown = false;
    button->interactable = false;
  }
}

void RelicPre::Chose() {
  if (!Con) return;
  Control& con = *Con;
  con.links.res.SaveDate.RelicHave.push_back(Relic);
  if (con.Relic) con.Relic->shown = false;
  if (con.FightPanel) con.FightPanel->shown = false;
  // This relic raises strength and agility by 3 each on the spot, ahead of the save below.
  if (Relic.Name == kFillerRelic) {
    con.StrUp(kFillerRaise);
    con.AgiUp(kFillerRaise);
  }
  // A training run is thrown away at its end: nothing of it is written.
  if (con.links.res.GlobalDate.Mode() != "训练") con.links.persist.Save();
}

}  // namespace dw
