/*
 * Reads layout files into node trees and hands out copies of them. Load reads the templates, then
 * the wanted screens, then the default animations, adding faults to a list as it goes. ParseTree
 * parses one text and a NodeReader walks it, copying a template where a node says "use" and then
 * applying the node's own members from tables of names. The finished trees stay in maps as models,
 * which BuildScreen and Instantiate clone, so changing a copy leaves the model alone.
 */
#include "engine/layouts.hpp"

#include <functional>

#include "engine/data_files.hpp"
#include "engine/json.hpp"
#include "engine/screen.hpp"
#include "engine/tween.hpp"

namespace dw {

namespace {

using Setter = std::function<bool(const Json&, Node&)>;

// In these three makers the comma makes the assignment count as true, so a setter returns false
// just when the value's type is wrong, and then leaves the field as it was.
Setter Text(std::string Node::*field) {
  return [field](const Json& j, Node& n) { return j.is_string() && (n.*field = j.get<std::string>(), true); };
}
Setter Number(float Node::*field) {
  return [field](const Json& j, Node& n) { return j.is_number() && (n.*field = j.get<float>(), true); };
}
Setter Flag(bool Node::*field) {
  return [field](const Json& j, Node& n) { return j.is_boolean() && (n.*field = j.get<bool>(), true); };
}

const std::map<std::string, Color Node::*>& ColourMembers() {
  static const std::map<std::string, Color Node::*> members = {
      {"color", &Node::color}, {"textColor", &Node::textColor}, {"tint", &Node::tint}};
  return members;
}

// Every member a node may have besides its colours; anything else is a typo worth reporting.
const std::map<std::string, Setter>& Members() {
  // A setter returns false for a wrong form and Read words the problem. "name", "use" and
  // "children" change nothing here, as Read and Start deal with them; they are listed so that they
  // are not reported as unknown.
  static const std::map<std::string, Setter> members = {
      {"name", [](const Json&, Node&) { return true; }},
      {"use", [](const Json& j, Node&) { return j.is_string(); }},
      {"children", [](const Json& j, Node&) { return j.is_array(); }},
      {"type", Text(&Node::type)},
      {"style", Text(&Node::style)},
      {"text", Text(&Node::text)},
      {"align", Text(&Node::align)},
      {"pictureList", Text(&Node::pictureList)},
      {"picture", Text(&Node::picture)},
      {"click", Text(&Node::binding)},
      {"fontSize", Number(&Node::fontSize)},
      {"spacing", Number(&Node::spacing)},
      {"value", Number(&Node::value)},
      {"min", Number(&Node::minValue)},
      {"max", Number(&Node::maxValue)},
      {"shown", Flag(&Node::shown)},
      {"interactable", Flag(&Node::interactable)},
      {"hiddenAtRest", Flag(&Node::hiddenAtRest)},
      {"seeThrough", Flag(&Node::seeThrough)},
      {"rect",
       [](const Json& j, Node& n) {
         if (!j.is_array() || j.size() != 4) return false;
         for (const auto& v : j)
           if (!v.is_number()) return false;
         n.rect = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
         return true;
       }},
      {"points",
       [](const Json& j, Node& n) {
         if (!j.is_array()) return false;
         for (const auto& p : j) {
           if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
           // Appended, so on a copied template these come after the template's own points.
           n.points.push_back({p[0].get<float>(), p[1].get<float>()});
         }
         return true;
       }},
      {"anims",
       [](const Json& j, Node& n) {
         if (!j.is_object()) return false;
         for (const auto& [key, v] : j.items()) {
           if (!v.is_string() || !IsTweenKind(v.get<std::string>())) return false;
           // A key the template has too is replaced and its other keys stay, so a node can change
           // one animation alone; the states below work the same way.
           n.anims[key] = v.get<std::string>();
         }
         return true;
       }},
      {"states",
       [](const Json& j, Node& n) {
         if (!j.is_object()) return false;
         for (const auto& [key, v] : j.items()) {
           if (!v.is_boolean()) return false;
           n.states[key] = v.get<bool>();
         }
         return true;
       }},
  };
  return members;
}

// Nodes nested deeper than this are refused: copying, drawing and searching a tree recurse, and no
// shipped screen nests a tenth as deep.
constexpr int kMaxNodeDepth = 64;

// Builds nodes from one file's JSON. A fault is noted and reading goes on, so one pass can report
// several; `problems` belongs to the caller and must outlive the reader.
struct NodeReader {
  std::string file;
  std::vector<std::string>& problems;
  // The templates a screen's node may start from ("use"); nullptr while reading templates.
  const std::map<std::string, std::unique_ptr<Node>>* templates = nullptr;
  bool ok = true;

  void Problem(const std::string& place, const std::string& what) {
    problems.push_back(file + ": " + place + ": " + what);
    ok = false;
  }

  void ReadColor(const Json& json, Color& color, const std::string& place) {
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    if (json.is_string()) {
      const std::string& s = json.get_ref<const std::string&>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
        // Alpha starts at 255, so "#ff8000" gives 255, 128, 0, 255: three pairs fill the first
        // three parts, while a nine-character text fills the fourth as well.
        std::uint8_t parts[4] = {0, 0, 0, 255};
        bool good = true;
        for (size_t k = 0; k < (s.size() - 1) / 2; ++k) {
          const int hi = hex(s[1 + 2 * k]), lo = hex(s[2 + 2 * k]);
          good = good && hi >= 0 && lo >= 0;
          parts[k] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        if (good) {
          color = {parts[0], parts[1], parts[2], parts[3]};
          return;
        }
      }
    }
    Problem(place, "a colour is written \"#rrggbb\" or \"#rrggbbaa\"");
  }

  // A node is blank, or with "use" a copy of that template, its own members and children added.
  // So a big screen keeps each panel in a file of its own under templates/.
  std::unique_ptr<Node> Start(const Json& json, const std::string& here) {
    auto use = json.find("use");
    if (use == json.end() || !use->is_string()) return std::make_unique<Node>();
    const std::string wanted = use->get<std::string>();
    if (!templates) {
      Problem(here, "only a screen's nodes may \"use\" a template");
    } else if (auto found = templates->find(wanted); found == templates->end()) {
      Problem(here, "no template \"" + wanted + "\"");
    } else {
      return found->second->Clone();
    }
    return std::make_unique<Node>();
  }

  // Returns nullptr when there is no object or no name to work with; other faults still give a
  // node. `place` is the path of the parent, so a child "Title" of "Menu" is reported as
  // "Menu/Title".
  std::unique_ptr<Node> Read(const Json& json, const std::string& place, int depth = 1) {
    if (!json.is_object()) {
      Problem(place, "expected a node object");
      return nullptr;
    }
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) {
      Problem(place, "a node needs a \"name\"");
      return nullptr;
    }
    const std::string here = place.empty() ? name->get<std::string>() : place + "/" + name->get<std::string>();
    auto node = Start(json, here);
    // Set after Start, as a copied template brings its own name.
    node->name = name->get<std::string>();

    for (const auto& [key, value] : json.items()) {
      if (auto colour = ColourMembers().find(key); colour != ColourMembers().end()) {
        ReadColor(value, (*node).*(colour->second), here);
        continue;
      }
      auto setter = Members().find(key);
      if (setter == Members().end()) {
        Problem(here, "unknown member \"" + key + "\"");
      } else if (!setter->second(value, *node)) {
        Problem(here, "member \"" + key + "\" has the wrong form");
      }
    }
    // Children are added to those a template's copy already has, not put in their place.
    if (auto children = json.find("children"); children != json.end() && children->is_array()) {
      // The root is at depth 1, so a node at depth 64 may have an empty list but no children. The
      // check stands before the recursive call, which bounds how far Read recurses.
      if (depth == kMaxNodeDepth && !children->empty()) {
        Problem(here, "its children are nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        return node;
      }
      for (const auto& child : *children)
        if (auto built = Read(child, here, depth + 1)) node->Add(std::move(built));
    }
    return node;
  }
};

// A screen's tree, which may use `templates`; or, with `into`, a file of templates read into it.
std::unique_ptr<Node> ParseTree(const std::string& text, const std::string& file, std::vector<std::string>& problems,
                                const std::map<std::string, std::unique_ptr<Node>>* templates,
                                std::map<std::string, std::unique_ptr<Node>>* into) {
  Json json;
  std::string error;
  if (!ParseJson(text, json, error)) {
    problems.push_back(file + ": " + error);
    return nullptr;
  }
  NodeReader reader{file, problems, templates};
  if (into) {
    auto list = json.find("templates");
    if (!json.is_object() || list == json.end() || !list->is_array()) {
      problems.push_back(file + ": expected {\"templates\": [...]}");
      return nullptr;
    }
    // A template is kept under its name even when one of its members was at fault; a later one of
    // the same name replaces it.
    for (const auto& item : *list)
      if (auto node = reader.Read(item, "")) (*into)[node->name] = std::move(node);
    // The templates are in `into`, so nullptr here does not mean failure.
    return nullptr;
  }
  auto node = reader.Read(json, "");
  // One fault anywhere in a screen drops its whole tree, so no half-read screen is kept.
  return reader.ok ? std::move(node) : nullptr;
}

}  // namespace

// No templates are passed, so a node with "use" is a problem here and the result is nullptr.
std::unique_ptr<Node> Layouts::ParseNode(const std::string& text, const std::string& file,
                                         std::vector<std::string>& problems) {
  return ParseTree(text, file, problems, nullptr, nullptr);
}

bool Layouts::Load(const DataFiles& files, const std::vector<std::string>& screens, std::vector<std::string>& problems) {
  // Counted so that problems already in the caller's list do not make this call fail.
  const size_t before = problems.size();
  // Screens copy templates while being parsed, so the templates have to be loaded first. List is
  // sorted, so when two files name the same template the later file name wins.
  for (const auto& name : files.List("layouts/templates", ".json")) {
    const std::string path = "layouts/templates/" + name + ".json";
    if (auto text = files.Read(path)) ParseTree(*text, files.Shown(path), problems, nullptr, &templates_);
  }
  for (const auto& screen : screens) {
    const std::string path = "layouts/" + screen + ".json";
    auto text = files.Read(path);
    if (!text) {
      problems.push_back(files.Shown(path) + ": the file is missing");
      continue;
    }
    if (auto node = ParseTree(*text, files.Shown(path), problems, &templates_, nullptr)) screens_[screen] = std::move(node);
  }
  const std::string anims = "layouts/anims.json";
  if (auto text = files.Read(anims)) {
    Json json;
    std::string error;
    if (!ParseJson(*text, json, error)) {
      problems.push_back(files.Shown(anims) + ": " + error);
    } else {
      for (const auto& [key, value] : json.items()) {
        if (value.is_string() && IsTweenKind(value.get<std::string>())) {
          defaultAnims_[key] = value.get<std::string>();
        } else {
          problems.push_back(files.Shown(anims) + ": " + key + ": not a kind of animation");
        }
      }
    }
  }
  return problems.size() == before;
}

std::unique_ptr<Node> Layouts::BuildScreen(const std::string& screen) const {
  const Node* layout = ScreenLayout(screen);
  return layout ? layout->Clone() : nullptr;
}

const Node* Layouts::ScreenLayout(const std::string& screen) const {
  auto it = screens_.find(screen);
  return it == screens_.end() ? nullptr : it->second.get();
}

const Node* Layouts::Template(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// Looks up as Template does, but puts a miss on the screen's list of problems; the caller still
// has to handle nullptr.
const Node* Layouts::Need(Screen& screen, const std::string& name) const {
  const Node* found = Template(name);
  if (!found) screen.AddProblem("missing template \"" + name + "\"");
  return found;
}

// The new node belongs to `parent`, and a missing template gives nullptr with nothing reported.
// The cue comes after Add, so it runs on the copy in its place in the tree and not on the
// template.
Node* Layouts::Instantiate(const std::string& name, Node& parent) const {
  const Node* source = Template(name);
  if (!source) return nullptr;
  Node& made = parent.Add(source->Clone());
  made.Cue("Create");  // effect objects burst, offers pop in: as their template declares
  return &made;
}

}  // namespace dw
