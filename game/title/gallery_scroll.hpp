#pragma once
// A gallery longer than its box: the container of its entries slides up and down inside a "scroll"
// box, following a drag on the gallery (a finger, or the mouse held down) or the knob of the bar
// beside it. The bar shows only when there is something to scroll.
#include "engine/vec2.hpp"

namespace dw {

class Node;
class Screen;

class GalleryScroll {
 public:
  // `box` is the "scroll" node, `list` the container of the entries inside it (a grid, whose lines
  // run down from its top edge), `bar` the bar with its knob "Handle".
  GalleryScroll(Screen& screen, Node& box, Node& list, Node& bar);
  GalleryScroll(const GalleryScroll&) = delete;
  GalleryScroll& operator=(const GalleryScroll&) = delete;

  // After the entries changed: the range of those shown now, and back at the top.
  void Fit();
  // Brings the entries `offset` units further up (clamped to the range).
  void ScrollTo(float offset);
  float Offset() const { return offset_; }
  float Range() const { return range_; }
  // An entry that takes clicks itself drags the gallery too; the release that ends a drag is no click.
  void Follow(Node& entry);

 private:
  void Press();
  void Drag(Vec2 at);
  void DragBar(Vec2 at);
  void Place();

  Node& box_;
  Node& list_;
  Node& bar_;
  Node& handle_;
  float base_;  // the list's height in the layout, at the top of the range
  float offset_ = 0, range_ = 0;
  bool dragging_ = false, moved_ = false;
  float dragStartY_ = 0, dragStartOffset_ = 0;
};

}  // namespace dw
