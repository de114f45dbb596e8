#pragma once
// The dice board: a track of linked cells walked by dice. A load lays out one of the alternative
// layouts beside the fixed one and gives its cells their contents; the normal die walks 1 to 3 cells,
// the special die the face the player set; the walk takes 0.4 s a step and stops 0.6 s after the last.
// The end cell completes a lap, and after the board's laps the next board is entered. A roaming enemy
// can be fought from the board and costs life or gold on each step or each arrival at a building.
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "game/content/dice_records.hpp"
#include "game/jump/jump_lists.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class JumpBtn;

class JumpCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  void LoadJump(const std::string& JumpName);
  void DiceNow();
  void SpeDiceNow();
  void SpecDiceAdd();
  void ChoseWhere(const std::string& Where);
  void EnterFight();
  void CheckEnemy(const std::string& WhichCon);
  void DesFresh();
  // The player leaves the board (not during a walk); the panel under it (the hub) comes back.
  void Leave();

  // The run's record of the board on show, or nullptr when none is.
  JumpConDate* Board();
  // The first cell of the fixed layout "One".
  JumpBtn* FixedStart() const;
  // The cells of a layout (its children from position 1; child 0 holds the lines between them).
  std::vector<JumpBtn*> Cells(const Node& list) const;
  bool Walking() const { return walking_; }

  std::string Name;
  JumpBtn* NowPos = nullptr;
  std::string Chose;  // "", "Up" or "Down"
  int Point = 0;      // steps left
  int TarDiceCount = 1;
  std::vector<dw::JumpDate> Points;  // the pool, kept across loads while the screen lives
  Node* Lists = nullptr;
  Node* TarList = nullptr;
  Node* SpecDice = nullptr;
  Node* Dice = nullptr;
  bool FirstDice = false;
  Node* ThisName = nullptr;
  Node* ThisDes = nullptr;
  Node* ThisBlood = nullptr;
  Node* ThisGold = nullptr;
  Node* DiceCount = nullptr;
  Node* LeftSpeDice = nullptr;
  Node* SpeDiceCount = nullptr;
  Node* ThisEnemyPic = nullptr;  // the board's background picture
  std::vector<Color> Pics;       // cell colours by kind
  bool isFolHave = false;
  Node* ChosePanel = nullptr;  // the fork panel "Chose"
  Node* Panel = nullptr;

 private:
  void BindLists(Screen& screen, Node& panel);
  // Builds the cell nodes of every layout under `Lists`, with the lines between linked cells.
  void MakeLists(const JumpListsDate& lists);
  // Points the fixed layout's links that lead out of it at the cells of the layout on show.
  void LinkFixed();
  void ShowEnemy(const JumpConDate& board);
  // The first roll since the load saves the run.
  void FirstRoll();
  void StartWalk();
  void Close();
  JumpConDate* FindBoard(const std::string& name);
  Routine Walk();

  Node* Face = nullptr;
  Node* Lap = nullptr;
  Node* Socialize = nullptr;
  Node* LeaveBtn = nullptr;
  Node* EnemyPic = nullptr;
  Node* EnemyName = nullptr;
  Node* EnemyEffect = nullptr;
  Node* FightBtn = nullptr;
  // The fixed layout's links that leave it, by cell, named as in the layouts file.
  std::vector<std::pair<JumpBtn*, std::vector<std::string>>> fixedLinks_;
  bool walking_ = false;
};

}  // namespace dw
