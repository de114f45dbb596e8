// The entries into a battle, a dice board, the shop and the rest, and the prop panel in which the
// props are given to the left and the right character.
#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/jump/jump_con.hpp"
#include "game/props/prop_chose_pre.hpp"
#include "game/run/control.hpp"
#include "game/shop/card_buy_con.hpp"

namespace dw {

namespace {

constexpr int kShopSound = 3;
constexpr int kRestDraws = 4;

}  // namespace

void Control::BindEntries(Node& canvas, Operations& operations) {
  Screen& screen = links.screen;
  // Another step may have found the panel already; then that node is kept.
  if (!FightPanel) FightPanel = &screen.Need(canvas, "FightPanel");
  RestPanel = &screen.Need(canvas, "RestPanel");
  RestChoses = &screen.Need(*RestPanel, "Choses");
  PropCon = &screen.Need(canvas, "PropCon");
  PropList = &screen.Need(*PropCon, "PropList");
  PropMessage = &screen.Need(*PropCon, "PropMessage/Text");
  LeftPropText = &screen.Need(*PropCon, "ChoseLeft/LeftName/Text");
  LeftCDText = &screen.Need(*PropCon, "ChoseLeft/LeftCD/Text");
  RightPropText = &screen.Need(*PropCon, "ChoseRight/RightName/Text");
  RightCDText = &screen.Need(*PropCon, "ChoseRight/RightCD/Text");
  // Only the prefab pointer is kept here; EnterProp copies the template by its name.
  PropPre = links.layouts.Need(screen, "Game.PropPre");
  screen.Expose("Control.RestPanel", *RestPanel);
  screen.Expose("Control.PropCon", *PropCon);

  AddOperations(operations, {
      {"EnterShop", &Control::EnterShop},
      {"EnterRest", &Control::EnterRest},
      {"EnterProp", &Control::EnterProp},
  });
  AddTextOperations(operations, {
      {"EnterFight", &Control::EnterFight},
      {"EnterJump", &Control::EnterJump},
      {"PropChose", &Control::PropChose},
  });
}

void Control::EnterFight(const std::string& Enemys) {
  // Left enemy, boss and right enemy; a name may be empty, but there are always three.
  const size_t first = Enemys.find('/');
  // When the first slash is missing, second takes over npos, so the one test below covers both
  // cases.
  const size_t second = first == std::string::npos ? first : Enemys.find('/', first + 1);
  // "a/b" and "a/b/c/d" are turned away here, before the transition plays or the battle screen
  // opens.
  if (second == std::string::npos || Enemys.find('/', second + 1) != std::string::npos) return;
  if (TranAnim) TranAnim->SetTrigger("Tran");
  FightPanel->shown = true;
  // For "a/b/c" the slashes are at 1 and 3, so the middle name has length 3 - 1 - 1 = 1. For
  // "a//c" it has length 0 and the boss is empty.
  Fight->FightLoad(Enemys.substr(0, first), Enemys.substr(first + 1, second - first - 1), Enemys.substr(second + 1));
}

void Control::EnterJump(const std::string& JumpName) {
  if (TranAnim) TranAnim->SetTrigger("Tran");
  Jump->LoadJump(JumpName);
  links.res.SaveDate.NowJump = JumpName;
}

void Control::EnterShop() {
  CardBuy->EnterShop();
  links.music.Play(kShopSound);
}

void Control::EnterRest() {
  RestPanel->shown = true;
  // Hides what an earlier rest left visible, so that only this visit's draws show.
  for (const auto& choice : RestChoses->Children()) choice->shown = false;
  const int count = static_cast<int>(RestChoses->ChildCount());
  // With no choices there is no index to draw, and Child would have nothing to return.
  if (count == 0) return;
  // Draws may repeat, so one to four choices appear: 2, 0, 2, 5 shows three. Each draw must name
  // an existing child, so the upper bound has to be exclusive.
  for (int draw = 0; draw < kRestDraws; ++draw) RestChoses->Child(static_cast<size_t>(links.random.Range(0, count)))->shown = true;
}

void Control::EnterProp() {
  PropCon->shown = true;
  // Entries are rebuilt on each opening, so they follow the current props and levels.
  PropList->RemoveChildren();
  const auto& props = links.res.GlobalDate.AllPropDate;
  for (size_t index = 0; index < props.size(); ++index) {
    PropChosePre* entry = PropChosePre::Make(links.layouts, "Game.PropPre", *PropList, links.res, index);
    // The index is always in range here, so a null entry means the template could not be copied,
    // and the remaining props would fail the same way.
    if (!entry) break;
    // With Con set and giftCon left null, a press on the entry runs FightChose, which stores its
    // pick in ChosedProp.
    entry->Con = this;
    entry->View.interactable = props[index].Lev != 0;  // a locked prop is listed but cannot be given
  }
  ShowPropSides();
  PropMessage->text.clear();
  // Forgets the pick of an earlier visit; otherwise PropChose could assign a prop not picked this
  // time.
  ChosedProp.clear();
}

void Control::ShowPropSides() {
  const SaveDate& run = links.res.SaveDate;
  // A count of 3 gives "[冷却中](3)", and 0 gives "[可使用]".
  auto cd = [](int turns) { return turns != 0 ? "[冷却中](" + std::to_string(turns) + ")" : std::string("[可使用]"); };
  LeftPropText->text = run.LeftPropName;
  LeftCDText->text = cd(run.LeftPropCD);
  RightPropText->text = run.RightPropName;
  RightCDText->text = cd(run.RightPropCD);
}

void Control::PropChose(const std::string& Where) {
  // Nothing has been picked yet, so the side keeps the prop it has.
  if (ChosedProp.empty()) return;
  SaveDate& run = links.res.SaveDate;
  // The run stores the prop by name, not by index. ChosedProp stays set afterwards, and an unknown
  // side changes nothing.
  if (Where == "Left") run.LeftPropName = ChosedProp;
  else if (Where == "Right") run.RightPropName = ChosedProp;
  else return;
  ShowPropSides();
}

}  // namespace dw
