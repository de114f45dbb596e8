/*
 * Shows a relic's icon and, while it is pressed, its name and description in one of two panels.
 * Which panel is used is decided at each press and release by whether the battle screen is active.
 */
#include "game/picks/relic_check_pre.hpp"

#include "game/content/all_res.hpp"
#include "game/picks/glossary.hpp"
#include "game/run/control.hpp"

namespace dw {

RelicCheckPre::RelicCheckPre(Node& view, RelicDate relic, Control& con)
    : Relic(std::move(relic)), Con(con), Name(view.Find("Name")), Pic(view.Find("Pic")) {
  view.onPress = [this] { Press(); };
  view.onRelease = [this] { Release(); };
  // Reads the relic when asked, so it follows a later change to it, whereas the name and picture
  // need Fresh.
  view.tip = [this] { return KeywordTip(Relic.Des); };
  Fresh();
}

void RelicCheckPre::Fresh() {
  if (Name) Name->text = Relic.Name;
  if (Pic) {
    Pic->pictureList = "CardPics";
    Pic->picture = Con.links.res.CardPics.Find(Relic.Pic);
  }
}

Node* RelicCheckPre::ShownDesPanel() const {
  if (Con.FightPanel && Con.FightPanel->Active()) return Con.FightPanel->Find("CardDes");
  return CharDesPanel;
}

void RelicCheckPre::Press() {
  Node* panel = ShownDesPanel();
  if (!panel) return;
  panel->shown = true;
  const std::string text = Relic.Name + "\n\n\n" + Relic.Des;
  // The two panels are built differently: the character panel's text node is handed in from
  // outside, the battle panel's is found by name.
  if (panel == CharDesPanel) {
    if (!CharDes) return;
    CharDes->text = text;
    if (Node* holder = CharDes->Parent()) holder->shown = true;
  } else if (Node* des = panel->Find("Text")) {
    des->text = text;
  }
}

void RelicCheckPre::Release() {
  if (Node* panel = ShownDesPanel()) panel->shown = false;
}

}  // namespace dw
