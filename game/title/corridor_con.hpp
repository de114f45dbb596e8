#pragma once
// The corridor: the galleries of the endings reached, the news pages bought with fate points, the card and relic galleries, and the nightmare difficulty of the mode menu.
namespace dw {

class DateScreen;
class Operations;

class CorridorCon {
 public:
  explicit CorridorCon(DateScreen& screen);
  void Register(Operations& operations);
};

}  // namespace dw
