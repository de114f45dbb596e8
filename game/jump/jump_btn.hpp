#pragma once
// One cell of the dice board: its content for this load, its flags and links as the layout gives
// them, and the step and the stop of the walker on it.
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "game/content/dice_records.hpp"

namespace dw {

class JumpCon;

class JumpBtn : public Component {
 public:
  JumpBtn(dw::JumpCon& jumpCon, Node& view);

  dw::JumpDate JumpDate;  // replaced at every load
  dw::JumpCon& JumpCon;
  bool StartBtn = false;
  bool MustStop = false;  // the walker stops here when it would leave
  bool Chose = false;     // a fork: Next[1] is the other way
  bool End = false;
  bool isBuild = false;
  bool PreStop = false;
  std::string ThingAdd;  // appended to the run's story flags on a stop here
  Node* Name = nullptr;  // the first child of the cell's "Name"
  Node* Pic = nullptr;
  Node* Here = nullptr;  // the walker's marker
  Node* Tag = nullptr;   // the small sign of a start, fork or end cell
  std::vector<JumpBtn*> Next;
  Node& View;

  void SelfClear();
  void LoadStart();
  void LoadEnd();
  void LoadBuild(const std::string& Which);
  void LoadFight(const std::string& Which);
  void LoadPoint(const std::string& Which);
  void LoadFollow();
  void Fresh();

  // One step of the walker from this cell.
  void JumpNow();
  // The walker stops on this cell and its content starts.
  void StopHere();

 private:
  // Cell pictures: 0 plain, 1 start or pool entry, 2 building, 3 dialogue, 4 fight.
  void SetPic(int kind);
  void Arrive();  // a building's own content on a stop
};

// The middle enemy of a group "left/boss/right"; a name without "/" is its own middle.
std::string MiddleName(const std::string& group);

// The cell object of a node, or nullptr for a node that is no cell.
JumpBtn* JumpBtnOf(const Node& node);

}  // namespace dw
