#include "game/fight/floating_texts.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layouts.hpp"
#include "engine/utf8.hpp"

namespace dw {

namespace {

constexpr const char* kTemplate = "EffectPre";
constexpr float kLaneGap = 4;    // between two lanes' texts
constexpr float kFadeTime = 0.3f;  // the last part of a text's life, in which it fades

struct PlaceArea {
  std::string_view prefix;
  TextArea area;
};

// Against the battle screen's figures: an enemy's target mark and life bar reach up to 103 below
// its centre, its intent down to 177 above; an ally's values reach up to 27 below; the player's
// portraits span their panel, whose top meets the allies' figures.
constexpr PlaceArea kAreas[] = {
    {"Enemy", {-100, 177}},
    {"Ally", {-25, 70}},
    {"Player", {-125, 140}},
};

// A text's colour tells its kind at a glance: a loss of life red (at an enemy "-7", at the player
// a bare number), armour gained blue; the template's gold for everything else.
constexpr Color kLoss = {255, 122, 106, 255}, kArmour = {128, 188, 255, 255};

bool BareNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Color> KindColour(std::string_view Pos, std::string_view text) {
  if (text.starts_with("-") || (Pos == "Player" && BareNumber(text))) return kLoss;
  if (text.starts_with("[护甲]")) return kArmour;
  return std::nullopt;
}

// The dark chip behind a text hugs it, so the text reads over any figure: a full em for each wide
// character, about half of one for each narrow one, and a margin.
constexpr float kChipMargin = 20;
float ChipWidth(std::string_view text, float fontSize) {
  const auto narrow = static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  const size_t wide = utf8::Length(text) - narrow;
  return fontSize * (static_cast<float>(wide) + 0.6f * static_cast<float>(narrow)) + kChipMargin;
}

// The band of a place named as FightCon::Place reads it; a single lane over any other place.
TextArea TextAreaOf(std::string_view Pos) {
  for (const PlaceArea& place : kAreas)
    if (Pos.starts_with(place.prefix)) return place.area;
  return {};
}

}  // namespace

std::vector<float> Lanes(const TextArea& area, float height) {
  const float middle = (area.bottom + area.top) / 2;
  if (area.top - area.bottom < height) return {middle};  // a single lane, over the place itself
  const float pitch = height + kLaneGap;
  const int count = static_cast<int>(std::floor((area.top - area.bottom - height) / pitch)) + 1;
  std::vector<float> lanes;
  for (int i = 0; i < count; ++i) lanes.push_back(area.bottom + height / 2 + static_cast<float>(i) * pitch);
  std::stable_sort(lanes.begin(), lanes.end(),
                   [middle](float a, float b) { return std::abs(a - middle) < std::abs(b - middle); });
  return lanes;
}

Node* FloatingText::Show(Node& place, std::string_view Pos, const std::string& text, float lean, Times times,
                         Clock& clock, const Layouts& layouts) {
  // The lanes taken now, and the oldest text up, which gives its lane up when none is free.
  std::vector<bool> taken;
  Node* oldest = nullptr;
  double oldestShown = 0;
  for (const auto& child : place.Children()) {
    const FloatingText* up = child->shown ? child->Get<FloatingText>() : nullptr;
    if (!up) continue;
    if (taken.size() <= up->lane_) taken.resize(up->lane_ + 1);
    taken[up->lane_] = true;
    if (!oldest || up->shown_ < oldestShown) {
      oldest = child.get();
      oldestShown = up->shown_;
    }
  }
  Node* made = layouts.Instantiate(kTemplate, place);
  if (!made) return nullptr;
  const std::vector<float> lanes = Lanes(TextAreaOf(Pos), made->rect.h);
  size_t lane = 0;
  while (lane < lanes.size() && lane < taken.size() && taken[lane]) ++lane;
  if (lane == lanes.size() && oldest) {
    lane = oldest->Get<FloatingText>()->lane_;
    oldest->shown = false;
  }
  if (lane >= lanes.size()) lane = 0;  // the oldest stood in another band of the same place
  made->rect.x = lean;
  made->rect.y = lanes[lane];
  made->shown = !text.empty();
  if (Node* body = made->Child(0); body && body->Child(0)) {
    Node& shown = *body->Child(0);
    shown.text = text;
    body->rect.w = std::min(body->rect.w, ChipWidth(text, shown.fontSize));
    if (const auto colour = KindColour(Pos, text)) shown.textColor = *colour;
  }
  auto component = std::unique_ptr<FloatingText>(new FloatingText(clock, lane, clock.Now()));
  // When it fades and hides is checked frame by frame; the node itself goes by one delayed call at
  // the end of its whole life, as every effect does. The bot waits from one delayed call to the
  // next, so their number and times must not depend on what is shown.
  const double fadeAt = clock.Now() + std::max(0.0f, times.seen - kFadeTime), goneAt = clock.Now() + times.seen;
  component->frames_ = clock.EachFrame([made, &clock, fadeAt, goneAt, faded = false](float) mutable {
    if (!faded && clock.Now() >= fadeAt) {
      faded = true;
      made->Cue("Fade");
    }
    if (clock.Now() >= goneAt) made->shown = false;
  });
  component->end_ = clock.After(times.life, [made] {
    if (Node* parent = made->Parent()) parent->Remove(made);
  });
  made->component = std::move(component);
  return made;
}

void FloatingText::ClearAt(Node& place) {
  for (const auto& child : place.Children())
    if (child->Get<FloatingText>()) child->shown = false;
}

FloatingText::~FloatingText() {
  clock_.Cancel(frames_);
  clock_.Cancel(end_);
}

bool TextTurn::TakeStale(size_t which, size_t queued, int now) {
  size_t& count = stale.at(which);
  count = now == round ? std::min(count, queued) : 0;
  if (count == 0) return false;
  --count;
  return true;
}

float TextTurn::SeenAt(double now, float seen) const {
  return dealAt > now ? std::min(seen, static_cast<float>(dealAt - now)) : seen;
}

}  // namespace dw
