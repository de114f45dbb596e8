#pragma once
// A browser's list longer than its box: the entries slide inside a "scroll" box with a bar beside
// it, and a drag that starts on an entry moves the list as a drag on the box does, while the entry
// keeps its own press and release (a card still shows its text while held).
#include <memory>
#include <string>

namespace dw {

class GalleryScroll;
class Node;
class Screen;

class ScrolledList {
 public:
  // `path` names the "scroll" box under `from`; the box holds the entries' container `listName`
  // and the bar "Bar" with its knob "Handle".
  ScrolledList(Screen& screen, Node& from, const std::string& path, const std::string& listName);
  ~ScrolledList();
  ScrolledList(const ScrolledList&) = delete;
  ScrolledList& operator=(const ScrolledList&) = delete;

  // After the entries changed: every new entry passes its drags on, and the list is back at the top.
  void Fit();

  Node& Box;
  Node& List;

 private:
  std::unique_ptr<GalleryScroll> scroll_;
};

}  // namespace dw
