#pragma once
// The looks table (data/art/looks.json): the colours and the motif of every portrait, scene, card
// pool and domain the game has, and keyword rules that give an enemy its silhouette and an event
// its object. A name the table does not know gets a look from its hash, never an error.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/art/color.hpp"

namespace dw {
class DataFiles;
}

namespace dw::art {

struct PortraitLook {
  Rgb hair, skin, eyes, clothes, accent;
  std::string hairStyle = "long";  // short, bob, long, bun, wild, old
  std::string accessory;           // lamp, cards, halo, snake, clock, branch, talisman, glasses, veil,
                                   // horns, sword, nursecap, coat, shadow, ribbon, hat, or none
  std::string mood = "calm";       // calm, smile, grin, stern, sad, sleepy: the eyes, brows and mouth
};

struct SceneLook {
  Rgb sky, ground, light;
  std::string motif;  // corridor, room, lounge, meeting, ruin, basement, desert, palace, mountain,
                      // graveyard, dream, eye, nightmare, gap, lighthouse, teaparty, door, cloister,
                      // throne, void, sea, beach
};

struct PoolLook {
  Rgb base, accent, glow;
  std::string motif;  // swirls, sun, moon, scales, clock, moss, cracks
};

// The first rule whose keyword the name contains gives its value.
struct Rule {
  std::string keyword, value;
};

struct Tint {
  std::string keyword;
  Rgb colour;
};

std::uint32_t NameHash(const std::string& name);

struct Looks {
  std::map<std::string, PortraitLook> portraits;
  std::map<std::string, SceneLook> scenes;
  std::map<std::string, PoolLook> pools;
  std::vector<Rule> sceneWords;  // a scene named by a longer name ("病栋回廊"): keyword -> scene code
  std::vector<Rule> enemies;     // keyword -> silhouette
  std::vector<Rule> objects;     // keyword -> object (insets, events, emblems)
  std::vector<Tint> domains;     // keyword of a tower -> the colour of its figures
  std::string telling;           // characters a card's glyph is chosen from first
  std::map<std::string, std::string> characters;  // card pool -> the portrait code of its person
  std::map<std::string, std::string> endScenes;   // death screen scene -> the scene code behind it

  PortraitLook Portrait(const std::string& code) const;
  SceneLook Scene(const std::string& code) const;
  PoolLook Pool(const std::string& pool) const;
  std::string Silhouette(const std::string& name) const;  // "wraith" by default
  std::string Object(const std::string& name) const;      // "" when no rule fits
  // The domain's colour when the tower is known, else a colour of the name's own.
  Rgb Domain(const std::string& tower, const std::string& name) const;
  // The character a card or emblem shows: the first of `telling` in the name, else its first.
  std::string TellingGlyph(const std::string& name) const;
};

// Reads the table; false with the place of the fault in `error` (the table is then unchanged).
bool ParseLooks(const std::string& json, Looks& looks, std::string& error);
// The shipped (or the mod's) table; a missing or damaged one is named once on `problems` and the
// built-in looks (every name from its hash) serve.
Looks LoadLooks(const DataFiles& files, std::ostream& problems);

}  // namespace dw::art
