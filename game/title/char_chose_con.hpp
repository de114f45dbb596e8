#pragma once
// The character selection: the left and the right character of the run, the lock panel of the three that must be unlocked first.
#include <string>

#include "game/title/characters.hpp"

namespace dw {

class AdvertService;
class AllRes;
class DateScreen;
class Node;
class Operations;
class RewardTrue;
struct CardList;

inline constexpr int kCharUnlockPrice = 100;  // fate points

class CharChoseCon {
 public:
  // Shows the pair the prepared run record holds; its decks are left as they are.
  explicit CharChoseCon(DateScreen& screen);
  CharChoseCon(const CharChoseCon&) = delete;
  CharChoseCon& operator=(const CharChoseCon&) = delete;
  void Register(Operations& operations);

  AllRes& Con;
  AdvertService& AD;
  Node* LeftChars = nullptr;  // one button per character, named by it; a button's third child is its lock mark
  Node* RightChars = nullptr;
  Node* LeftPic = nullptr;
  Node* RightPic = nullptr;
  Node* LeftName = nullptr;  // also the record of the current choice of each side
  Node* RightName = nullptr;
  Node* LeftDes = nullptr;  // the chosen characters' descriptions
  Node* RightDes = nullptr;
  Node* LockPanel = nullptr;
  Node* LockName = nullptr;
  Node* LockDes = nullptr;

  // The run record's decks: entry 0 the left, entry 1 the right (made when the record lacks them).
  CardList& LeftCards();
  CardList& RightCards();

  void ChoseLeftChar(const std::string& Name);
  void ChoseRightChar(const std::string& Name);
  // Enables every button but those of the two current choices; `Name` is not used.
  void Fresh(const std::string& Name);
  // Shows the lock mark of each lockable character not unlocked yet.
  void CharFresh();
  void UnlockCharPoint();
  void UnlockCharAD();
  // The advert's reward: unlocks the character of the lock panel without cost.
  void UnLockChar();

 private:
  void ChoseChar(Side side, const std::string& name);
  // The side's picture, name and description.
  void ShowChar(Side side, const Character& character);
  void ShowLockPanel(Side side, const Character& character);
  bool Unlocked(const std::string& name) const;
  CardList& Cards(Side side);

  RewardTrue& reward_;
  Node* costText_ = nullptr;  // "CostTip"/"Text" of the lock panel
  Node* unlockPoint_ = nullptr;  // its unlock for fate points
};

}  // namespace dw
