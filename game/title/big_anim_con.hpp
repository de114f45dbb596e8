#pragma once
// The title screen's animation: when shown it reads the cross-run file, disables the continue
// control when there is no run to continue, and from 2 s on plays one of the title animation
// triggers "0" to "4" every few seconds, never the same one twice in a row.
#include <string>

namespace dw {

class Clock;
class Node;
class Random;
class SaveAndLoad;

class BigAnimCon {
 public:
  BigAnimCon(Node& anim, Node& loadGame, Clock& clock, Random& random, SaveAndLoad& persist);
  void Show();

 private:
  void Play();
  Node& anim_;
  Node& loadGame_;
  Clock& clock_;
  Random& random_;
  SaveAndLoad& persist_;
  std::string last_;
};

}  // namespace dw
