#include "engine/screen.hpp"

#include "engine/utf8.hpp"

namespace dw {

namespace {

// Empty steps are dropped, so "/A//B/" gives A and B; Resolve relies on this when it looks at the
// first character of a step.
std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

Node* MatchOne(Node& node, const std::string& segment) {
  // A lone "#" is looked up as a name; "#2" is the child at index 2, and "#x" matches nothing, not
  // even a node so named.
  if (segment.size() > 1 && segment[0] == '#') {
    int index = 0;
    if (!utf8::ParseInt(std::string_view(segment).substr(1), index) || index < 0) return nullptr;
    return node.Child(static_cast<size_t>(index));
  }
  return node.Find(segment);
}

// The first node in tree order that matches segments[i...] below `node`.
Node* Match(Node& node, const std::vector<std::string>& segments, size_t i) {
  if (i == segments.size()) return &node;
  if (segments[i] == "**") {
    // A trailing "**" matches the node itself, and repeated ones count as one.
    if (i + 1 == segments.size() || segments[i + 1] == "**") return Match(node, segments, i + 1);
    // Tree order: a child before its own subtree, and that subtree before the later children, so a
    // deep match in an earlier subtree wins over a shallow one further on.
    Node* named = MatchOne(node, segments[i + 1]);
    for (const auto& child : node.Children()) {
      if (child.get() == named)
        if (Node* found = Match(*child, segments, i + 2)) return found;
      // Passing i unchanged keeps "**" in force, so the search goes on below this child at any
      // depth.
      if (Node* below = Match(*child, segments, i)) return below;
    }
    return nullptr;
  }
  Node* next = MatchOne(node, segments[i]);
  return next ? Match(*next, segments, i + 1) : nullptr;
}

}  // namespace

Screen::Screen(std::unique_ptr<Node> root) : root_(root ? std::move(root) : std::make_unique<Node>()) {}

Node& Screen::Need(Node& from, const std::string& path) {
  if (Node* node = from.FindPath(path)) return *node;
  problems_.push_back("missing element \"" + (from.name.empty() ? path : from.name + "/" + path) + "\"");
  standIns_.push_back(std::make_unique<Node>(path));
  return *standIns_.back();
}

Node* Screen::Resolve(const std::string& path, std::string& error) {
  auto segments = Segments(path);
  Node* start = root_.get();
  if (!segments.empty() && segments[0][0] == '@') {
    auto field = fields_.find(segments[0].substr(1));
    if (field == fields_.end()) {
      error = "no element field \"" + segments[0].substr(1) + "\" on this screen";
      return nullptr;
    }
    start = field->second;
    segments.erase(segments.begin());
  }
  Node* found = Match(*start, segments, 0);
  if (!found) error = "no node at \"" + path + "\"";
  return found;
}

std::string Screen::PathOf(const Node& node) const {
  std::vector<std::string> steps;
  for (const Node* at = &node; at && at != root_.get(); at = at->Parent()) {
    const Node* parent = at->Parent();
    const std::string& name = at->name;
    // A driver command splits its words at spaces, and a path its steps at slashes.
    const bool readable = !name.empty() && name.find_first_of("/ \t") == std::string::npos && name[0] != '#' &&
                          name[0] != '@' && name != "**" && parent && parent->Find(name) == at;
    steps.push_back(readable ? name : "#" + std::to_string(at->SiblingIndex()));
  }
  std::string path;
  // Steps were gathered from the node upwards, so they are joined in reverse; the root itself
  // gives an empty path.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += (path.empty() ? "" : "/") + *step;
  return path;
}

static bool Reachable(const Node& node, const char* what, std::string& error) {
  if (node.Active()) return true;
  error = std::string("cannot ") + what + " \"" + node.name + "\": it is not shown";
  return false;
}

bool Screen::Click(Node& node, std::string& error) {
  if (!Reachable(node, "click", error)) return false;
  if (!node.interactable) {
    error = "cannot click \"" + node.name + "\": it is not interactable";
    return false;
  }
  if (node.onClick) {
    auto handler = node.onClick;  // a copy: the handler may remove its own node
    handler();
    return true;
  }
  if (node.binding.empty()) {
    error = "\"" + node.name + "\" does nothing when clicked";
    return false;
  }
  return operations.Call(node.binding, error);
}

bool Screen::Press(Node& node, std::string& error) {
  if (!Reachable(node, "press", error)) return false;
  // A node without a handler still accepts the press; only one that is not shown is an error.
  if (auto handler = node.onPress) handler();
  return true;
}

bool Screen::Release(Node& node, std::string& error) {
  if (!Reachable(node, "release", error)) return false;
  if (auto handler = node.onRelease) handler();
  return true;
}

bool Screen::Drag(Node& node, Vec2 to, std::string& error) {
  if (!Press(node, error)) return false;
  if (auto handler = node.onDrag) handler(to);
  // A press or drag handler that hides the node makes this fail, although onDrag has already run.
  return Release(node, error);
}

}  // namespace dw
