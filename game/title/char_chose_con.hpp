#pragma once
// The character selection: the left and the right character of the run, the lock panel of the three that must be unlocked first.
namespace dw {

class DateScreen;
class Node;
class Operations;

class CharChoseCon {
 public:
  explicit CharChoseCon(DateScreen& screen);
  void Register(Operations& operations);

  Node* LeftDes = nullptr;  // the chosen characters' descriptions
  Node* RightDes = nullptr;
};

}  // namespace dw
