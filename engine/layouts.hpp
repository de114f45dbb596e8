#pragma once
// Screen layouts and templates: node trees read from JSON files under data/layouts/.
//
// A node is an object; every member is optional except "name":
//   {"name": "LoadGame", "type": "button", "rect": [0, -200, 360, 90], "text": "继续游戏",
//    "click": "SaveAndLoad.LoadGame", "children": [ ... ]}
// Members: name, use (a template the node starts as a copy of; screens only), type, rect [x, y, w, h], shown, interactable, hiddenAtRest, color, style, spacing, text, fontSize,
// textColor, align, pictureList, picture, tint, value, min, max, points [[x, y], ...], click,
// states {"name": bool}, anims {"Trigger" or "state=true": "kind"} (engine/tween.hpp), children.
// layouts/anims.json gives the animation of any trigger or state a node does not declare itself. Colours are "#rrggbb" or "#rrggbbaa".
// A file holds one node (a screen: its root's children are the screen's top-level objects) or, for
// templates, {"templates": [node, ...]} with each template found by its name. Nodes nest at most 64
// levels deep, counting the root.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace dw {

class Screen;

class DataFiles;

class Layouts {
 public:
  // Reads layouts/NAME.json for each screen and every file under layouts/templates/. Problems are
  // appended as "FILE: PLACE: PROBLEM"; returns false if there were any.
  bool Load(const DataFiles& files, const std::vector<std::string>& screens, std::vector<std::string>& problems);

  // A fresh copy of a screen's tree, or nullptr when there is no such screen.
  std::unique_ptr<Node> BuildScreen(const std::string& screen) const;
  // The screen's tree as its file gives it (read-only), or nullptr.
  const Node* ScreenLayout(const std::string& screen) const;
  const Node* Template(const std::string& name) const;
  // The template a screen's controller needs; a missing one is recorded as a layout problem of
  // `screen` (nullptr comes back, so building goes on and every missing piece is reported at once).
  const Node* Need(Screen& screen, const std::string& name) const;
  const AnimTable& DefaultAnims() const { return defaultAnims_; }
  // A copy of the template appended to `parent`, cued "Create" for its animation; nullptr when
  // there is no such template.
  Node* Instantiate(const std::string& name, Node& parent) const;

  // Reads one node tree from JSON text (for tests and tools); false with a message on error.
  static std::unique_ptr<Node> ParseNode(const std::string& text, const std::string& file, std::vector<std::string>& problems);

 private:
  std::map<std::string, std::unique_ptr<Node>> screens_;
  std::map<std::string, std::unique_ptr<Node>> templates_;
  AnimTable defaultAnims_;
};

}  // namespace dw
