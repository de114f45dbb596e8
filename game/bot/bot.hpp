#pragma once
// The autoplay bot: plays whole runs headless through the controls a player uses (clicks on shown
// buttons, drags of hand cards, the clock running between them), from the title screen to the run's
// settlement. Its choices come from a random source of its own, seeded per run, so a seed always
// plays the same run.
//
// How it chooses:
//   - Title: a new game, the pair it was given (locked characters and modes are unlocked through the
//     advert), no preparation spending, the mode it was given.
//   - Battle: each card in hand that its side can pay is scored: damage that finishes an enemy
//     first, then armour while the intents show more damage than the armour holds, then damage
//     (on the weakest enemy), with states put on enemies, lasting attributes, energy, draws and
//     summons at rough worths and self-harm against (three times over at low life), per point of
//     energy; unplayable cards are skipped for the turn; the turn ends when nothing more is worth
//     playing.
//   - Map: a rest point when life is below half, otherwise fights and events are preferred over
//     shops and upgrades (the shop only with gold to spend).
//   - Rewards: a card drawn from the offer of either character's pool; the first relic offered.
//   - Rest: sleep below two thirds of life, otherwise an upgrade, otherwise the first choice.
//   - Shop: the first card it can pay while keeping 40 gold, at most one per visit.
//   - Dialogues and events: the skip, then a random choice among those open.
//   - Hub: a training reward while any is left, then the training fight; elsewhere a rest below half
//     life, the shop with 100 gold, one outing a day (a dice board or a mini-game when offered),
//     then the day goes by.
//   - Dice board: the forks drawn at random, special dice spent as they come, else the normal die.
//   - Mini-games: the stop bar stopped inside its top fifth, the fly-by tapped while a star is in the
//     check zone.
//   - Props: on the first map the prop panel gives each side the first usable prop; in battle a
//     ready prop is used against a boss or below half life.
//   - Death and endings: the settlement, then back to the title, where the run ends.
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game/bot/bot_record.hpp"

namespace dw {

class Game;
class Node;
class DateScreen;
class FightCon;

// What one run came to, for the bot's report.
struct BotRun {
  std::uint64_t seed = 0;
  std::string mode;
  std::string pair;  // "LEFT+RIGHT"
  int days = 0;
  int battlesWon = 0;
  std::vector<std::string> relics;
  std::string ended;  // "death", "ending", "training", or "failure"
  std::string killer;  // the enemy that ended a death
  std::string ending;  // the ending reached
  int fatePoints = 0;
  int steps = 0;
  std::string failure;  // why the run failed: it threw, stalled or reached a state with no way on
  double seconds = 0;

  bool Failed() const { return ended == "failure"; }
  // One JSON line; `withTime` adds the wall time (left out where runs are compared byte for byte).
  std::string ToJson(bool withTime = true) const;
};

struct BotLimits {
  int maxSteps = 60000;    // actions and waits in one run
  int maxIdleWaits = 1200;  // waits in a row without any action (two minutes of game time)
  int maxTurns = 120;       // player turns in one battle
};

class Bot {
 public:
  explicit Bot(Game& game, BotLimits limits = {});

  // Plays one run from the title screen on fresh save files, into a fresh silent sound output (the
  // game's audio is replaced). `pair` may be empty: one is drawn.
  BotRun Play(std::uint64_t seed, const std::string& mode, const std::string& pair = "");

  // Writes down everything the bot does from now on (nullptr: nothing), with a screenshot command
  // the first time each panel shows.
  void Record(BotRecord* record) { record_ = record; }

  // Plays the battle now on the game screen to its victory; its player turns, or -1 when it was lost,
  // left the screen or did not end.
  int PlayBattle();

 private:
  static constexpr double kFrame = 0.1;      // a frame of the bot's, while it watches something move
  static constexpr double kLongestWait = 1.0;  // a wait for the game's next delayed call, at the most

  // One action or one wait; false once the run is over.
  bool Step();
  bool StepTitle(DateScreen& screen, Node& canvas);
  bool StepGame(DateScreen& screen, Node& canvas);

  // ---- Panels of the game screen (bot_panels.cpp) ----
  bool ActDialogue(DateScreen& screen, Node& panel);
  bool ActEvent(DateScreen& screen, Node& panel);
  bool ActReward(DateScreen& screen, Node& panel);
  bool ActRelic(DateScreen& screen, Node& panel);
  bool ActShop(DateScreen& screen, Node& panel);
  bool ActUpgrade(DateScreen& screen, Node& panel);
  bool ActRest(DateScreen& screen, Node& panel);
  bool ActHub(DateScreen& screen, Node& panel);
  bool ActMap(DateScreen& screen, Node& panel);
  bool ActDeath(DateScreen& screen, Node& panel);
  bool ActEnd(DateScreen& screen, Node& panel);
  bool ActMiniGame(DateScreen& screen, Node& panel);
  bool ActBoard(DateScreen& screen, Node& panel);
  bool ActClose(DateScreen& screen, Node& panel);
  bool ActProps(DateScreen& screen, Node& panel);
  // Records the run's values and leaves the settlement for the title.
  bool Settle(DateScreen& screen, Node& settlement);

  // ---- The battle (bot_battle.cpp) ----
  bool ActBattle(DateScreen& screen, Node& panel);
  bool PlayBestCard(DateScreen& screen, FightCon& fight);
  bool UseProps(DateScreen& screen, Node& panel, const FightCon& fight);

  // ---- Controls ----
  bool Click(DateScreen& screen, Node& node);
  // Clicks the first shown, interactable control at `path` under `from`; false if there is none.
  bool ClickAt(DateScreen& screen, Node& from, const std::string& path);
  // One of `options` drawn by the bot's own source.
  Node* Pick(const std::vector<Node*>& options);
  void Wait(double seconds);
  // Lets the game run on to its next delayed call (a step of the enemies' phase, a walk's step, a
  // transition), between one frame and kLongestWait; frame by frame while the bot watches motion.
  void WaitForTheGame();
  void Note(const std::string& what);
  // Marks the panel on top for a screenshot the first time it shows, and each new day.
  void Witness(DateScreen& screen, const std::string& panel);
  void Fail(const std::string& why);

  Game& game_;
  BotLimits limits_;
  Random choices_;
  BotRun run_;
  std::string left_, right_;
  int idleWaits_ = 0;
  bool settled_ = false;      // the settlement was reached: the next title screen ends the run
  bool inBattle_ = false;     // the battle on screen has been seen (cleared by any other panel)
  int turns_ = 0;             // player turns of that battle
  std::string lastFoe_;       // the main enemy of the last battle seen
  std::vector<std::string> refused_;  // "SIDE/NAME" of the hand cards refused this turn
  std::deque<std::string> recent_;    // the last controls touched, named in a failure
  bool modeChosen_ = false;   // the mode was clicked: the run is about to begin
  std::string outcome_;       // how the run is ending, until the title shows
  bool watching_ = false;     // a mini-game moves frame by frame: waits are single frames
  bool skipped_ = false;      // the dialogue on screen was skipped to its last lines
  bool boughtHere_ = false;   // a card was bought in the shop on screen
  int hubDay_ = -1;           // the day of the hub's last visits
  bool usedHubRest_ = false, usedHubShop_ = false, usedHubOuting_ = false;
  bool propsChosen_ = false;  // the prop panel was opened from the map this run
  std::string pendingProp_;   // the prop clicked in the panel, waiting for its side
  BotRecord* record_ = nullptr;
  std::set<std::string> witnessed_;  // the panels already marked for a screenshot
  int recordedDay_ = -1;
};

}  // namespace dw
