#include "engine/tween.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/node.hpp"

namespace dw {

namespace {

constexpr float kPi = 3.14159265f;

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
// Eases in and out, and runs backwards as it runs forwards: 1 - Smooth(1 - t) == Smooth(t).
float Smooth(float t) { return t * t * (3 - 2 * t); }

// A hand card under the pointer: how far it rises and how much it grows.
constexpr float kLiftRise = 64, kLiftGrowth = 0.28f;
TweenPose Lifted(float amount) { return {0, kLiftRise * amount, 1 + kLiftGrowth * amount, 1, 0}; }

struct Kind {
  float duration;
  std::function<TweenPose(float)> pose;  // progress 0..1
  // The kind that undoes this one pose for pose: started while it plays, this one takes over from
  // the same pose instead of jumping to its own start.
  const char* reverse = nullptr;
  bool raises = false;  // drawn over its siblings while it plays or holds
};

const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"fade-in", {0.3f, [](float t) { return TweenPose{0, 0, 1, t, 0}; }}},
      {"fade-out", {0.4f, [](float t) { return TweenPose{0, 0, 1, 1 - t, 0}; }}},
      {"pulse", {0.35f, [](float t) { return TweenPose{0, 0, 1 + 0.12f * std::sin(kPi * t), 1, 0}; }}},
      {"pop", {0.3f, [](float t) { return TweenPose{0, 0, 0.6f + 0.4f * EaseOut(t), std::min(1.0f, 2 * t), 0}; }}},
      {"shake", {0.4f, [](float t) { return TweenPose{14 * std::sin(t * kPi * 8) * (1 - t), 0, 1, 1, 0}; }}},
      {"flash", {0.3f, [](float t) { return TweenPose{0, 0, 1, 1, 0.6f * (1 - t)}; }}},
      // A notice: appears, stays a while, goes.
      {"notice", {2.0f, [](float t) { return TweenPose{0, 20 * EaseOut(std::min(1.0f, t * 8)), 1,
                                                       std::min({1.0f, t * 8, (1 - t) * 4}), 0}; }}},
      // Particles flying out of the node's centre and fading (the renderer spreads them by progress).
      {"burst", {0.5f, [](float t) { return TweenPose{0, 0, 1, 1 - t * t, 0}; }}},
      {"rise", {1.0f, [](float t) { return TweenPose{0, 90 * EaseOut(t), 1, t < 0.6f ? 1 : (1 - t) / 0.4f, 0}; }}},
      {"slide-up", {0.35f, [](float t) { return TweenPose{0, -80 * (1 - EaseOut(t)), 1, t, 0}; }}},
      {"slide-down", {0.35f, [](float t) { return TweenPose{0, 80 * (1 - EaseOut(t)), 1, t, 0}; }}},
      {"slide-left", {0.35f, [](float t) { return TweenPose{120 * (1 - EaseOut(t)), 0, 1, t, 0}; }}},
      {"slide-right", {0.35f, [](float t) { return TweenPose{-120 * (1 - EaseOut(t)), 0, 1, t, 0}; }}},
      // A card lifted under the pointer, held there, and set down again.
      {"lift-out", {0.14f, [](float t) { return Lifted(Smooth(t)); }, "settle", true}},
      {"settle", {0.14f, [](float t) { return Lifted(1 - Smooth(t)); }, "lift-out", true}},
  };
  return kinds;
}

// "shake:0.6" → kind "shake", 0.6 s; a bad duration keeps the kind's own.
bool Parse(const std::string& declaration, Tween& tween) {
  const size_t colon = declaration.find(':');
  auto kind = Kinds().find(declaration.substr(0, colon));
  if (kind == Kinds().end()) return false;
  tween = {kind->first, 0, kind->second.duration};
  if (colon != std::string::npos) {
    char* end = nullptr;
    const std::string number = declaration.substr(colon + 1);
    const float seconds = std::strtof(number.c_str(), &end);
    // The whole text after the colon must be a number in range: "shake:0.6s", "shake:0" and
    // "shake:60" all keep 0.4 s.
    if (!number.empty() && *end == '\0' && seconds > 0 && seconds < 60) tween.duration = seconds;
  }
  return true;
}

bool Holds(const std::string& kind) { return kind.size() > 4 && kind.compare(kind.size() - 4, 4, "-out") == 0; }

// `started` takes over from `running` where it has got to, when it is the kind that undoes it.
void TakeOver(Tween& started, const Tween& running) {
  const auto kind = Kinds().find(started.kind);
  if (kind == Kinds().end() || !kind->second.reverse || running.kind != kind->second.reverse) return;
  if (running.age >= running.duration) return;
  started.age = (1 - Progress(running)) * started.duration;
}

}  // namespace

float Progress(const Tween& tween) {
  // A zero duration counts as finished, which also avoids dividing by zero.
  return tween.duration > 0 ? std::clamp(tween.age / tween.duration, 0.0f, 1.0f) : 1.0f;
}

bool Resting(const Node& node) { return node.tween.kind.empty() || node.tween.age >= node.tween.duration; }

bool Raised(const Node& node) {
  if (node.tween.kind.empty()) return false;
  const auto kind = Kinds().find(node.tween.kind);
  return kind != Kinds().end() && kind->second.raises && (!Resting(node) || Holds(node.tween.kind));
}

bool IsTweenKind(const std::string& declaration) {
  Tween tween;
  return Parse(declaration, tween);
}

TweenPose PoseOf(const Tween& tween) {
  auto kind = Kinds().find(tween.kind);
  if (kind == Kinds().end()) return {};
  // Once over, fade-out stays at opacity 0, while the default pose puts the other kinds back at
  // full size and opacity.
  if (tween.age >= tween.duration) return Holds(tween.kind) ? kind->second.pose(1) : TweenPose{};
  return kind->second.pose(Progress(tween));
}

void AdvanceTweens(Node& root, float seconds, const AnimTable& defaults) {
  // Only the marked part of the tree has anything to start or age.
  if (!root.AnimatingBelow()) return;
  for (const std::string& cue : root.TakeCues()) {
    auto own = root.anims.find(cue);
    const std::string* declaration = own != root.anims.end() ? &own->second : nullptr;
    if (!declaration)
      if (auto shared = defaults.find(cue); shared != defaults.end()) declaration = &shared->second;
    Tween started;
    if (!declaration || !Parse(*declaration, started)) continue;
    TakeOver(started, root.tween);
    root.tween = started;
  }
  bool animating = false;
  if (!root.tween.kind.empty() && root.tween.age < root.tween.duration) {
    root.tween.age += seconds;
    animating = root.tween.age < root.tween.duration;
  }
  for (const auto& child : root.Children()) {
    AdvanceTweens(*child, seconds, defaults);
    animating = animating || child->AnimatingBelow();
  }
  root.SetAnimatingBelow(animating);
}

}  // namespace dw
