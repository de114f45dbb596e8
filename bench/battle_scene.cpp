/*
 * Builds a fixed battle as a tree of nodes and reduces such a tree to a plain list of fills and
 * ready-made text textures. The helpers of BuildBattle append a node and fill in its fields, so
 * the order of their calls is the order of the siblings. Flatten walks the tree depth first,
 * placing boxes and rendering texts as it goes. Its list is a snapshot: a text changed in the tree
 * afterwards shows up only in a new Flatten.
 */
#include "battle_scene.hpp"

#include <cmath>
#include <string>

#include "app/window/shapes.hpp"
#include "engine/placement.hpp"

namespace dw::bench {

namespace {

struct CardText {
  const char* name;
  const char* description;
  int cost;
};

// Each description holds a line break, so RenderText takes its wrapping path for all eight.
constexpr CardText kCards[] = {
    {"喃喃", "低语着无人能懂的句子。\n造成[4]点伤害，抽[1]张牌", 1},
    {"懊悔", "悔意化作利刃。\n造成[9]点伤害，失去[2]点生命", 1},
    {"扭曲壁障", "扭曲的墙挡在你与噩梦之间。\n获得[6]点护甲", 1},
    {"火墙", "燃起一道火墙。\n获得[5]点护甲，使目标燃烧[3]", 1},
    {"阳炎猛击", "炽热的一击。\n造成[8]点伤害", 1},
    {"日珥", "日珥喷薄而出。\n对所有敌人造成[4]点伤害", 2},
    {"青蛇", "青蛇缠绕而上。\n使目标中毒[4]", 1},
    {"朽坏", "万物终将朽坏。\n使目标虚弱[2]回合", 0},
};

// The default colour has alpha 0, which FlattenNode takes as no fill; the two hands are such nodes
// and only carry their cards.
Node& Add(Node& parent, const char* name, const char* type, Rect rect, Color color = {0, 0, 0, 0}) {
  Node& node = parent.Add(name);
  node.type = type;
  node.rect = rect;
  node.color = color;
  return node;
}

Node& AddText(Node& parent, const std::string& text, Rect rect, float fontSize, Color textColor = {255, 255, 255, 255}) {
  Node& node = Add(parent, "Text", "text", rect);
  node.text = text;
  node.fontSize = fontSize;
  node.textColor = textColor;
  return node;
}

void AddCard(Node& hand, const CardText& card, float x) {
  Node& face = Add(hand, "Card", "button", {x, 0, 176, 250}, {58, 52, 88, 255});
  face.style = "rounded";
  Node& cost = Add(face, "Cost", "panel", {-66, 103, 40, 40}, {214, 164, 60, 255});
  cost.style = "rounded";
  AddText(cost, std::to_string(card.cost), {0, 0, 40, 40}, 28);
  AddText(face, card.name, {0, 90, 150, 36}, 26);
  AddText(face, card.description, {0, -50, 160, 120}, 18, {220, 214, 236, 255}).align = "left";
}

void AddEnemy(Node& canvas, const char* name, float x, int blood, const char* intent) {
  Node& figure = Add(canvas, "Enemy", "panel", {x, 250, 220, 280}, {40, 30, 52, 255});
  figure.style = "rounded";
  AddText(figure, name, {0, 110, 200, 40}, 28);
  Node& life = Add(figure, "Blood", "panel", {0, -160, 200, 34}, {120, 28, 36, 255});
  AddText(life, std::to_string(blood) + "/" + std::to_string(blood + 12), {0, 0, 200, 34}, 24);
  for (int i = 0; i < 2; ++i) {
    Node& badge = Add(figure, "Badge", "panel", {-70.0f + 60 * i, -120, 52, 36}, {30, 90, 60, 230});
    badge.style = "rounded";
    AddText(badge, i == 0 ? "毒3" : "燃2", {0, 0, 52, 36}, 20);
  }
  Node& plan = Add(figure, "Intent", "panel", {0, 175, 150, 44}, {150, 40, 40, 220});
  plan.style = "rounded";
  AddText(plan, intent, {0, 0, 150, 44}, 24);
}

}  // namespace

BattleScene BuildBattle() {
  BattleScene scene;
  scene.root = std::make_unique<Node>("BattleScreen");
  Node& canvas = Add(*scene.root, "Canvas", "panel", {0, 0, 1920, 1080}, {14, 16, 24, 255});
  Add(canvas, "Floor", "panel", {0, -260, 1920, 560}, {24, 22, 36, 255});
  for (int side = 0; side < 2; ++side) {
    Node& hand = Add(canvas, side == 0 ? "MyHand" : "AllyHand", "panel", {0, side == 0 ? -390.0f : -120.0f, 1600, 260});
    // The second hand starts three cards further on and wraps: its card 5 is (5 + 3) % 8 = 0.
    // Steps of 200 leave 24 units between cards 176 wide.
    for (int i = 0; i < 8; ++i) AddCard(hand, kCards[(i + side * 3) % 8], -700.0f + 200 * static_cast<float>(i));
  }
  AddEnemy(canvas, "哮月黑狼", -450, 42, "攻击 12");
  AddEnemy(canvas, "迷途的病人", 0, 30, "防御 8");
  AddEnemy(canvas, "梦魇", 450, 56, "攻击 6x2");
  for (int i = 0; i < 20; ++i) {
    Node& number = AddText(canvas, "-" + std::to_string(3 + i), {-760.0f + 80 * static_cast<float>(i), 120.0f + 14 * static_cast<float>(i % 5), 120, 60},
                           40, {255, 214, 90, 255});
    // These pointers do not own their nodes: they hold only while `root` lives, and need Add to
    // leave earlier siblings where they are.
    scene.floating.push_back(&number);
  }
  return scene;
}

namespace {

// The text as a plain program renders it: in its colour, as tight as a line that fits.
TextureHandle RenderText(SDL_Renderer* renderer, TTF_Font* font, const Node& node, int wrap, float scale) {
  // The size is set on the shared font, so it has to precede the measuring below too. A 28-unit
  // text at scale 2/3 gets 18.67, rounded to 19 pixels.
  TTF_SetFontSize(font, static_cast<int>(std::lround(node.fontSize * scale)));
  const SDL_Color color = ToSdl(node.textColor);
  int w = 0, h = 0;
  // `w` means something only once the measuring has succeeded; a failure there, like a line break
  // or too wide a line, leads to the wrapped rendering.
  const bool oneLine = node.text.find('\n') == std::string::npos && TTF_SizeUTF8(font, node.text.c_str(), &w, &h) == 0 && w <= wrap;
  SurfaceHandle surface(oneLine ? TTF_RenderUTF8_Blended(font, node.text.c_str(), color)
                                : TTF_RenderUTF8_Blended_Wrapped(font, node.text.c_str(), color, static_cast<Uint32>(wrap)));
  return TextureHandle(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
}

void FlattenNode(const Node& node, const Box& box, SDL_Renderer* renderer, TTF_Font* font, float scale, FlatScene& flat) {
  // A hidden node takes its whole subtree with it.
  if (!node.shown) return;
  const SDL_FRect area = ToCanvas(box);
  if (node.color.a > 0) flat.items.push_back({area, ToSdl(node.color), nullptr});
  if (!node.text.empty()) {
    if (TextureHandle texture = RenderText(renderer, font, node, static_cast<int>(std::lround(box.w * scale)), scale)) {
      int w = 0, h = 0;
      SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
      // Back from output pixels to canvas units: at scale 2/3 a texture 60 pixels wide covers 90
      // units, and in a box of 150 it is centred with 30 on either side.
      const float fw = static_cast<float>(w) / scale, fh = static_cast<float>(h) / scale;
      flat.items.push_back({{area.x + (area.w - fw) / 2, area.y + (area.h - fh) / 2, fw, fh}, ToSdl(node.textColor), texture.get()});
      // The item above keeps a bare pointer, so it is taken before the handle moves; `textures`
      // must live as long as the items are drawn.
      flat.textures.push_back(std::move(texture));
    }
  }
  const auto boxes = PlaceChildren(node, box);
  for (size_t i = 0; i < node.ChildCount(); ++i) FlattenNode(*node.Child(i), boxes[i], renderer, font, scale, flat);
}

}  // namespace

FlatScene Flatten(const Node& root, SDL_Renderer* renderer, TTF_Font* font, float scale) {
  FlatScene flat;
  FlattenNode(root, PlaceNode(root), renderer, font, scale, flat);
  return flat;
}

}  // namespace dw::bench
