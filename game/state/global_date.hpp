#pragma once
// The record that survives runs, written to "GlobalDate.json" in this field order.
#include <string>
#include <vector>

#include "engine/record.hpp"
#include "game/content/combat_records.hpp"
#include "game/state/run_history.hpp"

namespace dw {

struct GlobalDate {
  int FatePoint = 0;
  int StartStr = 0;
  int StartAgi = 0;
  int StartInt = 0;
  int StartBlood = 0;
  int StartRob = 0;
  std::string isPlayWhat = "病栋";  // read through Mode()
  int TimelyGodBlood = 2000;
  int GodBlood = 2000;
  std::string WhoKill;
  bool isDeadRe = false;
  std::vector<dw::PropDate> AllPropDate;
  std::string LevOne = "太阳";
  std::string LevTwo = "朽坏";
  std::string isLockChar;
  int NewsUnLock = 0;
  std::string EndUnLock;
  std::string canPlay;
  std::string isSpecial;
  // The last settled run, written in the same write that credits its points: a run file of its
  // RunId is finished (never continued), and the history is written from this record once.
  dw::RunRecord LastSettled;
  bool BattleTaught = false;  // the battle's tutorial has been shown on this profile
  std::vector<std::string> MetCards;  // every card that has been in one of the player's decks (met_cards.hpp)
  int Version = 0;  // the save form the file was written in; always the last member

  // The current mode; an empty value stands for the story mode.
  std::string Mode() const { return isPlayWhat.empty() ? "病栋" : isPlayWhat; }

  bool operator==(const GlobalDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("FatePoint", s.FatePoint, kCount); v("StartStr", s.StartStr, kCount); v("StartAgi", s.StartAgi, kCount);
    v("StartInt", s.StartInt, kCount); v("StartBlood", s.StartBlood, kCount); v("StartRob", s.StartRob, kCount); v("isPlayWhat", s.isPlayWhat);
    v("TimelyGodBlood", s.TimelyGodBlood); v("GodBlood", s.GodBlood); v("WhoKill", s.WhoKill);
    v("isDeadRe", s.isDeadRe); v("AllPropDate", s.AllPropDate); v("LevOne", s.LevOne); v("LevTwo", s.LevTwo);
    v("isLockChar", s.isLockChar); v("NewsUnLock", s.NewsUnLock, kCount); v("EndUnLock", s.EndUnLock);
    v("canPlay", s.canPlay); v("isSpecial", s.isSpecial); v("LastSettled", s.LastSettled);
    v("BattleTaught", s.BattleTaught); v("MetCards", s.MetCards); v("Version", s.Version, kCount);
  }
};

}  // namespace dw
