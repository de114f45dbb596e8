#include "engine/screen.hpp"

#include <set>
#include <utility>

#include "engine/utf8.hpp"

namespace dw {

namespace {

// A longer path is refused: no tree of the game is nearly as deep, and each step costs a walk.
constexpr size_t kMaxPathSteps = 256;

// The steps of a path; "**/**" means no more than "**", so a run of them is one step.
std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    std::string part = path.substr(start, end - start);
    if (!part.empty() && !(part == "**" && !parts.empty() && parts.back() == "**")) parts.push_back(std::move(part));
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

// The first node in tree order that matches the steps. Each call goes one node deeper, and where
// the rest of the steps failed below a node is remembered, so that a path of many "**" costs at
// most the tree's size times its steps.
class Matcher {
 public:
  explicit Matcher(const std::vector<std::string>& segments) : segments_(segments) {}

  // The first match of segments[i...] below `node`.
  Node* Match(Node& node, size_t i) {
    if (i == segments_.size()) return &node;
    if (failed_.count({&node, i})) return nullptr;
    Node* found = Step(node, i);
    if (!found) failed_.insert({&node, i});
    return found;
  }

 private:
  Node* Step(Node& node, size_t i) {
    if (segments_[i] != "**") {
      Node* next = MatchOne(node, segments_[i]);
      return next ? Match(*next, i + 1) : nullptr;
    }
    if (i + 1 == segments_.size()) return &node;
    // Tree order: a child before its own subtree, and that subtree before the later children, so a
    // deep match in an earlier subtree wins over a shallow one further on.
    Node* named = MatchOne(node, segments_[i + 1]);
    for (const auto& child : node.Children()) {
      if (child.get() == named)
        if (Node* found = Match(*child, i + 2)) return found;
      if (Node* below = Match(*child, i)) return below;
    }
    return nullptr;
  }

  const std::vector<std::string>& segments_;
  std::set<std::pair<const Node*, size_t>> failed_;
};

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
  if (segments.size() > kMaxPathSteps) {
    error = "the path has " + std::to_string(segments.size()) + " steps; a path has at most " + std::to_string(kMaxPathSteps);
    return nullptr;
  }
  Node* found = Matcher(segments).Match(*start, 0);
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
  if (!node.interactable && !node.explainsRefusal) {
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
