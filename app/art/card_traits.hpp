#pragma once
// What a card's picture is composed from: its pool and the words of what it does (its name, its
// description and its effect entries), carried to the painter in the picture's context.
#include <string>

namespace dw {
struct XCardDate;
}

namespace dw::art {

struct CardTraits {
  std::string pool;
  std::string words;  // name, description and effect words, as one text the motif rules search
};

// The listing's context of a card's picture.
std::string CardArtContext(const std::string& pool, const XCardDate& card);
// The context read back; a bare pool name (a mod's picture) gives no words.
CardTraits ReadCardArtContext(const std::string& context);

}  // namespace dw::art
