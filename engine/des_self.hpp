#pragma once
// A component that removes its own display object `Time` seconds after it is made (hit effects,
// floating texts). Removing the object sooner cancels it.
#include "engine/clock.hpp"
#include "engine/node.hpp"

namespace dw {

class DesSelf : public Component {
 public:
  // Attaches itself to `self` (which must have a parent) and starts counting on `clock`.
  static void Attach(Node& self, Clock& clock, float Time);
  ~DesSelf() override { clock_.Cancel(timer_); }

  float Time;

 private:
  DesSelf(Clock& clock, float time) : Time(time), clock_(clock) {}
  Clock& clock_;
  Clock::Handle timer_ = 0;
};

inline void DesSelf::Attach(Node& self, Clock& clock, float Time) {
  auto component = std::unique_ptr<DesSelf>(new DesSelf(clock, Time));
  component->timer_ = clock.After(Time, [&self] {
    if (Node* parent = self.Parent()) parent->Remove(&self);
  });
  self.component = std::move(component);
}

}  // namespace dw
