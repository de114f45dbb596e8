#pragma once
// One screen: its node tree, its clock and its operation table. Switching screens discards the
// whole object and builds the target afresh.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"

namespace dw {

class Screen {
 public:
  explicit Screen(std::unique_ptr<Node> root);
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Node& Root() { return *root_; }
  Clock clock;
  Operations operations;

  // The node a controller needs at `path` under `from`. A missing one is recorded as a layout
  // problem ("StoryChose/Panel/CostTip") and a stand-in node is returned, so building goes on and
  // every missing element is reported at once.
  Node& Need(Node& from, const std::string& path);
  const std::vector<std::string>& Problems() const { return problems_; }
  void AddProblem(std::string problem) { problems_.push_back(std::move(problem)); }

  // A controller's element field, reachable as "@Component.Field" in driver paths.
  void Expose(const std::string& field, Node& node) { fields_[field] = &node; }

  // A driver path: "Canvas/A/B" from the root, "@Control.SickHouse/A" from an exposed field,
  // "#N" for the N-th child, "**" for any depth. nullptr with `error` when nothing matches.
  Node* Resolve(const std::string& path, std::string& error);
  // The path from the root that Resolve finds `node` by: each step its name, or "#N" where the
  // name would find an earlier sibling or could not be read back as a step of a driver command.
  std::string PathOf(const Node& node) const;

  // Pointer input on a node, as a player's touch would do it. Each refuses a node that is not
  // shown (with its ancestors) and, for clicks, one that is not interactable (unless it
  // `explainsRefusal`).
  bool Click(Node& node, std::string& error);
  bool Press(Node& node, std::string& error);
  bool Release(Node& node, std::string& error);
  bool Drag(Node& node, Vec2 to, std::string& error);

 private:
  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> standIns_;
  std::vector<std::string> problems_;
  std::map<std::string, Node*> fields_;
};

}  // namespace dw
