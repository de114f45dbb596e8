#pragma once
// The backlog of the dialogue on show: every line shown so far, with its speaker, in a scrollable
// list the player opens over the dialogue (its button, the wheel turned up, a key) and closes back
// onto the same line. Opening, scrolling and closing never move the dialogue on.
#include <memory>
#include <string>
#include <vector>

namespace dw {

class GalleryScroll;
class Layouts;
class Node;
class Operations;
class Screen;

struct DiaLogLine {
  std::string speaker;  // "" for narration
  std::string text;
  bool operator==(const DiaLogLine&) const = default;
};

class DiaLog {
 public:
  DiaLog();
  ~DiaLog();
  DiaLog(const DiaLog&) = delete;
  DiaLog& operator=(const DiaLog&) = delete;

  // Finds the list "Log" under the dialogue panel `dialogue` and registers "DiaLog.Open",
  // "DiaLog.Close" and "DiaLog.Toggle".
  void Bind(Screen& screen, Node& dialogue, const Layouts& layouts, Operations& operations);

  // A new dialogue starts an empty backlog.
  void Clear();
  void Note(const std::string& speaker, const std::string& text);
  const std::vector<DiaLogLine>& Lines() const { return lines_; }

  // Opens the list at its newest line, while the dialogue panel is on show with a line to list.
  void Open();
  void Close();
  void Toggle();
  bool IsOpen() const;
  // The mouse wheel over the dialogue, in notches (up is positive): up opens the list; while it is
  // open the wheel scrolls it.
  void Wheel(float notches);

 private:
  Node* dialogue_ = nullptr;
  Node* panel_ = nullptr;  // "Log", over everything else of the dialogue panel
  Node* list_ = nullptr;   // one copy of "DiaLogLine" per line
  const Layouts* layouts_ = nullptr;
  std::unique_ptr<GalleryScroll> scroll_;
  std::vector<DiaLogLine> lines_;
};

}  // namespace dw
