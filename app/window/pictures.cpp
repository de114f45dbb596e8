#include "app/window/pictures.hpp"

#include <algorithm>
#include <cmath>

#include "app/window/image_library.hpp"
#include "app/window/shapes.hpp"
#include "app/window/text_drawing.hpp"
#include "engine/data_dir.hpp"
#include "engine/utf8.hpp"

namespace dw {

namespace {

Color Multiply(Color a, Color b) {
  auto part = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {part(a.r, b.r), part(a.g, b.g), part(a.b, b.b), part(a.a, b.a)};
}

}  // namespace

Pictures::Pictures(SDL_Renderer* renderer, const DataFiles& files, TextCache& texts)
    : renderer_(renderer), files_(files), texts_(texts) {}

Color Pictures::PlaceholderColor(const std::string& name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // HSV with the hue from the hash, saturation 0.5, value 0.55.
  const float hue = static_cast<float>(hash % 360) / 60.0f, value = 0.55f, chroma = value * 0.5f;
  const int sector = static_cast<int>(hue);  // which channel leads and which follows, by sixths of the circle
  static constexpr int kLeading[6] = {0, 1, 1, 2, 2, 0}, kFollowing[6] = {1, 0, 2, 1, 0, 2};
  float rgb[3] = {0, 0, 0};
  rgb[kLeading[sector]] = chroma;
  rgb[kFollowing[sector]] = chroma * (1 - std::abs(std::fmod(hue, 2.0f) - 1));
  const float floor = value - chroma;
  auto channel = [floor](float c) { return static_cast<std::uint8_t>(std::lround((c + floor) * 255)); };
  return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

SDL_Texture* Pictures::Texture(const std::string& list, const std::string& name) {
  const std::string relative = "pictures/" + (list.empty() ? "" : list + "/") + name + ".png";
  if (auto found = loaded_.find(relative); found != loaded_.end()) return found->second.get();
  TextureHandle texture;
  // A name is a file name in its list's folder, never a path out of it.
  if (DataDir::IsPlainName(name) && (list.empty() || DataDir::IsPlainName(list)))
    if (auto path = files_.Resolve(relative))
      if (const ImageLibrary* images = Images()) texture.reset(images->LoadTexture(renderer_, path->c_str()));
  return loaded_.emplace(relative, std::move(texture)).first->second.get();
}

void Pictures::Draw(const std::string& list, const std::string& name, const Box& box, Color tint, float scale,
                    float zoom) {
  SDL_Texture* texture = Texture(list, name);
  if (!texture) return DrawPlaceholder(name, box, tint, scale, zoom);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_FRect target = ToCanvas(box);
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void Pictures::DrawPlaceholder(const std::string& name, const Box& box, Color tint, float scale, float zoom) {
  const float restW = box.w / zoom, restH = box.h / zoom;  // the letters' sizes follow the box at rest
  if (std::min(restW, restH) >= kBackdropSide) return DrawBackdrop(name, box, tint, scale, zoom);
  const Color fill = Multiply(PlaceholderColor(name), tint);
  const Color rim = Multiply({255, 255, 255, 70}, tint);
  const SDL_FRect area = ToCanvas(box);
  const float radius = std::min(area.w, area.h) * 0.08f;
  FillRoundedRect(renderer_, area, radius, ToSdl(rim));
  const float inset = std::max(2.0f, std::min(area.w, area.h) * 0.03f);
  FillRoundedRect(renderer_, {area.x + inset, area.y + inset, area.w - 2 * inset, area.h - 2 * inset},
                  radius - inset / 2, ToSdl(fill));

  const Color ink = Multiply({255, 255, 255, 235}, tint);
  const bool labelled = restH >= 90 && restW >= 90;  // room for the whole name under the letter
  const Box letter{box.x, labelled ? box.y + box.h * 0.08f : box.y, box.w, box.h};
  DrawText(renderer_, texts_, utf8::Sub(name, 0, 1), letter, {std::min(restW, restH) * 0.5f, zoom, ink, TextAlign::Center},
           scale);
  if (labelled) {
    const Box label{box.x, box.y - box.h * 0.34f, box.w * 0.9f, box.h * 0.2f};
    DrawText(renderer_, texts_, name, label, {std::min(28.0f, restH * 0.12f), zoom, ink, TextAlign::Center}, scale);
  }
}

void Pictures::DrawBackdrop(const std::string& name, const Box& box, Color tint, float scale, float zoom) {
  // Dark and quiet, so whatever stands on it stays readable: the name's hue deepened, lighter
  // towards the top, with the name small in a corner.
  const Color hue = PlaceholderColor(name);
  const SDL_FRect area = ToCanvas(box);
  constexpr int kBands = 12;
  for (int band = 0; band < kBands; ++band) {
    const float light = 0.35f + 0.25f * static_cast<float>(kBands - band) / kBands;
    auto part = [light](std::uint8_t c) { return static_cast<std::uint8_t>(static_cast<float>(c) * light); };
    const Color shade = Multiply({part(hue.r), part(hue.g), part(hue.b), 255}, tint);
    const float top = area.y + area.h * static_cast<float>(band) / kBands;
    const SDL_FRect strip{area.x, top, area.w, area.h / kBands + 1};
    FillRoundedRect(renderer_, strip, 0, ToSdl(shade));
  }
  const Color ink = Multiply({255, 255, 255, 90}, tint);
  const float restW = box.w / zoom, restH = box.h / zoom;
  const Box label{box.x + box.w * 0.22f, box.y - box.h * 0.44f, box.w * 0.5f, box.h * 0.08f};
  DrawText(renderer_, texts_, name, label, {std::min(28.0f, std::min(restW, restH) * 0.05f), zoom, ink, TextAlign::Right},
           scale);
}

}  // namespace dw
