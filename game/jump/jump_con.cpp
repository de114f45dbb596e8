/*
 * Runs the dice board: binds its panel, builds the layouts' cells and links once from a data file,
 * and fills one randomly drawn layout with content at each load. A roll sets Point and starts the
 * Walk routine, which moves NowPos through JumpBtn::JumpNow and ends with JumpBtn::StopHere, where
 * the cell's content starts. The cells write back into Point, NowPos and Chose, so a step can cut
 * a walk short. The board's record is looked up by Name in the run's save, where the laps are
 * counted. Bind comes before LoadJump, and rolls do nothing until a load has set NowPos.
 */
#include "game/jump/jump_con.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/layouts.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/jump/jump_btn.hpp"
#include "game/run/control.hpp"
#include "game/run/value_words.hpp"
#include "game/screens/services.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

namespace {

constexpr const char* kCellTemplate = "Game.JumpBtn";
constexpr const char* kLineTemplate = "Game.JumpLine";
constexpr double kStepSeconds = 0.4;
constexpr double kStopSeconds = 0.6;
constexpr int kDiceFaces = 6;
constexpr int kFollowChance = 10;  // percent for the first ordinary cell of a load
constexpr int kFollowRise = 5;     // more for each ordinary cell that got no follow thing
constexpr const char* kSocialBoard = "病栋";  // boards of the ward allow an idle chat

// What the roaming enemy does, as the player reads it.
std::string EffectText(const JumpEnemyDate& enemy) {
  // The two conditions are the words JumpBtn passes to CheckEnemy, so a new one has to be added in
  // both places.
  const std::string when = enemy.EffectCon == "前进" ? "每前进一步" : enemy.EffectCon == "抵达节点" ? "每抵达建筑" : "";
  if (when.empty() || enemy.EffectTar.empty() || enemy.EffectInt == 0) return "它只是在远处徘徊";
  const std::string& tar = enemy.EffectTar;
  // The target splits by characters, not bytes: "减少生命" gives "减少" and "生命".
  return when + "：" + ChangeWords(utf8::Sub(tar, 0, 2), utf8::Sub(tar, 2, 2), enemy.EffectInt);
}

// The cell a link names: "One/NAME" in the fixed layout, any other name in `own`; nullptr when
// `own` has no such cell.
Node* Linked(const Node& fixed, const Node& own, const std::string& next) {
  // rfind from position 0 tests only the start of the name, so a prefix further in does not count.
  const std::string fixedPrefix = std::string(kFixedList) + "/";
  return next.rfind(fixedPrefix, 0) == 0 ? fixed.Find(next.substr(fixedPrefix.size())) : own.Find(next);
}

}  // namespace

void JumpCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "JumpPanel");
  ThisName = &screen.Need(*Panel, "Top/ThisName");
  ThisDes = &screen.Need(*Panel, "Top/ThisDes");
  ThisBlood = &screen.Need(*Panel, "Status/ThisBlood");
  ThisGold = &screen.Need(*Panel, "Status/ThisGold");
  Lap = &screen.Need(*Panel, "Status/Lap");
  Dice = &screen.Need(*Panel, "DicePanel/Dice");
  DiceCount = &screen.Need(*Panel, "DicePanel/DiceCount");
  LeftSpeDice = &screen.Need(*Panel, "DicePanel/LeftSpeDice");
  Face = &screen.Need(*Panel, "DicePanel/Face");
  SpeDiceCount = &screen.Need(*Face, "SpeDiceCount");
  SpecDice = &screen.Need(*Panel, "DicePanel/SpecDice");
  ThisEnemyPic = &screen.Need(*Panel, "ThisEnemyPic");
  EnemyPic = &screen.Need(*Panel, "Enemy/EnemyPic");
  EnemyName = &screen.Need(*Panel, "Enemy/EnemyName");
  EnemyEffect = &screen.Need(*Panel, "Enemy/EnemyEffect");
  FightBtn = &screen.Need(*Panel, "Enemy/Fight");
  Socialize = &screen.Need(*Panel, "Message/Socialize");
  LeaveBtn = &screen.Need(*Panel, "Message/Leave");
  ChosePanel = &screen.Need(*Panel, "Chose");
  screen.Need(*Panel, "TeachPanel");
  // The order of the children matters: JumpBtn::SetPic uses the cell kind (0 plain to 4 fight) as
  // the index. The colours are read before BindLists because MakeLists already paints each cell
  // through Fresh.
  for (const auto& kind : screen.Need(*Panel, "Pics").Children()) Pics.push_back(kind->color);
  BindLists(screen, *Panel);
  SpeDiceCount->text = std::to_string(TarDiceCount);

  for (auto [field, node] : std::initializer_list<std::pair<const char*, Node*>>{
           {"JumpCon.Lists", Lists}, {"JumpCon.ThisName", ThisName}, {"JumpCon.ThisDes", ThisDes},
           {"JumpCon.ThisBlood", ThisBlood}, {"JumpCon.ThisGold", ThisGold}, {"JumpCon.DiceCount", DiceCount},
           {"JumpCon.LeftSpeDice", LeftSpeDice}, {"JumpCon.SpeDiceCount", SpeDiceCount}, {"JumpCon.Dice", Dice},
           {"JumpCon.SpecDice", SpecDice}, {"JumpCon.ThisEnemyPic", ThisEnemyPic}})
    screen.Expose(field, *node);
  operations.Add("JumpCon.DiceNow", [this] { DiceNow(); });
  operations.Add("JumpCon.SpeDiceNow", [this] { SpeDiceNow(); });
  operations.Add("JumpCon.SpecDiceAdd", [this] { SpecDiceAdd(); });
  operations.Add("JumpCon.ChoseWhere", [this](const OperationArgs& args) { ChoseWhere(args[0]); }, 1);
  operations.Add("JumpCon.EnterFight", [this] { EnterFight(); });
  operations.Add("JumpCon.Leave", [this] { Leave(); });
}

// When the data or a template is missing, no layouts are made, and LoadJump then closes the panel
// if Lists has fewer than two children.
void JumpCon::BindLists(Screen& screen, Node& panel) {
  Lists = &screen.Need(panel, "Lists");
  JumpListsDate lists;
  std::string error;
  if (!ReadJumpLists(Con.links.services.files, lists, error)) {
    screen.AddProblem(std::string("data/") + kJumpListsFile + ": " + error);
    return;
  }
  // MakeLists uses what Instantiate returns without a test, so both templates are required first.
  if (!Con.links.layouts.Need(screen, kCellTemplate) || !Con.links.layouts.Need(screen, kLineTemplate)) return;
  MakeLists(lists);
}

// Works in two passes, because a link may name a cell that comes later in its list or stands in
// another layout. The first list is the fixed stretch; the others are the layouts LoadJump draws
// from.
void JumpCon::MakeLists(const JumpListsDate& lists) {
  const Layouts& layouts = Con.links.layouts;
  for (const JumpListDate& list : lists.Lists) {
    Node& layout = Lists->Add(list.Name);
    layout.rect = {0, 0, Lists->rect.w, Lists->rect.h};
    layout.Add("Lines").rect = layout.rect;
    for (const JumpCellDate& cell : list.Cells) {
      Node* view = layouts.Instantiate(kCellTemplate, layout);
      // The links find their cells by this name, so it must be unique within its layout.
      view->name = cell.Name;
      view->rect.x = cell.At.x;
      view->rect.y = cell.At.y;
      auto made = std::make_unique<JumpBtn>(*this, *view);
      made->StartBtn = cell.Start;
      made->Chose = cell.Chose;
      made->End = cell.End;
      made->isBuild = cell.Build;
      // This text lasts on the fixed cells only; a load clears the cells of the drawn layout and
      // gives them new content.
      made->JumpDate.Name = cell.Text;
      // The fixed stretch's start is where a walk is held up, not where it begins.
      const char* start = &list == &lists.Lists.front() ? "必经" : "起点";
      if (made->Tag) made->Tag->text = cell.Start ? start : cell.Chose ? "岔路" : cell.End ? "终点" : "";
      view->component = std::move(made);
    }
  }
  // Links and their lines, once every cell exists. A fixed cell's way out of "One" is drawn in each
  // other layout, since it leads into whichever is on show.
  const Node& fixed = *Lists->Child(0);
  auto line = [&layouts](Node& into, const Node& from, const Node& to) {
    Node* drawn = layouts.Instantiate(kLineTemplate, *into.Find("Lines"));
    drawn->points = {{from.rect.x, from.rect.y}, {to.rect.x, to.rect.y}};
  };
  for (size_t index = 0; index < lists.Lists.size(); ++index) {
    Node& layout = *Lists->Child(index);
    for (const JumpCellDate& cell : lists.Lists[index].Cells) {
      Node& from = *layout.Find(cell.Name);
      JumpBtn& btn = *JumpBtnOf(from);
      for (const std::string& next : cell.Next) {
        if (Node* to = Linked(fixed, layout, next)) {
          btn.Next.push_back(JumpBtnOf(*to));
          line(layout, from, *to);
          continue;
        }
        // A name found neither in the fixed list nor in the cell's own leads out of the fixed
        // stretch, so every other layout must hold a cell of that name.
        for (size_t other = 1; other < lists.Lists.size(); ++other)
          line(*Lists->Child(other), from, *Lists->Child(other)->Find(next));
      }
      // Fewer links than names means that some lead into the drawn layout. All the names are kept,
      // not just the open ones, so that LinkFixed can rebuild Next in its order.
      if (index == 0 && btn.Next.size() < cell.Next.size()) fixedLinks_.push_back({&btn, cell.Next});
      btn.Fresh();
    }
  }
}

// Points the fixed stretch's ways out at the layout now on show; it must run after each change of
// TarList.
void JumpCon::LinkFixed() {
  if (!TarList) return;
  const Node& fixed = *Lists->Child(0);
  for (auto& [btn, names] : fixedLinks_) {
    // Rebuilt whole rather than appended to: links into the former layout must go, and the order
    // counts, since Next[1] is the "Down" way of a fork.
    btn->Next.clear();
    for (const std::string& next : names) {
      const Node* to = Linked(fixed, fixed, next);
      if (!to) to = TarList->Find(next);
      if (to) btn->Next.push_back(JumpBtnOf(*to));
    }
  }
}

// The cells in the order of the data file; children without a JumpBtn, such as "Lines", are
// skipped.
std::vector<JumpBtn*> JumpCon::Cells(const Node& list) const {
  std::vector<JumpBtn*> cells;
  for (const auto& child : list.Children())
    if (JumpBtn* cell = JumpBtnOf(*child)) cells.push_back(cell);
  return cells;
}

// Goes by position, not by the StartBtn flag: the first cell of the first list. A stop on a
// non-start cell sets MustStop on it, which holds up the next walk that would leave it.
JumpBtn* JumpCon::FixedStart() const {
  const Node* fixed = Lists ? Lists->Child(0) : nullptr;
  if (!fixed) return nullptr;
  const auto cells = Cells(*fixed);
  return cells.empty() ? nullptr : cells.front();
}

// The pointer leads into the run's own list, so a change made through it, such as a counted lap,
// changes the save data itself.
JumpConDate* JumpCon::FindBoard(const std::string& name) {
  auto& boards = Con.links.res.SaveDate.MyJumpDate;
  auto found = std::find_if(boards.begin(), boards.end(), [&name](const JumpConDate& board) { return board.Name == name; });
  return found == boards.end() ? nullptr : &*found;
}

JumpConDate* JumpCon::Board() { return FindBoard(Name); }

// Opens a board, or lays the same one out anew for its next lap. The cells' load methods read
// Board(), so Name has to be set before any of them runs.
void JumpCon::LoadJump(const std::string& JumpName) {
  // A name the run holds no board for (the last board's empty NextJump among them) ends the dream:
  // the board closes and the hub under it comes back.
  if (!FindBoard(JumpName) || !Lists || Lists->ChildCount() < 2) {
    Close();
    return;
  }
  Panel->shown = true;
  // The walker is on none of the fixed cells now (the marker of the fixed start above all).
  for (JumpBtn* fixed : Cells(*Lists->Child(0)))
    if (fixed->Here) fixed->Here->shown = false;
  // The first roll after each load saves the run again.
  FirstDice = false;

  // Starts at 1 because the fixed stretch, child 0, stays in view beside the drawn layout.
  for (size_t index = 1; index < Lists->ChildCount(); ++index) Lists->Child(index)->shown = false;
  // Range leaves out its upper bound: with three children it draws 1 or 2, never the fixed list.
  TarList = Lists->Child(static_cast<size_t>(Con.links.random.Range(1, static_cast<int>(Lists->ChildCount()))));
  TarList->shown = true;
  LinkFixed();
  const std::vector<JumpBtn*> cells = Cells(*TarList);
  // The walker starts on the first cell in file order, so each layout needs at least one cell.
  NowPos = cells.front();

  Name = JumpName;
  JumpConDate& board = *Board();
  ThisName->text = board.Name;
  ThisDes->text = board.Des;
  const std::string found = Con.links.res.BackPics.Find(board.MapPic);
  ThisEnemyPic->picture = found.empty() ? board.MapPic : found;
  LeftSpeDice->text = std::to_string(Con.links.res.SaveDate.SpecDiceCount);
  board.NowEnemy = board.SpecEnemy.EnemyName;
  ShowEnemy(board);
  Points.insert(Points.end(), board.Points.begin(), board.Points.end());
  Socialize->interactable = Name.find(kSocialBoard) != std::string::npos;
  // A way picked on the board before must not steer the first step on this one.
  Chose.clear();
  ChosePanel->shown = false;

  // Everything is cleared first, because some cells get nothing below: forks, surplus building
  // cells and ordinary cells whose rolls all miss would otherwise keep the last load's content.
  for (JumpBtn* cell : cells) cell->SelfClear();
  int follow = kFollowChance;
  isFolHave = false;
  size_t building = 0;
  dw::Random& random = Con.links.random;
  for (JumpBtn* cell : cells) {
    if (cell->StartBtn) {
      cell->LoadStart();
    } else if (cell->End) {
      cell->LoadEnd();
    } else if (cell->isBuild) {
      // More building cells than buildings: the rest stay empty.
      if (building < board.Build.size()) {
        cell->LoadBuild(board.Build[building].BuildName);
        // Arrive reads this record when the walker stops; LoadBuild itself sets only the name and
        // the picture.
        cell->JumpDate.Build = board.Build[building];
      }
      ++building;
    } else if (!cell->Chose) {
      // The chance goes 10, 15, 20 percent and so on until one roll hits. That hit uses up the
      // load's only try, even if LoadFollow finds no entry that qualifies. The roll stands before
      // the flag, so a number is drawn for each ordinary cell either way.
      if (random.Range(0, 100) < follow && !isFolHave) {
        cell->LoadFollow();
        isFolHave = true;
      } else {
        follow += kFollowRise;
      }
      // Later loads write over earlier ones: a fight replaces the type and name of a follow thing,
      // and a pool entry replaces both. The rolls run from 0 to 99, so a chance of 0 never hits
      // and 100 always does.
      if (random.Range(0, 100) < board.FreshEnemyPoss) cell->LoadFight("Rand");
      if (random.Range(0, 100) < board.FreshPoss) cell->LoadPoint("Rand");
    }
  }
  for (JumpBtn* cell : cells) cell->View.SetTrigger("isNew");
  if (NowPos->Here) NowPos->Here->shown = true;  // where the walker stands before the first roll
  DesFresh();
}

// For a group "a/b/c" the panel shows "b", while the fight itself is entered with the whole group.
void JumpCon::ShowEnemy(const JumpConDate& board) {
  const std::string& group = board.NowEnemy;
  const std::string boss = MiddleName(group);
  const XEnemyDate* enemy = Con.links.res.FindEnemy(boss);
  const std::string picture = enemy ? Con.links.res.EnemyPics.Find(enemy->Pic) : "";
  // Falls back step by step: the listed picture, then the enemy's own picture name, then the name
  // of an enemy without a record.
  EnemyPic->picture = !picture.empty() ? picture : enemy ? enemy->Pic : boss;
  EnemyName->text = boss;
  EnemyEffect->text = EffectText(board.SpecEnemy);
  FightBtn->interactable = !group.empty();
}

// Saves once per load, before the roll draws a number or spends a die, so the save holds the state
// ahead of the walk.
void JumpCon::FirstRoll() {
  if (FirstDice) return;
  Con.links.persist.Save();
  FirstDice = true;
}

void JumpCon::DiceNow() {
  // One walk at a time: a second would share Point and NowPos with the first.
  if (walking_ || !NowPos) return;
  FirstRoll();
  // The upper bound is left out, so a plain die gives 1, 2 or 3.
  Point = Con.links.random.Range(1, 4);
  DiceCount->text = std::to_string(Point);
  StartWalk();
}

void JumpCon::SpeDiceNow() {
  if (walking_ || !NowPos) return;
  FirstRoll();
  // A reference into the save data, so the decrement below spends the die there.
  int& owned = Con.links.res.SaveDate.SpecDiceCount;
  if (owned <= 0) return;
  --owned;
  Point = TarDiceCount;
  SpeDiceCount->text = std::to_string(TarDiceCount);
  LeftSpeDice->text = std::to_string(owned);
  StartWalk();
}

void JumpCon::SpecDiceAdd() {
  // Steps through the faces 1 to 6 and round again: 5 gives 6, and 6 % 6 + 1 gives 1.
  TarDiceCount = TarDiceCount % kDiceFaces + 1;
  SpeDiceCount->text = std::to_string(TarDiceCount);
}

// The choice lasts for one step: the next JumpNow that leaves a cell reads it, "Down" as Next[1]
// and otherwise Next[0], and clears it.
void JumpCon::ChoseWhere(const std::string& Where) {
  if (Where != "Up" && Where != "Down") return;
  Chose = Where;
  ChosePanel->shown = false;
}

void JumpCon::EnterFight() {
  const JumpConDate* board = Board();
  if (!board || board->NowEnemy.empty()) return;
  Con.EnterFight(board->NowEnemy);
  DesFresh();
}

// JumpBtn calls this with "前进" on each step that leaves a cell and with "抵达节点" on a stop at a
// building.
void JumpCon::CheckEnemy(const std::string& WhichCon) {
  const JumpConDate* board = Board();
  if (!board) return;
  const JumpEnemyDate& enemy = board->SpecEnemy;
  if (WhichCon == enemy.EffectCon) {
    // The signs differ on purpose: BloodCon is given a change, GoldUse an amount to spend.
    if (enemy.EffectTar == "减少生命") Con.BloodCon(-enemy.EffectInt);
    else if (enemy.EffectTar == "减少金钱") Con.GoldUse(enemy.EffectInt);
  }
  DesFresh();
}

void JumpCon::DesFresh() {
  const SaveDate& run = Con.links.res.SaveDate;
  const PlayerDate& player = run.playerDate;
  ThisBlood->text = "[生命]" + std::to_string(player.Blood) + "/" + std::to_string(player.MaxBlood);
  ThisGold->text = "[金币]" + std::to_string(player.Gold);
  LeftSpeDice->text = std::to_string(run.SpecDiceCount);
  // NowTime counts finished laps, so 0 of 3 reads as lap 1. The cap keeps a finished board at 3 of
  // 3 instead of 4.
  if (const JumpConDate* board = Board())
    Lap->text = "第" + std::to_string(std::min(board->NowTime + 1, board->MaxTime)) + "圈 · 共" +
                std::to_string(board->MaxTime) + "圈";
}

void JumpCon::Leave() {
  if (!walking_) Close();
}

// Only hides the panels; Name, NowPos and a walk under way are left as they are.
void JumpCon::Close() {
  Panel->shown = false;
  ChosePanel->shown = false;
}

void JumpCon::StartWalk() {
  // A fork left unanswered is no obstacle: with Chose empty the walk takes Next[0].
  ChosePanel->shown = false;
  Con.links.clock.Keep(Walk());
}

Routine JumpCon::Walk() {
  walking_ = true;
  for (Node* button : {Dice, SpecDice, Face, LeaveBtn}) button->interactable = false;
  do {
    co_await Con.links.clock.Wait(kStepSeconds);
    // Called on the cell being left. It may move NowPos, or set Point to 0 at a held-up start or
    // an end cell; the decrement then makes it -1, which is why the loop tests for more than 0.
    NowPos->JumpNow();
    --Point;
    if (NowPos->Here) NowPos->Here->shown = true;  // the marker goes along with the walker
  } while (Point > 0);
  co_await Con.links.clock.Wait(kStopSeconds);
  // NowPos is read afresh, since the steps have changed it. The buttons and walking_ are released
  // only afterwards, so the player can neither roll nor leave while the stop is handled.
  NowPos->StopHere();
  for (Node* button : {Dice, SpecDice, Face, LeaveBtn}) button->interactable = true;
  walking_ = false;
}

}  // namespace dw
