#pragma once
// A map point's object: the record it shows (the very record the run save holds) and its click.
#include <memory>

#include "engine/node.hpp"
#include "game/content/tower_records.hpp"

namespace dw {

class Control;

class TowerPoint : public Component {
 public:
  TowerPoint(Control& con, std::shared_ptr<TowerPointDate> pointDate) : Con(con), PointDate(std::move(pointDate)) {}

  // Starts the point's content, saves the run while the choice it came from is still open, and
  // opens the points it leads to.
  void Click() const;

  Control& Con;
  std::shared_ptr<TowerPointDate> PointDate;
};

// The point object's record, or nullptr for a node that is no map point.
TowerPointDate* PointDateOf(const Node& point);

}  // namespace dw
