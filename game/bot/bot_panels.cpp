// The bot on the game screen's panels outside the battle.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "engine/node.hpp"
#include "game/bot/bot.hpp"
#include "game/bot/bot_controls.hpp"
#include "game/fight/fight_con.hpp"
#include "game/screens/game_screen.hpp"
#include "game/shop/card_buy_pre.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"
#include "game/tower/tower_point.hpp"

namespace dw {

namespace {

constexpr int kShopReserve = 40;  // gold kept back after a purchase
constexpr float kStopFrom = 170, kStopTo = 190;  // where the bot stops the running bar

using PanelAct = bool (Bot::*)(DateScreen&, Node&);
// Ties a panel node's name to the handler that answers it. The handlers share one contract: at
// most one click per call, true when it was made, false when nothing could be clicked and the game
// has to run on first.
struct PanelEntry {
  std::string_view panel;
  PanelAct act;
};

const PlayerDate& Player(DateScreen& screen) { return screen.Res.SaveDate.playerDate; }

// A missing or hidden holder gives an empty list, which Pick turns into nullptr, so callers can
// chain these tests and fall through to their next choice.
std::vector<Node*> Under(Node& panel, const std::string& path) {
  Node* holder = panel.FindPath(path);
  return holder && holder->shown ? BotClickables(*holder) : std::vector<Node*>{};
}

}  // namespace

// Finds the panel to answer, resets the state that belongs to panels no longer on top, then hands
// over to that panel's handler. The order of the table has no effect; the order of the canvas's
// children decides.
bool Bot::StepGame(DateScreen& screen, Node& canvas) {
  // The game screen's panels the bot answers; the one it acts on is the shown one drawn last.
  static const PanelEntry kPanels[] = {
      {"SickHouse", &Bot::ActHub},         {"TowerPanel", &Bot::ActMap},      {"JumpPanel", &Bot::ActBoard},
      {"FightPanel", &Bot::ActBattle},     {"RestPanel", &Bot::ActRest},      {"PropCon", &Bot::ActProps},
      {"ShopPanel", &Bot::ActShop},        {"ChosePanel", &Bot::ActEvent},    {"ScenePanel", &Bot::ActClose},
      {"Reward", &Bot::ActReward},         {"Relic", &Bot::ActRelic},         {"CardUpPanel", &Bot::ActUpgrade},
      {"SmallGame", &Bot::ActMiniGame},    {"EndPanel", &Bot::ActEnd},        {"DeadPanel", &Bot::ActDeath},
      {"NoDeadPanel", &Bot::ActClose},     {"MapPanel", &Bot::ActClose},      {"CharDateCheck", &Bot::ActClose},
      {"DateCheck", &Bot::ActClose},       {"CardFightCheck", &Bot::ActClose}, {"DarkText", &Bot::ActClose},
      {"DiaPanel", &Bot::ActDialogue},     {"RewardTrue", &Bot::ActClose},    {"Advert", &Bot::ActClose},
      {"Notice", &Bot::ActClose},
  };
  // Each later match overwrites the earlier one, so the last shown child that the table knows
  // wins. With TowerPanel shown and Notice shown after it, the notice is answered first and the
  // map waits for a later call.
  Node* top = nullptr;
  PanelAct act = nullptr;
  for (const auto& panel : canvas.Children()) {
    if (!panel->shown) continue;
    const auto entry = std::find_if(std::begin(kPanels), std::end(kPanels),
                                    [&panel](const PanelEntry& known) { return known.panel == panel->name; });
    if (entry == std::end(kPanels)) continue;  // an overlay that takes no answer (a transition, a tip)
    top = panel.get();
    act = entry->act;
  }
  if (!top) {
    Fail("no panel is shown on the game screen");
    return false;
  }
  // Marked before the handler runs, since its click may already close or change the panel.
  Witness(screen, top->name);
  watching_ = act == &Bot::ActMiniGame;
  // Clearing this makes ActBattle treat its next call as a new battle, with the turn count and the
  // refused cards reset.
  if (act != &Bot::ActBattle) inBattle_ = false;
  if (act != &Bot::ActDialogue) skipped_ = false;
  return (this->*act)(screen, *top);
}

// The order of the paths is their priority: a panel with both a confirm and a close control is
// confirmed.
bool Bot::ActClose(DateScreen& screen, Node& panel) {
  // The one way on of a panel that only informs: confirm, continue or close.
  for (const char* path : {"Confirm", "Box/Confirm", "NextBtn", "Close", "Box/Close", "Box/CloseBtn", "File/Close",
                           "Exit", "Leave"})
    if (ClickAt(screen, panel, path)) return true;
  return false;
}

bool Bot::ActDialogue(DateScreen& screen, Node& panel) {
  if (ClickAt(screen, panel, "DiaEnd") || ClickAt(screen, panel, "Chose")) return true;
  if (Node* choice = Pick(Under(panel, "Choses"))) {
    skipped_ = false;  // a choice may open the next dialogue
    return Click(screen, *choice);
  }
  // Skip to the last lines once, then read them.
  if (!skipped_ && ClickAt(screen, panel, "DiaSetting/DiaJump")) {
    // Set only once the jump was really clicked. Later calls then reach Next; otherwise a jump
    // control that stays clickable would be pressed again and again.
    skipped_ = true;
    return true;
  }
  return ClickAt(screen, panel, "Next");
}

bool Bot::ActEvent(DateScreen& screen, Node& panel) {
  if (Node* choice = Pick(Under(panel, "Box/ChoseList"))) return Click(screen, *choice);
  return ClickAt(screen, panel, "Box/CloseBtn");
}

// An open card offer is answered first, then a pool is drawn; the panel is closed only when
// neither holds a control to click.
bool Bot::ActReward(DateScreen& screen, Node& panel) {
  if (Node* card = Pick(Under(panel, "FightReward/CardChose"))) return Click(screen, *card);
  if (Node* pool = Pick(Under(panel, "FightReward/ReGive"))) return Click(screen, *pool);
  return ClickAt(screen, panel, "FightReward/Close");
}

bool Bot::ActRelic(DateScreen& screen, Node& panel) {
  const auto offers = Under(panel, "List");
  if (!offers.empty()) return Click(screen, *offers.front());
  return ClickAt(screen, panel, "Leave");
}

// Buying and leaving take two calls: the first clicks an offer, the next finds the flag set, skips
// the list, clears the flag for the next visit and closes. With nothing affordable the first call
// closes at once.
bool Bot::ActShop(DateScreen& screen, Node& panel) {
  if (!boughtHere_) {
    Node* list = panel.Find("CardList");
    for (size_t i = 0; list && i < list->ChildCount(); ++i) {
      Node* view = list->Child(i);
      const auto* offer = view->Get<CardBuyPre>();
      Node* buy = view->Find("Buy");
      if (!offer || !offer->card || !buy || !buy->interactable) continue;
      // The card's Rarity is its price here. With 100 gold, a card at 60 leaves exactly 40 and is
      // bought, while one at 61 is passed over.
      if (Player(screen).Gold - offer->card->Rarity < kShopReserve) continue;
      // Set before the click, so a refused purchase also uses up the visit instead of being tried
      // again on the next call.
      boughtHere_ = true;
      return Click(screen, *buy);
    }
  }
  boughtHere_ = false;
  return ClickAt(screen, panel, "Close");
}

// Open effect options come before the candidates: with the tests swapped, cards that stay
// clickable would be chosen over and over and no option would be taken.
bool Bot::ActUpgrade(DateScreen& screen, Node& panel) {
  if (Node* option = Pick(Under(panel, "EffectList"))) return Click(screen, *option);
  if (Node* candidate = Pick(Under(panel, "CardList"))) return Click(screen, *candidate);
  return ClickAt(screen, panel, "Close");
}

bool Bot::ActRest(DateScreen& screen, Node& panel) {
  const PlayerDate& player = Player(screen);
  // Below two thirds of life, multiplied out to avoid a division: with 80 at most, 53 counts as
  // hurt (159 < 160) and 54 does not (162).
  const bool hurt = player.Blood * 3 < player.MaxBlood * 2;
  // When hurt, Sleep simply stands twice in the list; Meditate is then reached only through the
  // random pick below.
  for (const char* choice : {hurt ? "Choses/Sleep" : "Choses/Meditate", "Choses/Sleep", "Choses/Exercise"})
    if (ClickAt(screen, panel, choice)) return true;
  if (Node* choice = Pick(Under(panel, "Choses"))) return Click(screen, *choice);
  return ClickAt(screen, panel, "Leave");
}

// Works on the hub view shown last among the panel's children. The training view is handled apart;
// elsewhere each visit is tried once a day, and Pass is clicked when none is left to make.
bool Bot::ActHub(DateScreen& screen, Node& panel) {
  Node* hub = nullptr;
  for (const auto& child : panel.Children())
    if (child->shown) hub = child.get();
  if (!hub) return false;
  if (hub->name == "Train") {
    for (const char* reward : {"List/CardGet", "List/LevUp", "List/RelicGet"})
      if (ClickAt(screen, *hub, reward)) return true;
    return ClickAt(screen, *hub, "List/Three") || ClickAt(screen, *hub, "List/Five");
  }
  const PlayerDate& player = Player(screen);
  // The flags hold for one day. hubDay_ starts at -1, so the first hub day resets them too.
  if (player.Day != hubDay_) {
    hubDay_ = player.Day;
    usedHubRest_ = usedHubShop_ = usedHubOuting_ = false;
  }
  // The flag is set only after a successful click, so a rest that is not open now can still be
  // taken later the same day.
  if (!usedHubRest_ && player.Blood * 2 < player.MaxBlood && ClickAt(screen, *hub, "List/Rest")) {
    usedHubRest_ = true;
    return true;
  }
  // Without the flag, a visit that leaves 100 gold or more would send the bot back into the shop
  // endlessly and the day would never pass.
  if (!usedHubShop_ && player.Gold >= 100 && ClickAt(screen, *hub, "List/Shop")) {
    usedHubShop_ = true;
    return true;
  }
  // One outing a day: a dice board or a mini-game when the hub offers one.
  if (!usedHubOuting_)
    for (const char* outing : {"List/Board", "List/StopGame", "List/FlyGame"})
      if (ClickAt(screen, *hub, outing)) {
        usedHubOuting_ = true;
        return true;
      }
  return ClickAt(screen, *hub, "Pass");
}

bool Bot::ActMap(DateScreen& screen, Node& panel) {
  const SaveDate& run = screen.Res.SaveDate;
  if (!propsChosen_ && (run.LeftPropName.empty() || run.RightPropName.empty())) {
    // Set even if the button cannot be clicked, so the map is not held up by further tries.
    propsChosen_ = true;  // once a run: the panel gives each side a prop
    if (ClickAt(screen, panel, "Message/Props")) return true;
  }
  Node* list = panel.FindDeep("TranList");
  if (!list) return false;
  const PlayerDate& player = Player(screen);
  const bool hurt = player.Blood * 2 < player.MaxBlood;
  Node* best = nullptr;
  int bestScore = -1;
  for (Node* point : BotClickables(*list)) {
    const auto* object = point->Get<TowerPoint>();
    if (!object || !object->PointDate) continue;
    const TowerPointDate& date = *object->PointDate;
    // When hurt, rest (9) leads and a fight or dialogue (3) falls behind events (5) and upgrades
    // (4). Otherwise fights and dialogues lead (6) and rest drops to 2. A point matching no test
    // keeps 1.
    int score = 1;
    if (date.isRest) score = hurt ? 9 : 2;
    else if (!date.Fight.empty() || !date.Dia.empty()) score = hurt ? 3 : 6;
    else if (date.isThing) score = 5;
    else if (date.isShop) score = player.Gold >= 80 ? 4 : 1;
    else if (date.isCardUp) score = 4;
    // The draw adds 0 to 3, so it settles ties without changing the ranking: a score of 5 becomes
    // 20 to 23, a score of 6 becomes 24 to 27. Each point takes one draw from the bot's own
    // source, so the number and order of points affect later choices of the same seed.
    score = score * 4 + choices_.Range(0, 4);  // equal kinds are taken in no fixed order
    if (score > bestScore) {
      bestScore = score;
      best = point;
    }
  }
  if (best) return Click(screen, *best);
  return false;
}

// Giving a prop takes two calls: one clicks it in the list and remembers it in pendingProp_, the
// next clicks the button of the side still empty. The panel closes when no click is left to make.
bool Bot::ActProps(DateScreen& screen, Node& panel) {
  // Each empty side gets the first prop ready for use (level 1 or more) that the other side lacks.
  const SaveDate& run = screen.Res.SaveDate;
  const auto& props = screen.Res.GlobalDate.AllPropDate;
  Node* list = panel.Find("PropList");
  for (const auto& [side, name, other] : {std::tuple{"ChoseLeft", &run.LeftPropName, &run.RightPropName},
                                          {"ChoseRight", &run.RightPropName, &run.LeftPropName}}) {
    if (!name->empty()) continue;
    if (!pendingProp_.empty()) {
      pendingProp_.clear();
      if (ClickAt(screen, panel, side)) return true;
      continue;
    }
    // Entry i of the list is taken to show props[i], so the two must keep the same order; the loop
    // stops at the shorter one.
    for (size_t i = 0; list && i < list->ChildCount() && i < props.size(); ++i) {
      if (props[i].Lev < 1 || props[i].PropertyName == *other) continue;
      pendingProp_ = props[i].PropertyName;
      if (Click(screen, *list->Child(i))) return true;
    }
    // No prop was clicked for this side. A name left here would make the next side skip its own
    // search and click its button at once.
    pendingProp_.clear();
  }
  return ClickAt(screen, panel, "Close");
}

bool Bot::ActDeath(DateScreen& screen, Node& panel) {
  outcome_ = "death";
  run_.killer = lastFoe_;  // the death screen has already forgotten who it was
  if (Node* settlement = panel.Find("Settlement"); settlement && settlement->shown) return Settle(screen, *settlement);
  return ClickAt(screen, panel, "Settle");
}

bool Bot::ActEnd(DateScreen& screen, Node& panel) {
  // Tested before the endings: one still shown behind the settlement would otherwise have its
  // Settle control clicked again.
  if (Node* settlement = panel.Find("Settlement"); settlement && settlement->shown) return Settle(screen, *settlement);
  for (const auto& end : panel.Children()) {
    if (!end->shown || end->name == "Settlement") continue;
    // The outcome and the ending's name are noted before the click, because later calls stop at
    // the settlement above.
    outcome_ = end->name == "End9" ? "training" : "ending";
    const Node* title = end->Find("Title");
    run_.ending = title && !title->text.empty() ? title->text : end->name;
    if (ClickAt(screen, *end, "Settle")) return true;
  }
  return false;
}

// Copies the results out before clicking Back, because Click carries out a requested screen switch
// at once.
bool Bot::Settle(DateScreen& screen, Node& settlement) {
  const SaveDate& save = screen.Res.SaveDate;
  run_.days = save.playerDate.Day;
  run_.battlesWon = save.FightCount;
  // Emptied first because this runs again when Back could not be clicked; the relics would
  // otherwise be listed twice.
  run_.relics.clear();
  for (const RelicDate& relic : save.RelicHave) run_.relics.push_back(relic.Name);
  settled_ = ClickAt(screen, settlement, "Back");
  return settled_;
}

bool Bot::ActMiniGame(DateScreen& screen, Node& panel) {
  for (const char* back : {"Stop/Reward/Box/Back", "Point/Reward/Box/Back", "Unknown/Box/Back"})
    if (ClickAt(screen, panel, back)) return true;
  if (Node* stop = panel.Find("Stop"); stop && stop->shown) {
    // The bar pays double in its top fifth: stop well inside it.
    const Node* bar = stop->FindPath("Bar/Slide");
    // Outside the window this returns false, which lets the bar move on before the next look.
    return bar && bar->value >= kStopFrom && bar->value <= kStopTo && ClickAt(screen, *stop, "StopBtn");
  }
  if (Node* fly = panel.Find("Point"); fly && fly->shown) {
    // Tap while a star is inside the check zone (the star template and the zone share the strip's units).
    const Node* zone = fly->FindPath("Strip/CheckZone");
    const Node* stars = fly->FindPath("Strip/Stars");
    if (!zone || !stars) return false;
    // A star counts when its distance from the zone is under half the zone's width: for a width of
    // 60, 29 is inside and 30 is not.
    for (const auto& star : stars->Children())
      if (std::abs(star->rect.x - zone->rect.x) * 2 < zone->rect.w && ClickAt(screen, *fly, "CheckBtn")) {
        Wait(kFrame);  // the star moves on while the zone is open
        return true;
      }
  }
  return false;
}

// The teaching box and an open fork are answered before any die is thrown. False from the last
// line means neither die can be clicked, as during a walk.
bool Bot::ActBoard(DateScreen& screen, Node& panel) {
  if (ClickAt(screen, panel, "TeachPanel/Box/Close")) return true;
  if (Node* way = Pick(Under(panel, "Chose"))) return Click(screen, *way);
  // Special dice are spent as they come, on the face they show; a walk disables both dice.
  if (screen.Res.SaveDate.SpecDiceCount > 0 && ClickAt(screen, panel, "DicePanel/SpecDice")) return true;
  return ClickAt(screen, panel, "DicePanel/Dice");
}

}  // namespace dw
