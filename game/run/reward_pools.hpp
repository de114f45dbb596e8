#pragma once
// A card reward's pool buttons tell what each pool holds before the player picks one: the
// character's portrait and name, how many of its cards deal damage, give armour or do something
// else, and the keywords its cards use most. Nothing is drawn here: the four cards come only when a
// pool is chosen, so looking changes nothing a seed plays.
#include <cstddef>
#include <string>
#include <vector>

namespace dw {

class AllRes;
class Node;
class Screen;
struct CardType;

struct PoolKinds {
  int damage = 0;  // cards with a damage part
  int armour = 0;  // cards with armour and no damage
  int other = 0;
  std::vector<std::string> keywords;  // the most used first; ties in the glossary's order
};

// What `pool` holds, with at most `keywords` keywords.
PoolKinds KindsOf(const CardType& pool, size_t keywords);
// "伤害13 · 护甲10 · 其他9", leaving out kinds the pool has none of.
std::string KindsLine(const PoolKinds& kinds);

// Checks that each pool button under `reGive` has its portrait "Pic" and the texts "Kinds" and
// "Keys" beside its caption.
void BindPoolPreviews(Screen& screen, Node& reGive);
// Fills the pool button `button`, named after its character, from the registry's pool of that name.
void ShowPoolPreview(Node& button, const AllRes& res);

}  // namespace dw
