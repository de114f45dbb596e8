#pragma once
// Short animations played when a node's trigger fires or its display state changes. Which one plays
// is declared in the layout data: a node's own "anims" ("Show": "pulse", "isShow=true": "fade-in",
// "Create" for a copy just made from a template), else the defaults of data/layouts/anims.json.
// Game code only fires triggers and sets states.
//
// Kinds (with an optional duration, "shake:0.6"): fade-in, fade-out, pulse, pop, shake, flash, rise,
// notice, burst, slide-up, slide-down, slide-left, slide-right, and lift-out and settle (a hand card
// under the pointer rises and grows over its neighbours, and comes down again; each takes over from
// the other's pose when started while the other plays). A node of type "particles" is seen
// only while it bursts: `value` particles of its colour fly out to the edge of its box. A node marked "hiddenAtRest" is seen only
// while an animation plays (a notice that shows on "Show"). A kind ending in "-out" keeps its last pose until
// the node's next animation; the others return to rest.
#include <map>
#include <string>

namespace dw {

class Node;

struct Tween {
  std::string kind;
  float age = 0;
  float duration = 0;
};

// How a node is drawn at a moment of its animation: moved by (dx, dy) layout units, scaled by
// `zoom` around its centre (with its subtree), with `opacity`, and `flash` (0 to 1) of white over it.
struct TweenPose {
  float dx = 0, dy = 0, zoom = 1, opacity = 1, flash = 0;
};

using AnimTable = std::map<std::string, std::string>;

bool IsTweenKind(const std::string& declaration);
TweenPose PoseOf(const Tween& tween);
// How far the animation has got, 0 to 1.
float Progress(const Tween& tween);
// No animation is playing on the node.
bool Resting(const Node& node);
// The node's animation lifts it over its siblings: they are drawn before it.
bool Raised(const Node& node);

// Starts the animations cued since the last frame (node's own table first, then `defaults`) and
// ages the running ones by `seconds`, for every node of the tree.
void AdvanceTweens(Node& root, float seconds, const AnimTable& defaults);

}  // namespace dw
