#pragma once
// The tower map controller: builds a map of rows of clickable points from a tower record, links each
// point to points of the row above, gives each its kind, saves the map into the run record and
// rebuilds it from there, and shows the status line (life, gold, prop cool-downs, description).
//
// Coordinates: a point's `Pos` is its position in the point container's own layout units (relative
// to the container's centre, y up), the same units as the row layout (rows 200 apart, x within
// about ±700). The nearest-point search with its 1000 start distance measures in these units, so
// the limit is five rows' height and a saved map comes back where it was whatever the scrolling.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/shared_list.hpp"
#include "game/content/tower_records.hpp"
#include "game/run/panel_con.hpp"
#include "game/tower/line_see_con.hpp"

namespace dw {

// Past this day the endless nightmare calls: its map shows the depth notice.
inline constexpr int kNightmareDepthDay = 20;

// One row of the map: its number in decimal and its point objects in order of creation.
struct TowerPointList {
  std::string Name;
  std::vector<Node*> Point;
};

class TowerCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Map creation, in this order: clearing, rows and points, the scroll range, LineCon, LineCreat,
  // GiveState, StartPointAble, SaveMap, TowerDesLoad.
  void CreatMap();
  void LineCon();
  void LineCreat();
  void GiveState();
  void StartPointAble();
  void TowerDesLoad();
  // Hides every link line (while the slider is held, while a panel covers the map).
  void LineDes();
  // Whether a panel that covers the map is shown.
  bool AnyCovering() const;

  // Traversal and saving.
  void SaveMap();
  void LoadMap();
  void AllPointClose();
  void DateFresh();
  // Removes every point object (entering the hub); rows and records stay until the next map.
  void ClearList();
  // Opens point `count` of row `height`: clickable, marked in its record and shown as open.
  void OpenPoint(int height, int count);
  // The notice of the nightmare's depth for the run's day ("Message"/"EndGame" and "Tip" with its
  // "Text"): shown on entering the deep map and on rebuilding it.
  void ShowDepthNotice();

  // The path walked: records the step onto the point of that record and shows it.
  void Walk(const TowerPointDate& record);
  // Gives the walked points and the lines between them their own look and puts the "你在这里"
  // mark on the last of them; part of drawing the lines.
  void DrawPath();
  // The counters of the day, the tower and the floor the player stands on, on the map and in the
  // hubs.
  void DayFloorFresh();
  // Scrolls the view, smoothly over the next frames, to the points that can be chosen now.
  void FollowOpen();

  // Scrolling: the container follows the slider's value (higher values show higher rows).
  void HeightChange();
  void OnPointerDown();
  void OnPointerUp();
  void DownMaxAdd();
  void UpMaxAdd();

  TowerDate Date;                      // the current tower
  std::vector<TowerPointList> List;    // the rows, bottom row first
  SharedList<TowerPointDate> SaveDate;  // every point's record; the run record's MyList after saving
  std::string Pic = "UIPics";          // the picture list the point pictures come from
  std::vector<std::string> RandEnemy;  // training fights, drawn without replacement
  Node* Slider = nullptr;
  const Node* PointPre = nullptr;  // the point template "TowerPoint"
  Node* TranList = nullptr;        // holds the point objects in creation order
  Node* ThisBlood = nullptr;
  Node* ThisGold = nullptr;
  Node* TowerDes = nullptr;
  Node* Back = nullptr;  // the picture of the place behind the map
  std::vector<std::unique_ptr<LineSeeCon>> LineSees;  // on every panel that can cover the map

 private:
  void BindScroll(Screen& screen, Node& panel, Operations& operations);
  void BindCovering(Screen& screen, Node& canvas);
  // A new point object in the container at the record's position, holding the record; nullptr
  // when the template is missing.
  Node* MakePoint(std::shared_ptr<TowerPointDate> record);
  // The point object of row `height` at `count`, or nullptr.
  Node* PointAt(int height, int count) const;
  // The picture (and caption) of the point's kind; a fight keeps the template's.
  void GivePicture(Node& point) const;
  void SetSliderValue(float value);
  // The scroll range of a new or rebuilt map, at its bottom: from the bottom row to the top row
  // just inside the view's top edge.
  void ResetScroll();
  // One frame of the smooth scroll towards ScrollGoal.
  void StepScroll(float seconds);
  // The point a walked step refers to, or nullptr.
  Node* PointAt(const Vec2& step) const;
  // The "你在这里" mark over the last point walked, wherever the view is scrolled.
  void PlaceHere();

  Node* Panel = nullptr;  // "TowerPanel"
  Node* LeftCD = nullptr;
  Node* RightCD = nullptr;
  Node* EndGame = nullptr;
  Node* Tip = nullptr;
  Node* TipText = nullptr;
  std::vector<const Node*> Covering;
  Node* Handle = nullptr;  // the slider's knob
  float DragStartY = 0;    // where a drag of the map began, and the value then
  float DragStartValue = 0;
  bool Dragging = false;
  std::optional<float> ScrollGoal;  // where the smooth scroll is heading; none when it is still
  Node* Here = nullptr;             // the "你在这里" mark, over the map's points
  std::vector<Node*> DayFloors;  // the counters of day, tower and floor: the map's and each hub's
};

}  // namespace dw
