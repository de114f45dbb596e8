#include "app/window/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/window/shapes.hpp"
#include "app/window/text_drawing.hpp"
#include "app/window/tooltip.hpp"
#include "engine/tween.hpp"

namespace dw {

namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// `color` moved towards `to` by `amount` (0..1), its alpha kept.
Color Mix(Color color, Color to, float amount) {
  auto mix = [amount](std::uint8_t a, std::uint8_t b) { return Channel(a + (b - a) * amount); };
  return {mix(color.r, to.r), mix(color.g, to.g), mix(color.b, to.b), color.a};
}

Color Faded(Color color, float opacity) { return {color.r, color.g, color.b, Channel(color.a * opacity)}; }

Color Grey(Color color) {
  const std::uint8_t grey = Channel(0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
  return {grey, grey, grey, color.a};
}

constexpr Color kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// A tooltip: lines of this size broken to this width, in a framed box of the description panels'
// colours with this padding (layout units).
constexpr float kTipFont = 24, kTipWidth = 520, kTipPad = 14;
constexpr Color kTipFill{14, 12, 22, 242}, kTipText{232, 228, 244, 255};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, TextCache& texts, Pictures& pictures)
    : renderer_(renderer), texts_(texts), pictures_(pictures) {}

void Renderer::Draw(const Node& root, const PointerLook& look, float scale) {
  texts_.StartFrame();
  look_ = look;
  scale_ = scale;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  DrawNode(root, PlaceNode(root), 1.0f, Motion{});
  if (look.explained) DrawTooltip(*look.explained);
}

void Renderer::DrawTooltip(const Node& element) {
  const std::string tip = element.tip ? element.tip() : std::string();
  if (tip.empty() || scale_ <= 0) return;
  TextLook look;
  look.pixelSize = TextPixelSizes(kTipFont, scale_, textScale_).front();
  look.wrapWidth = static_cast<int>(std::lround(kTipWidth * textScale_ * scale_));
  look.align = TextAlign::Left;
  look.color = kTipText;
  look.shadow = std::max(1, static_cast<int>(std::lround(1.5f * scale_)));
  const TextImage* image = texts_.Get(tip, look);
  if (!image) return;
  // The box fits the letters; the shadow may lie on the padding.
  const float letterW = static_cast<float>(image->w - image->shadow) / scale_;
  const float letterH = static_cast<float>(image->h - image->shadow) / scale_;
  // Beside the element as it is drawn now: a lifted card stands higher and larger than its place.
  const TweenPose pose = PoseOf(element.tween);
  const Box placed = PlaceNode(element);
  const Box drawn{placed.x + pose.dx, placed.y + pose.dy, placed.w * pose.zoom, placed.h * pose.zoom};
  const Box box = PlaceTooltip(drawn, {letterW + 2 * kTipPad, letterH + 2 * kTipPad});
  DrawBackground("framed", box, kTipFill);
  const SDL_FRect area = ToCanvas(box);
  const SDL_FRect letters{area.x + kTipPad, area.y + kTipPad, static_cast<float>(image->w) / scale_,
                          static_cast<float>(image->h) / scale_};
  SDL_SetTextureAlphaMod(image->texture, kTipText.a);
  SDL_RenderCopyF(renderer_, image->texture, nullptr, &letters);
}

void Renderer::DrawNode(const Node& node, const Box& placed, float opacity, const Motion& parent) {
  if (!node.shown || (node.hiddenAtRest && Resting(node))) return;
  // The node's own animation scales it around its centre and moves it, with everything on it.
  const TweenPose pose = PoseOf(node.tween);
  const Motion motion{parent.zoom * pose.zoom,
                      parent.zoom * (placed.x * (1 - pose.zoom) + pose.dx) + parent.dx,
                      parent.zoom * (placed.y * (1 - pose.zoom) + pose.dy) + parent.dy};
  const Box box = motion.Apply(placed);
  opacity *= pose.opacity;
  if (opacity <= 0.004f) return;
  // Buttons show the pointer: lighter under it, darker while held; a disabled one is grey and dim
  // with everything on it.
  Color fill = node.color, tint = node.tint;
  if (node.type == "button") {
    if (!node.interactable) {
      opacity *= 0.55f;
      fill = Grey(fill);
      tint = Grey(tint);
    } else if (look_.pressed == &node) {
      fill = Mix(fill, kBlack, 0.25f);
      tint = Mix(tint, kBlack, 0.25f);
    } else if (look_.hovered == &node) {
      fill = Mix(fill, kWhite, 0.18f);
      tint = Mix(tint, kWhite, 0.18f);
    }
  }
  if (node.type == "particles") {
    DrawParticles(node, box, opacity);
  } else if (node.type == "slider" || node.type == "bar") {
    DrawSlider(node, box, opacity, node.type == "slider");
  } else if (node.type == "polyline") {
    DrawPolyline(node, box, opacity);
  } else if (fill.a > 0) {
    DrawBackground(node.style, box, Faded(fill, opacity));
  }
  if (!node.picture.empty() && node.type != "slider" && node.type != "bar")
    pictures_.Draw(node.pictureList, node.picture, box, Faded(tint, opacity));
  if (!node.text.empty())
    DrawText(renderer_, texts_, node.text, box,
             {node.fontSize, motion.zoom, Faded(node.textColor, opacity), ParseAlign(node.align), textScale_}, scale_);
  if (pose.flash > 0) {
    const SDL_FRect area = ToCanvas(box);
    FillRoundedRect(renderer_, area, node.style == "rounded" ? 18 : 0, ToSdl(Faded(kWhite, pose.flash * opacity)));
  }

  if (node.ChildCount() == 0) return;
  const bool clips = node.type == "scroll";
  if (clips && !PushClip(box)) return;  // nothing of it is on the canvas
  const auto boxes = PlaceChildren(node, placed);
  // A child lifted over its siblings (a hand card under the pointer) is drawn after them.
  for (const bool raised : {false, true})
    for (size_t i = 0; i < node.ChildCount(); ++i)
      if (Raised(*node.Child(i)) == raised) DrawNode(*node.Child(i), boxes[i], opacity, motion);
  if (clips) PopClip();
}

void Renderer::DrawBackground(std::string_view style, const Box& box, Color fill) {
  const SDL_FRect area = ToCanvas(box);
  if (style == "framed") {
    // A lighter rim around the fill.
    constexpr float kRim = 3;
    FillRoundedRect(renderer_, area, 12, ToSdl(Mix(fill, kWhite, 0.35f)));
    FillRoundedRect(renderer_, {area.x + kRim, area.y + kRim, area.w - 2 * kRim, area.h - 2 * kRim}, 12 - kRim, ToSdl(fill));
  } else if (style == "outline") {
    // Only a rim of the colour, so that whatever lies inside stays as it is (a glow around a card).
    constexpr float kRim = 6;
    const SDL_Color rim = ToSdl(fill);
    for (const SDL_FRect& bar : {SDL_FRect{area.x, area.y, area.w, kRim}, SDL_FRect{area.x, area.y + area.h - kRim, area.w, kRim},
                                 SDL_FRect{area.x, area.y + kRim, kRim, area.h - 2 * kRim},
                                 SDL_FRect{area.x + area.w - kRim, area.y + kRim, kRim, area.h - 2 * kRim}})
      FillRoundedRect(renderer_, bar, 0, rim);
  } else {
    FillRoundedRect(renderer_, area, style == "rounded" ? 18 : 0, ToSdl(fill));
  }
}

void Renderer::DrawSlider(const Node& node, const Box& box, float opacity, bool knob) {
  // The track is the node's colour (a dim white without one), the filled part and knob its tint.
  const float range = node.maxValue - node.minValue;
  const float part = range > 0 ? std::clamp((node.value - node.minValue) / range, 0.0f, 1.0f) : 0.0f;
  const SDL_FRect area = ToCanvas(box);
  // A bar fills its box; a slider's track is thin beside its knob.
  const float thickness = knob ? std::min(area.h, 12.0f) : area.h, knobSize = std::min(area.h, 36.0f);
  const SDL_FRect track{area.x, area.y + (area.h - thickness) / 2, area.w, thickness};
  const Color trackColor = node.color.a > 0 ? node.color : Color{255, 255, 255, 60};
  FillRoundedRect(renderer_, track, thickness / 2, ToSdl(Faded(trackColor, opacity)));
  FillRoundedRect(renderer_, {track.x, track.y, track.w * part, track.h}, thickness / 2, ToSdl(Faded(node.tint, opacity)));
  if (!knob) return;
  FillRoundedRect(renderer_, {track.x + track.w * part - knobSize / 2, area.y + (area.h - knobSize) / 2, knobSize, knobSize},
                  knobSize / 2, ToSdl(Faded(node.tint, opacity)));
}

void Renderer::DrawParticles(const Node& node, const Box& box, float opacity) {
  // Seen only while it bursts: round specks of its colour fly from the centre to the box's edge,
  // shrinking; each speck's angle and reach are fixed by its index, so a burst looks the same each time.
  if (node.tween.kind != "burst" || Resting(node)) return;
  const float progress = Progress(node.tween);
  const int count = node.value >= 1 ? static_cast<int>(node.value) : 12;
  const Color speck = node.color.a > 0 ? node.color : kWhite;
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.37f * static_cast<float>((i * 7) % 5)) / count;
    const float reach = (0.55f + 0.45f * static_cast<float>((i * 13) % 7) / 6) * progress;
    const float size = std::max(3.0f, 14 * (1 - progress));
    const Vec2 at{box.x + std::cos(angle) * reach * box.w / 2, box.y + std::sin(angle) * reach * box.h / 2};
    const SDL_FPoint centre = ToCanvas(at);
    FillRoundedRect(renderer_, {centre.x - size / 2, centre.y - size / 2, size, size}, size / 2,
                    ToSdl(Faded(speck, opacity)));
  }
}

void Renderer::DrawPolyline(const Node& node, const Box& box, float opacity) {
  // Points are relative to the node's centre; the line is its colour, white without one.
  std::vector<SDL_FPoint> points;
  for (Vec2 point : node.points) points.push_back(ToCanvas(Vec2{box.x + point.x, box.y + point.y}));
  const Color line = node.color.a > 0 ? node.color : kWhite;
  StrokePolyline(renderer_, points, 4, ToSdl(Faded(line, opacity)));
}

bool Renderer::PushClip(const Box& box) {
  const SDL_FRect area = ToCanvas(box);
  SDL_Rect clip{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
  if (!clips_.empty() && !SDL_IntersectRect(&clip, &clips_.back(), &clip)) return false;
  if (clip.w <= 0 || clip.h <= 0) return false;  // SDL would take an empty clip for none at all
  clips_.push_back(clip);
  SDL_RenderSetClipRect(renderer_, &clips_.back());
  return true;
}

void Renderer::PopClip() {
  clips_.pop_back();
  SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace dw
