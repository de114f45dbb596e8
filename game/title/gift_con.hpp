#pragma once
// The preparation screen "SpeGift": the run's four gifts, the lasting start values, the prop levels and the nightmare mode bought with fate points, and the way on to the mode menu.
#include <cstddef>
#include <optional>
#include <string>

namespace dw {

class AllRes;
class CharChoseCon;
class DateScreen;
class Node;
class Operations;
struct PropDate;

class GiftCon {
 public:
  GiftCon(DateScreen& screen, const CharChoseCon& charCon);
  void Register(Operations& operations);

  AllRes& allRes;
  const CharChoseCon& CharCon;
  std::optional<size_t> Chosed;  // the selected prop: its place in the cross-run record's props
  // The price of a redeal. The first one costs little, so a player can try a different hand
  // before putting points into anything else; each paid redeal costs 5 more, until the screen is
  // built anew.
  int FreshCost = 5;
  Node* List = nullptr;   // the dealt gift cards
  Node* State = nullptr;  // the start values: "Str", "Agi", "Int", "Blood", "Rob"
  Node* PropPanel = nullptr;
  Node* PropDes = nullptr;        // the selected prop's description
  Node* ChosePropCost = nullptr;  // its level-up price

  // Opens the screen once both characters are chosen (their descriptions are shown).
  void Load();
  // Deals four different gifts into the run.
  void FreshGift();
  // A redeal for fate points.
  void CostFresh();
  // Start values, their prices, the fate points and the nightmare mode's purchase.
  void FreshState();
  void StrAdd();
  void AgiAdd();
  void IntAdd();
  void BloodAdd();
  void RobAdd();
  // The prop panel with one entry per prop, nothing selected.
  void OpenProp();
  void TakeChose(size_t Which);
  void PropDesFresh();
  // One level more for the selected prop, up to 10.
  void PropLevUp();
  void PropListFresh();
  void BuyDream();
  void EnterStoryChose();

 private:
  // Pays the price of the start value shown as `entry` under `State` and raises it.
  void BuyStartValue(const char* entry);
  PropDate* ChosedProp() const;
  // The level-up button: usable with a selected prop below the top level that the points pay.
  void FreshLevUp();
  // Why the selected prop cannot go up a level now; "" when it can.
  std::string WhyNotLevUp() const;
  bool DreamOpen() const;
  // Why the nightmare cannot be bought now (already open, too few points); "" when it can.
  std::string WhyNotDream() const;
  DateScreen& screen_;
  Node* panel_ = nullptr;
  Node* fresh_ = nullptr;  // the redeal button
  Node* freshCostText_ = nullptr;
  Node* fatePointText_ = nullptr;
  Node* propList_ = nullptr;
  Node* levUp_ = nullptr;
  Node* levUpText_ = nullptr;
  Node* levUpMax_ = nullptr;
  Node* buyDream_ = nullptr;
  Node* buyDreamCost_ = nullptr;
  Node* noProps_ = nullptr;
  Node* storyChose_ = nullptr;
};

}  // namespace dw
