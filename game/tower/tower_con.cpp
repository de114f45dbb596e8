#include "game/tower/tower_con.hpp"

#include <algorithm>

#include "engine/layouts.hpp"
#include "engine/screen.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"
#include "game/tower/point_tip.hpp"
#include "game/tower/tower_point.hpp"

namespace dw {

namespace {

constexpr const char* kPointTemplate = "TowerPoint";

// The panels that cover the map when shown; the dialogue and the hub cover it too but leave the
// lines to the others.
constexpr const char* kCoveringPanels[] = {"JumpPanel", "FightPanel", "RestPanel",   "PropCon", "ShopPanel",
                                           "ChosePanel", "ScenePanel", "Reward",     "Relic",   "CardUpPanel",
                                           "SmallGame",  "EndPanel",   "DeadPanel"};
constexpr const char* kAlsoCovering[] = {"DiaPanel", "SickHouse"};
// The main panels with a music of their own: while one is shown the map's music does not start.
constexpr const char* kOtherMain[] = {"FightPanel", "DiaPanel", "SickHouse"};

// A cool-down that is over shows a tick: the prop can be used.
std::string CoolDownText(int cd) { return cd == 0 ? "√" : std::to_string(cd); }

}  // namespace

void TowerCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "TowerPanel");
  TranList = &screen.Need(*Panel, "Map/TranList");
  Here = &screen.Need(*Panel, "Map/Here");
  Node& message = screen.Need(*Panel, "Message");
  ThisBlood = &screen.Need(message, "ThisBlood");
  ThisGold = &screen.Need(message, "ThisGold");
  TowerDes = &screen.Need(message, "TowerDes");
  DayFloors = {&screen.Need(message, "DayFloor")};
  for (const auto& hub : screen.Need(canvas, "SickHouse").Children()) DayFloors.push_back(&screen.Need(*hub, "DayFloor"));
  Back = &screen.Need(*Panel, "Back");
  LeftCD = &screen.Need(message, "Prop/LeftCD");
  RightCD = &screen.Need(message, "Prop/RightCD");
  EndGame = &screen.Need(message, "EndGame");
  Tip = &screen.Need(*Panel, "Tip");
  TipText = &screen.Need(*Tip, "Text");
  PointPre = Con.links.layouts.Need(screen, kPointTemplate);
  if (PointPre && (PointPre->ChildCount() == 0 || !PointPre->Find("Line"))) screen.AddProblem("template \"TowerPoint\" needs a picture first and a \"Line\"");
  BindScroll(screen, *Panel, operations);
  BindCovering(screen, canvas);
  RandEnemy = Con.links.services.content.Battle.RandEnemy;

  for (auto [name, field] : {std::pair{"TowerCon.TranList", TranList}, {"TowerCon.ThisBlood", ThisBlood},
                             {"TowerCon.ThisGold", ThisGold}, {"TowerCon.TowerDes", TowerDes}})
    screen.Expose(name, *field);
  // The depth notice closes with its button and opens again from its mark in the status line.
  operations.Add("TowerCon.CloseTip", [this] { Tip->shown = false; });
  operations.Add("TowerCon.ShowTip", [this] { Tip->shown = true; });
}

void TowerCon::BindCovering(Screen& screen, Node& canvas) {
  for (const char* name : kCoveringPanels) {
    Node& panel = screen.Need(canvas, name);
    Covering.push_back(&panel);
    LineSees.push_back(std::make_unique<LineSeeCon>(*this, panel));
  }
  for (const char* name : kAlsoCovering) LineSees.push_back(std::make_unique<LineSeeCon>(*this, screen.Need(canvas, name)));
  auto& otherMain = Con.links.music.OtherMain;
  otherMain.clear();
  for (const char* name : kOtherMain) otherMain.push_back(&screen.Need(canvas, name));
  // Panels are shown and hidden by whatever opens them; the watch notices it at the next frame.
  screen.clock.EachFrame([this](float) {
    for (const auto& see : LineSees) see->Check();
  });
}

bool TowerCon::AnyCovering() const {
  return std::any_of(Covering.begin(), Covering.end(), [](const Node* panel) { return panel->shown; });
}

Node* TowerCon::MakePoint(std::shared_ptr<TowerPointDate> record) {
  Node* point = Con.links.layouts.Instantiate(kPointTemplate, *TranList);
  if (!point) return nullptr;
  point->rect.x = record->Pos.x;
  point->rect.y = record->Pos.y;
  auto object = std::make_unique<TowerPoint>(Con, std::move(record));
  point->onClick = [clicked = object.get()] { clicked->Click(); };
  point->tip = [record = object->PointDate] { return PointTip(*record); };
  point->component = std::move(object);
  return point;
}

Node* TowerCon::PointAt(int height, int count) const {
  if (height < 0 || count < 0 || static_cast<size_t>(height) >= List.size()) return nullptr;
  const auto& row = List[static_cast<size_t>(height)].Point;
  return static_cast<size_t>(count) < row.size() ? row[static_cast<size_t>(count)] : nullptr;
}

void TowerCon::OpenPoint(int height, int count) {
  Node* point = PointAt(height, count);
  if (!point) return;
  point->interactable = true;
  if (TowerPointDate* record = PointDateOf(*point)) record->canChose = true;
  point->SetState("canChose", true);
}

void TowerCon::StartPointAble() {
  for (size_t k = 0; k < List.size(); ++k)
    for (Node* point : List[k].Point) {
      point->interactable = k == 0;
      if (k == 0) point->SetState("canChose", true);
    }
}

void TowerCon::AllPointClose() {
  for (const auto& row : List)
    for (Node* point : row.Point) {
      point->interactable = false;
      if (TowerPointDate* record = PointDateOf(*point)) record->canChose = false;
      point->SetState("canChose", false);
    }
}

void TowerCon::DateFresh() {
  const dw::SaveDate& run = Con.links.res.SaveDate;
  const PlayerDate& player = run.playerDate;
  ThisBlood->text = std::to_string(player.Blood) + "/" + std::to_string(player.MaxBlood);
  ThisGold->text = std::to_string(player.Gold);
  LeftCD->text = CoolDownText(run.LeftPropCD);
  RightCD->text = CoolDownText(run.RightPropCD);
  DayFloorFresh();
  TowerDesLoad();
}

void TowerCon::ClearList() {
  TranList->RemoveChildren();
  // The rows stay until the next map, but not their objects: those are gone.
  for (auto& row : List) row.Point.clear();
  Here->shown = false;
  Panel->shown = false;
}

}  // namespace dw
