#include "game/jump/jump_btn.hpp"

#include <iterator>

#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/dialogue/chose_con.hpp"
#include "game/jump/jump_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kStartText = "时间节点";
constexpr const char* kBossDiaText = "时间逝去";

enum PicKind { kPlain = 0, kStartOrPool = 1, kBuild = 2, kDia = 3, kFight = 4 };
// The painted tile of each kind (list UIPics), over the kind's colour.
constexpr const char* kCellPictures[] = {"cell_plain", "cell_start", "cell_build", "cell_dia", "cell_fight"};

// What a cell shows of its content: a fight names the middle enemy of its group, not the group.
std::string ShownName(const JumpDate& content) {
  return content.Type == "Fight" ? MiddleName(content.Name) : content.Name;
}

}  // namespace

std::string MiddleName(const std::string& group) {
  const size_t first = group.find('/');
  if (first == std::string::npos) return group;
  const size_t second = group.find('/', first + 1);
  // For "a/b/c" the slashes are at 1 and 3, so one character from 2 gives "b"; "a/b" has no second
  // slash and gives the rest, "b".
  return group.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

JumpBtn::JumpBtn(dw::JumpCon& jumpCon, Node& view) : JumpCon(jumpCon), View(view) {
  if (Node* name = view.Find("Name")) Name = name->Child(0);
  Pic = view.Find("Pic");
  Here = view.Find("Here");
  Tag = view.Find("Tag");
}

JumpBtn* JumpBtnOf(const Node& node) { return node.Get<JumpBtn>(); }

void JumpBtn::SetPic(int kind) {
  if (!Pic) return;
  const size_t at = static_cast<size_t>(kind);
  if (at < JumpCon.Pics.size()) Pic->color = JumpCon.Pics[at];
  if (at < std::size(kCellPictures)) Pic->picture = kCellPictures[at];
}

void JumpBtn::SelfClear() {
  JumpDate = {};
  if (Name) Name->text.clear();
  SetPic(kPlain);
  if (Here) Here->shown = false;  // the walker stands on one cell only
}

void JumpBtn::LoadStart() {
  JumpDate.Tar = JumpDate.Name = kStartText;
  Fresh();
}

void JumpBtn::LoadFight(const std::string& Which) {
  if (Which == "Rand") {
    const JumpConDate* board = JumpCon.Board();
    if (!board || board->Enemys.empty()) return;  // no random fights on this board
    const int drawn = JumpCon.Con.links.random.Range(0, static_cast<int>(board->Enemys.size()));
    JumpDate.Name = board->Enemys[static_cast<size_t>(drawn)];
  } else {
    JumpDate.Name = Which;
  }
  JumpDate.Type = "Fight";
  if (Name) Name->text = ShownName(JumpDate);
  SetPic(kFight);
}

void JumpBtn::LoadPoint(const std::string& Which) {
  std::vector<dw::JumpDate>& pool = JumpCon.Points;
  if (Which != "Rand" || pool.empty()) return;
  const auto taken = pool.begin() + JumpCon.Con.links.random.Range(0, static_cast<int>(pool.size()));
  JumpDate.Name = taken->Name;
  JumpDate.Type = taken->Type;
  JumpDate.Tar = taken->Tar;
  JumpDate.Thing = taken->Thing;
  if (Name) Name->text = ShownName(JumpDate);
  SetPic(kStartOrPool);
  pool.erase(taken);
}

void JumpBtn::LoadEnd() {
  const JumpConDate* board = JumpCon.Board();
  if (!board) return;
  if (board->BossDia.empty()) {
    LoadFight(board->Boss);
    return;
  }
  JumpDate.Tar = JumpDate.Name = board->BossDia;
  JumpDate.Type = "Dia";
  if (Name) Name->text = kBossDiaText;
}

void JumpBtn::LoadBuild(const std::string& Which) {
  JumpDate.Name = Which;
  if (Name) Name->text = Which;
  SetPic(kBuild);
}

void JumpBtn::LoadFollow() {
  const JumpConDate* board = JumpCon.Board();
  if (!board) return;
  const std::string& things = JumpCon.Con.links.res.SaveDate.Things;
  const FollowThing* chosen = nullptr;
  for (const FollowThing& follow : board->FolThing) {
    // The first lap takes only start entries, later laps those whose Need occurs in the story
    // flags as a substring; an empty Need therefore qualifies on every later lap.
    const bool qualifies = board->NowTime == 0 ? follow.isStart : things.find(follow.Need) != std::string::npos;
    if (qualifies) chosen = &follow;  // the last one that qualifies
  }
  if (chosen) {
    JumpDate = chosen->Date;
    ThingAdd = chosen->Add;
  }
  Fresh();
}

void JumpBtn::Fresh() {
  if (Name) Name->text = ShownName(JumpDate);
  SetPic(kPlain);
  if (JumpDate.Type == "Dia") SetPic(kDia);
  if (isBuild) SetPic(kBuild);
  if (StartBtn) SetPic(kStartOrPool);
}

void JumpBtn::JumpNow() {
  dw::JumpCon& board = JumpCon;
  // The hold uses up the roll without a move: Point becomes 0, the walk lowers it to -1 and ends,
  // and NowPos is still this cell.
  if (MustStop) {
    MustStop = false;
    board.Point = 0;
    return;
  }
  View.SetTrigger("isPass");
  // The choice serves a single step. Anything but "Down", no choice included, takes Next[0].
  const size_t way = board.Chose == "Down" ? 1 : 0;
  board.Chose.clear();
  if (way < Next.size()) board.NowPos = Next[way];
  else if (!Next.empty()) board.NowPos = Next[0];  // a fork without its other way goes on
  if (Here) Here->shown = false;
  if (End) {
    board.Point = 0;
    StopHere();  // the walker cannot pass the end cell
  }
  board.CheckEnemy("前进");
}

void JumpBtn::StopHere() {
  dw::JumpCon& board = JumpCon;
  Control& con = board.Con;
  if (Here) Here->shown = true;
  View.SetTrigger("isStop");
  MustStop = false;
  if (Chose) board.ChosePanel->shown = true;

  if (JumpDate.Type == "Dia") con.SwitchToDia(JumpDate.Tar);
  else if (JumpDate.Type == "Fight") con.EnterFight(JumpDate.Name);
  else if (JumpDate.Type == "Thing") con.Chose->LoadChose(JumpDate.Thing);

  JumpConDate* record = board.Board();
  if (End && record && !record->BossDia.empty() && record->MaxTime - record->NowTime == 1) con.SwitchToDia(record->BossDia);
  // The flags go in before the lap ends, so that the new layout's follow things can already match
  // them.
  if (!ThingAdd.empty()) con.links.res.SaveDate.Things += ThingAdd;
  if (End && record) {
    // The lap is over: the board is laid out anew, and after its last lap the next one takes over.
    // The record stays where it is in the run's list, so it can be read after the reload.
    ++record->NowTime;
    con.EnterJump(record->Name);
    // With MaxTime 3, the third finished lap raises NowTime from 2 to 3 and the next board is
    // entered.
    if (record->NowTime >= record->MaxTime) con.EnterJump(record->NextJump);
    board.DesFresh();
  }
  // A stop on any cell but a start arms the hold on the fixed layout's first cell, which JumpNow
  // uses up when the walker would leave it.
  if (!StartBtn)
    if (JumpBtn* fixed = board.FixedStart()) fixed->MustStop = true;
  if (isBuild) Arrive();
}

void JumpBtn::Arrive() {
  Control& con = JumpCon.Con;
  const JumpBuildDate& build = JumpDate.Build;
  if (!build.isDia.empty()) con.SwitchToDia(build.isDia);
  if (!build.isFight.empty()) con.EnterFight(build.isFight);
  // A rest room and a shop open their panels as the map's nodes do.
  if (build.isRest) con.EnterRest();
  if (build.isShop) con.EnterShop();
  JumpCon.CheckEnemy("抵达节点");
}

}  // namespace dw
