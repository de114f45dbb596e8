/*
 * Sets up the game screen's controller by running each concern's binding step, then turns member
 * functions into named operations. The three Add helpers wrap a member pointer in a lambda that
 * holds this controller, so it must outlive the registered operations. Bind's order matters:
 * BindDialogue, for one, already uses EndPanel.
 */
#include "game/run/control.hpp"

#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"

namespace dw {

// The links are mostly references, so what they name must outlive the controller.
Control::Control(ControlLinks links_) : links(links_) {}

void Control::Bind(Node& canvas, Operations& operations) {
  BindHub(canvas, operations);
  BindValues(operations);
  BindDialogue(canvas, operations);
  BindRewards(canvas, operations);
  BindEntries(canvas, operations);
  BindSettlement(canvas, operations);
  BindSeed(canvas);
  BindSpeed(canvas, operations);
  Map = &links.screen.Need(canvas, "MapPanel");
}

void Control::AddOperations(Operations& operations, std::initializer_list<std::pair<const char*, Plain>> members) {
  for (auto [name, run] : members) operations.Add(std::string("Control.") + name, [this, run = run] { (this->*run)(); });
}

void Control::AddTextOperations(Operations& operations, std::initializer_list<std::pair<const char*, WithText>> members) {
  for (auto [name, run] : members)
    operations.Add(std::string("Control.") + name, [this, run = run](const OperationArgs& args) { (this->*run)(args[0]); }, 1);
}

void Control::AddNumberOperations(Operations& operations, std::initializer_list<std::pair<const char*, WithNumber>> members) {
  for (auto [name, run] : members) {
    operations.Add(std::string("Control.") + name, [this, run = run](const OperationArgs& args) {
      int number = 0;
      // A failed parse skips the call, so 0 reaches the member only when it was really given.
      if (utf8::ParseInt(args[0], number)) (this->*run)(number);
    }, 1);
  }
}

}  // namespace dw
