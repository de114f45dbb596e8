#include "game/codex/scrolled_list.hpp"

#include <functional>
#include <utility>

#include "engine/screen.hpp"
#include "game/title/gallery_scroll.hpp"

namespace dw {

namespace {

// Runs the entry's own handler, then the box's.
std::function<void()> Both(std::function<void()> own, Node& box, std::function<void()> Node::*handler) {
  return [own = std::move(own), &box, handler] {
    if (own) own();
    if (auto boxHandler = box.*handler) boxHandler();  // a copy: the handler may change the tree
  };
}

}  // namespace

ScrolledList::ScrolledList(Screen& screen, Node& from, const std::string& path, const std::string& listName)
    : Box(screen.Need(from, path)),
      List(screen.Need(Box, listName)),
      scroll_(std::make_unique<GalleryScroll>(screen, Box, List, screen.Need(Box, "Bar"))) {}

ScrolledList::~ScrolledList() = default;

void ScrolledList::Fit() {
  for (const auto& entry : List.Children()) {
    if (entry->onDrag) continue;  // already passes its drags on
    entry->onPress = Both(std::move(entry->onPress), Box, &Node::onPress);
    entry->onRelease = Both(std::move(entry->onRelease), Box, &Node::onRelease);
    entry->onDrag = [this](Vec2 at) {
      if (auto drag = Box.onDrag) drag(at);
    };
  }
  scroll_->Fit();
}

}  // namespace dw
