#pragma once
// Which pictures the game shows: every (list, name) the loaded content names, with the kind of
// picture that decides its painter and its size.
#include <map>
#include <string>
#include <vector>

#include "app/art/canvas.hpp"

namespace dw {
struct Content;
}

namespace dw::art {

enum class PictureKind {
  Portrait,    // a dialogue's speaker, a bust on transparent
  Background,  // a dialogue's scene or a dice board's map
  Inset,       // a small object over the scene, on transparent
  Event,       // an event's vignette of its object
  Enemy,       // a figure of battle, on transparent
  Card,        // a card's art
  Icon,        // a relic's or a prop's emblem
  Character,   // one of the six a run's pair is chosen from
  EndScene,    // the death screen's companion scene
  MapPoint,    // a point of the tower map
  BoardPiece,  // a dice board's cell or marker, a mini-game's field, zone or star
  Empty,       // the empty ally figure
};

// The size a kind is painted at: about the box that shows it at 1920x1080 (backgrounds at half).
Size DefaultSize(PictureKind kind);

struct ListedPicture {
  std::string list, name;
  PictureKind kind = PictureKind::Card;
  std::string context;  // the card's pool, the relic's kind, the enemy's tower, the character's pool
};

// Fixed names first, then the content's, each (list, name) once: the first listing wins.
std::vector<ListedPicture> ListPictures(const Content& content);

// The listing's entry, or nothing.
const ListedPicture* FindListed(const std::vector<ListedPicture>& listing, const std::string& list, const std::string& name);

// A name the listing does not know (a mod's picture list): the kind its list suggests.
PictureKind KindOfList(const std::string& list);

// Adds each listed name to its list (kept sorted, without repeats).
void AddListedNames(const std::vector<ListedPicture>& listing, std::map<std::string, std::vector<std::string>>& lists);

}  // namespace dw::art
