#pragma once
// A battle as the window shows it, built in code for the frame benchmarks: two hands of eight cards
// (cost badge, name, two-line description), three enemy figures with their badges and intents,
// and twenty floating texts. Fills are rounded panels or plain ones, as the game's layouts use them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <vector>

#include "app/window/sdl_handles.hpp"
#include "engine/node.hpp"

namespace dw::bench {

struct BattleScene {
  std::unique_ptr<Node> root;
  std::vector<Node*> floating;  // the twenty floating texts
};

BattleScene BuildBattle();

// One thing a plain SDL program draws for the same scene: a fill, or a text already rendered.
struct FlatItem {
  SDL_FRect rect;  // in canvas pixels
  SDL_Color color;
  SDL_Texture* texture = nullptr;  // nullptr for a fill
};

// The scene's fills and texts in drawing order, placed once, each text rendered once in its colour
// at the size the window at `scale` output pixels per layout unit uses.
struct FlatScene {
  std::vector<FlatItem> items;
  std::vector<TextureHandle> textures;
};
FlatScene Flatten(const Node& root, SDL_Renderer* renderer, TTF_Font* font, float scale);

}  // namespace dw::bench
