#pragma once
// The scene graph is the view model: game logic changes nodes, the renderer only reads them, and
// tests and the driver inspect the same tree.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween.hpp"
#include "engine/vec2.hpp"

namespace dw {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color&) const = default;
};

// Layout units: a 1920x1080 canvas, origin at its centre, y up. A node's x, y is its centre
// relative to its parent's centre.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Something attached to a node that lives and dies with it (a hand card, a tower point).
class Component {
 public:
  virtual ~Component() = default;
};

// What a node shows and does, as a layout gives it: a template's copy takes all of it.
struct NodeLooks {
  std::string name;
  // What the renderer draws: "panel", "text", "image", "button", "slider", "bar", "polyline", "scroll",
  // "row", "column", "grid" (containers lay their children out).
  std::string type = "panel";
  Rect rect;
  bool shown = true;
  bool interactable = true;
  // Looks disabled but a click still reaches it, so that its action can tell the player why it
  // cannot be done now (a price they cannot pay) instead of nothing happening.
  bool explainsRefusal = false;
  bool hiddenAtRest = false;  // drawn only while an animation plays
  // Only drawn: a press on it, or on anything below it, goes to what lies beneath (a notice, a card
  // shown once more for a moment), so that it never holds up the player.
  bool seeThrough = false;

  Color color{0, 0, 0, 0};  // background fill; transparent draws nothing
  std::string style;        // "rounded", "framed", ...
  float spacing = 0;        // gap between children of a row, column or grid

  std::string text;
  float fontSize = 32;
  Color textColor{255, 255, 255, 255};
  std::string align = "center";  // "left", "center", "right"

  std::string pictureList;  // the registry's picture list the picture comes from
  std::string picture;
  Color tint{255, 255, 255, 255};

  float value = 0, minValue = 0, maxValue = 1;  // sliders
  std::vector<Vec2> points;                     // polylines

  // On click: an operation of the screen's table with its arguments ("Control.EnterTrain 三连战").
  std::string binding;
  // Boolean display states of the animator ("canChose", "isShow"); set them with SetState.
  std::map<std::string, bool> states;
  // The animation each trigger or state change plays on this node ("Show" or "isShow=true" to a
  // kind of engine/tween.hpp); the layout's shared defaults cover the rest.
  AnimTable anims;
};

class Node : public NodeLooks {
 public:
  explicit Node(std::string nodeName = {}) { name = std::move(nodeName); }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Objects made at run time (a tower point, an offered card) may handle a click themselves.
  std::function<void()> onClick;
  // Pointer handlers set by controllers (cards, figures, offers); `drag` gets the layout position.
  std::function<void()> onPress, onRelease;
  std::function<void(Vec2)> onDrag;
  // What a pointer resting on the node explains (the glossary lines of its keywords), set by the
  // view that fills it and asked while the tooltip shows, so it follows the live values; unset or
  // "" explains nothing.
  std::function<std::string()> tip;

  // Animator triggers fired since they were last read (tests and the driver read them; the
  // animation reads its own cue of each).
  void SetTrigger(const std::string& trigger) {
    if (triggers_.size() >= kKeptTriggers) triggers_.erase(triggers_.begin());  // nobody reads them in play
    triggers_.push_back(trigger);
    Cue(trigger);
  }
  std::vector<std::string> TakeTriggers() { return std::exchange(triggers_, {}); }
  const std::vector<std::string>& Triggers() const { return triggers_; }
  void SetState(const std::string& state, bool on) {
    states[state] = on;
    Cue(state + (on ? "=true" : "=false"));
  }
  // Asks for the animation of `cue` without firing a trigger ("Create" when made from a template).
  void Cue(const std::string& cue) {
    cues_.push_back(cue);
    MarkAnimating();
  }
  std::vector<std::string> TakeCues() { return std::exchange(cues_, {}); }
  Tween tween;  // the animation playing now
  // This node or one below it has cues or a running animation, so a frame must visit it. Marking
  // stops at the first marked ancestor: a marked node's ancestors are always marked.
  bool AnimatingBelow() const { return animatingBelow_; }
  void MarkAnimating() {
    for (Node* node = this; node && !node->animatingBelow_; node = node->parent_) node->animatingBelow_ = true;
  }
  void SetAnimatingBelow(bool animating) { animatingBelow_ = animating; }

  std::unique_ptr<Component> component;
  template <class T> T* Get() const { return dynamic_cast<T*>(component.get()); }

  // Tree.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  size_t SiblingIndex() const;
  Node& Add(std::unique_ptr<Node> child);
  Node& Add(std::string childName) { return Add(std::make_unique<Node>(std::move(childName))); }
  // Removes and destroys a child (and its subtree).
  void Remove(Node* child);
  void RemoveChildren();
  // Moves this node, the same object, under `parent` at `index` (clamped to its children); a node
  // without a parent, or one moved into its own subtree, stays where it is.
  void MoveTo(Node& parent, size_t index);

  // The first child of that name; nullptr when there is none.
  Node* Find(std::string_view childName) const;
  // Children by "A/B/C" from here (each segment the first child of that name).
  Node* FindPath(std::string_view path) const;
  // The first node of that name anywhere below, in tree order.
  Node* FindDeep(std::string_view nodeName) const;

  // Shown, and so are all its ancestors.
  bool Active() const;
  // A deep copy of the looks (handlers, triggers and the component belong to the live object).
  std::unique_ptr<Node> Clone() const;

 private:
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  static constexpr size_t kKeptTriggers = 64;
  std::vector<std::string> triggers_;
  std::vector<std::string> cues_;
  bool animatingBelow_ = false;
};

}  // namespace dw
