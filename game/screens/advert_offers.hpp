#pragma once
// The controls that offer a rewarded video, taken out of a screen that has no provider for one.
#include "engine/node.hpp"

namespace dw {

// Hides every advert offer under `root`; the controls that shared a line with one close up about
// the line's middle at the same pitch, so that no hole is left where the offer was.
void HideAdvertOffers(Node& root);

}  // namespace dw
