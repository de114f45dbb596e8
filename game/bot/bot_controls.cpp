// The bot's hands: clicks on what a player can click, and its own draws.
#include "engine/node.hpp"
#include "game/bot/bot.hpp"
#include "game/bot/bot_controls.hpp"
#include "game/screens/game.hpp"
#include "game/screens/date_screen.hpp"

namespace dw {

namespace {

constexpr size_t kRecentControls = 12;

// "Parent/Name" of a control, enough to find it again on the screen.
std::string ControlName(const Node& node) {
  const Node* parent = node.Parent();
  return (parent ? parent->name + "/" : std::string()) + node.name;
}

}  // namespace

void Bot::Note(const std::string& what) {
  recent_.push_back(what);
  if (recent_.size() > kRecentControls) recent_.pop_front();
}

bool Bot::Click(DateScreen& screen, Node& node) {
  std::string error;
  const std::string name = ControlName(node);  // a click may remove its own control
  const std::string path = record_ ? screen.PathOf(node) : std::string();
  if (!screen.Click(node, error)) return false;
  if (record_) record_->Command("click " + path);
  Note(name);
  game_.Settle();  // a screen switch the click asked for happens now, as after a player's touch
  return true;
}

bool Bot::ClickAt(DateScreen& screen, Node& from, const std::string& path) {
  Node* node = from.FindPath(path);
  if (!node || !node->Active() || !node->interactable) return false;
  return Click(screen, *node);
}

void Bot::Witness(DateScreen& screen, const std::string& panel) {
  if (!record_) return;
  const int day = screen.Res.SaveDate.playerDate.Day;
  if (screen.Id() == ScreenId::Game && day != recordedDay_) {
    recordedDay_ = day;
    record_->Comment("day " + std::to_string(day));
  }
  if (witnessed_.insert(panel).second) {
    const std::string number = std::to_string(witnessed_.size());
    record_->Command("screenshot " + std::string(number.size() < 2 ? "0" : "") + number + "-" + panel);
  }
}

Node* Bot::Pick(const std::vector<Node*>& options) {
  if (options.empty()) return nullptr;
  return options[static_cast<size_t>(choices_.Range(0, static_cast<int>(options.size())))];
}

std::vector<Node*> BotClickables(Node& from) {
  std::vector<Node*> found;
  auto walk = [&found](auto& self, Node& node) -> void {
    if (!node.shown) return;
    if (node.interactable && (node.onClick || !node.binding.empty())) found.push_back(&node);
    for (const auto& child : node.Children()) self(self, *child);
  };
  for (const auto& child : from.Children()) walk(walk, *child);
  return found;
}

}  // namespace dw
