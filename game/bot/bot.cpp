#include "game/bot/bot.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "game/screens/game.hpp"
#include "game/title/characters.hpp"

namespace dw {

namespace {

constexpr std::uint64_t kChoiceSalt = 0x9e3779b97f4a7c15ull;

// The title screen's panels that can sit over its menu.
const std::string_view kTitlePanels[] = {"CharChose", "SpeGift", "StoryChose", "Settings", "Corridor",
                                        "RewardTrue", "Advert", "Notice"};

// The mode buttons of the mode menu and the unlock panels behind the locked ones.
struct ModeButton {
  const char* mode;
  const char* button;
  const char* unlockPanel;
};
constexpr ModeButton kModeButtons[] = {{"病栋", "SickHouse", ""},
                                       {"梦魇", "Dream", "UnlockPanelDream"},
                                       {"恶意", "Malice", "UnlockPanelMalic"},
                                       {"训练", "Train", "UnlockPanelTrain"}};

bool Visible(const Node* node) { return node && node->shown; }

}  // namespace

Bot::Bot(Game& game, BotLimits limits) : game_(game), limits_(limits) {
  // The bot's saves are written as a player's are, but nothing of them needs to survive a crash.
  game_.services.saves.SetDurable(false);
}

BotRun Bot::Play(std::uint64_t seed, const std::string& mode, const std::string& pair) {
  const auto started = std::chrono::steady_clock::now();
  run_ = BotRun{};
  run_.seed = seed;
  run_.mode = mode;
  choices_.Seed(seed ^ kChoiceSalt);
  if (const size_t plus = pair.find('+'); plus != std::string::npos) {
    left_ = pair.substr(0, plus);
    right_ = pair.substr(plus + 1);
  } else {
    const auto& characters = Characters();
    const int first = choices_.Range(0, static_cast<int>(characters.size()));
    int second = choices_.Range(0, static_cast<int>(characters.size()) - 1);
    if (second >= first) ++second;
    left_ = characters[static_cast<size_t>(first)].Name;
    right_ = characters[static_cast<size_t>(second)].Name;
  }
  run_.pair = left_ + "+" + right_;
  idleWaits_ = 0;
  settled_ = modeChosen_ = watching_ = skipped_ = boughtHere_ = usedHubRest_ = usedHubShop_ = usedHubOuting_ = propsChosen_ = false;
  pendingProp_.clear();
  outcome_.clear();
  lastFoe_.clear();
  hubDay_ = -1;
  inBattle_ = false;
  turns_ = 0;
  refused_.clear();
  recent_.clear();

  // Each run starts as a new player's would: no run file, no cross-run record. Nothing listens to
  // the bot, so it hears into a fresh silent output each run: the sounds of the runs before are not
  // kept (thousands of runs kept them all).
  game_.Close();
  game_.services.audio = std::make_unique<SilentAudio>();
  game_.services.saves.Delete("SaveDate.json");
  game_.services.saves.Delete("GlobalDate.json");
  game_.services.random.Seed(seed);
  game_.services.runSeed = seed;  // the run plays this seed, as one started with --seed does
  witnessed_.clear();
  recordedDay_ = -1;
  try {
    if (record_) {
      record_->Command("seed " + std::to_string(seed));
      record_->Command("open title");
    }
    game_.Open(ScreenId::Title);
    while (run_.ended.empty()) {
      if (++run_.steps > limits_.maxSteps) {
        Fail("no end after " + std::to_string(limits_.maxSteps) + " steps");
        break;
      }
      if (!Step()) break;
    }
  } catch (const std::exception& error) {
    Fail(std::string("threw: ") + error.what());
  }
  run_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return run_;
}

void Bot::Fail(const std::string& why) {
  if (run_.ended == "failure") return;
  run_.ended = "failure";
  run_.failure = why;
  if (recent_.empty()) return;
  run_.failure += "; last touched:";
  for (const std::string& control : recent_) run_.failure += " " + control;
}

bool Bot::Step() {
  DateScreen* screen = game_.Current();
  if (!screen) {
    Fail("no screen");
    return false;
  }
  const bool acted = screen->Id() == ScreenId::Title ? StepTitle(*screen, screen->Canvas) : StepGame(*screen, screen->Canvas);
  if (!run_.ended.empty()) return false;
  if (acted) {
    idleWaits_ = 0;
    return true;
  }
  if (++idleWaits_ > limits_.maxIdleWaits) {
    Fail("stalled: nothing to do for " + std::to_string(limits_.maxIdleWaits) + " waits");
    return false;
  }
  WaitForTheGame();
  return true;
}

void Bot::Wait(double seconds) {
  if (record_) record_->Frame(seconds);
  game_.Frame(seconds);
}

void Bot::WaitForTheGame() {
  const double next = game_.Current() ? game_.Current()->clock.UntilNextDue() : kFrame;
  Wait(watching_ ? kFrame : std::clamp(next, kFrame, kLongestWait));
}

bool Bot::StepTitle(DateScreen& screen, Node& canvas) {
  if (settled_) {
    // Back on the title after the settlement: the run is over.
    run_.fatePoints = screen.Res.GlobalDate.FatePoint;
    run_.ended = outcome_;
    return true;
  }
  Node* top = nullptr;  // the shown panel drawn last
  for (const auto& panel : canvas.Children())
    if (panel->shown && std::find(std::begin(kTitlePanels), std::end(kTitlePanels), panel->name) != std::end(kTitlePanels))
      top = panel.get();
  Witness(screen, top ? top->name : "Title");
  if (!top) return ClickAt(screen, canvas, "NewRun");
  const std::string& name = top->name;
  if (name == "Notice") return ClickAt(screen, *top, "Close");
  if (name == "Advert") return ClickAt(screen, *top, "Confirm");
  if (name == "RewardTrue") return ClickAt(screen, *top, "Box/Confirm");
  if (name == "CharChose") {
    if (Node* lock = top->Find("LockPanel"); Visible(lock)) return ClickAt(screen, *lock, "Box/UnlockAD");
    // Each side's button chooses; a locked character opens the lock panel instead.
    bool chosen = true;
    for (const auto& [side, who] : {std::pair{"Left", &left_}, {"Right", &right_}}) {
      const Node* shownName = top->FindPath(std::string(side) + "/" + side + "Name");
      if (shownName && shownName->text == *who) continue;
      chosen = false;
      Node* button = top->FindPath(std::string(side) + "/" + side + "Chars/" + *who);
      if (button && button->interactable) return Click(screen, *button);
    }
    // The pair the other way round: each wanted character is taken by the other side, so the right
    // side first takes a third one.
    if (!chosen)
      if (Node* row = top->FindPath("Right/RightChars"))
        for (const auto& button : row->Children())
          if (button->interactable && button->name != left_ && button->name != right_) return Click(screen, *button);
    if (!chosen) {
      Fail("the pair " + run_.pair + " cannot be chosen");
      return false;
    }
    return ClickAt(screen, *top, "GoOn");
  }
  if (name == "SpeGift") return ClickAt(screen, *top, "Story");
  if (name == "StoryChose") {
    // The run begins a few seconds after the mode is chosen.
    if (modeChosen_) return false;
    for (const ModeButton& button : kModeButtons) {
      if (run_.mode != button.mode) continue;
      const bool locked = *button.unlockPanel && screen.Res.GlobalDate.canPlay.find(button.mode) == std::string::npos;
      if (Node* lock = *button.unlockPanel ? top->FindPath(std::string("Panel/") + button.unlockPanel) : nullptr;
          Visible(lock))
        return ClickAt(screen, *lock, locked ? "ADUnlock" : "Close");
      // A locked mode's button opens its unlock panel; an open one begins the run.
      const bool clicked = ClickAt(screen, *top, std::string("Panel/") + button.button);
      modeChosen_ = clicked && !locked;
      return clicked;
    }
    Fail("no mode \"" + run_.mode + "\"");
    return false;
  }
  // The settings and the corridor are not part of a run.
  return ClickAt(screen, *top, "Box/Close") || ClickAt(screen, *top, "Menu/Close") || ClickAt(screen, *top, "Close");
}

}  // namespace dw
