#pragma once
// The title's way into a new run. A run still on file is not replaced without asking: the panel
// "NewRunAsk" says what settling it pays, and either settles it and goes on to the character
// selection, or keeps it.
#include <string>

namespace dw {

class DateScreen;
class Node;
class Operations;
class SaveAndLoad;

class NewRunCon {
 public:
  explicit NewRunCon(DateScreen& screen);
  NewRunCon(const NewRunCon&) = delete;
  NewRunCon& operator=(const NewRunCon&) = delete;
  void Register(Operations& operations);

  // The title's "开始新的梦境": the character selection, or the question while a run is on file.
  void Begin();
  // Settles the run on file (as its death screen would pay) and opens the character selection; a
  // settlement that could not be written keeps the question open under its notice.
  void SettleAndBegin();
  void Cancel();

 private:
  SaveAndLoad& persist_;
  Node& ask_;
  Node& text_;
  Node& charChose_;
};

// The question's text for a run with that many battles won and relics, worth `points`.
std::string NewRunQuestion(int fights, int relics, int points);

}  // namespace dw
