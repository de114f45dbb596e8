#pragma once
// The preparation screen "SpeGift": the run's four gifts, the lasting start values, the prop levels and the nightmare mode bought with fate points, and the way on to the mode menu.
namespace dw {

class DateScreen;
class Operations;

class GiftCon {
 public:
  explicit GiftCon(DateScreen& screen);
  void Register(Operations& operations);
};

}  // namespace dw
