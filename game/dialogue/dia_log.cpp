/*
 * Records the lines of the running dialogue and lists them on demand over the dialogue panel. Note
 * only appends to lines_; the visible entries are rebuilt from it at each opening, so a line noted
 * while the list is open appears at the next one. Bind has to come first: until then opening does
 * nothing, while Clear, Note and Close still work.
 */
#include "game/dialogue/dia_log.hpp"

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/title/gallery_scroll.hpp"

namespace dw {

namespace {
constexpr float kUnitsPerNotch = 120;  // about one entry
constexpr Color kNarration{198, 208, 234, 255};  // as the dialogue's narration text
}  // namespace

DiaLog::DiaLog() = default;
DiaLog::~DiaLog() = default;

void DiaLog::Bind(Screen& screen, Node& dialogue, const Layouts& layouts, Operations& operations) {
  dialogue_ = &dialogue;
  panel_ = &screen.Need(dialogue, "Log");
  Node& box = screen.Need(*panel_, "Box/List");
  list_ = &screen.Need(box, "Lines");
  layouts_ = &layouts;
  const Node* entry = layouts.Template("DiaLogLine");
  if (!entry || !entry->Find("Speaker") || !entry->Find("Text"))
    screen.AddProblem("template \"DiaLogLine\" is missing or lacks the texts \"Speaker\" and \"Text\"");
  scroll_ = std::make_unique<GalleryScroll>(screen, box, *list_, screen.Need(box, "Slider"));
  screen.Expose("DiaLog.Panel", *panel_);
  screen.Expose("DiaLog.Lines", *list_);
  operations.Add("DiaLog.Open", [this] { Open(); });
  operations.Add("DiaLog.Close", [this] { Close(); });
  operations.Add("DiaLog.Toggle", [this] { Toggle(); });
}

void DiaLog::Clear() {
  lines_.clear();
  Close();
}

void DiaLog::Note(const std::string& speaker, const std::string& text) { lines_.push_back({speaker, text}); }

void DiaLog::Open() {
  // Bind sets dialogue_, list_, layouts_ and scroll_ along with panel_, so the one null test
  // covers them all. An open list returns here too and keeps its scroll position.
  if (!panel_ || IsOpen() || !dialogue_->Active() || lines_.empty()) return;
  list_->RemoveChildren();
  for (const DiaLogLine& line : lines_) {
    Node* entry = layouts_->Instantiate("DiaLogLine", *list_);
    if (!entry) continue;
    if (Node* speaker = entry->Find("Speaker")) speaker->text = line.speaker;
    if (Node* text = entry->Find("Text")) {
      text->text = line.text;
      if (line.speaker.empty()) text->textColor = kNarration;
    }
  }
  panel_->shown = true;
  scroll_->Fit();
  scroll_->ScrollTo(scroll_->Range());  // the newest line, the one the dialogue stands at
}

void DiaLog::Close() {
  if (panel_) panel_->shown = false;
}

void DiaLog::Toggle() {
  if (IsOpen()) Close();
  else Open();
}

bool DiaLog::IsOpen() const { return panel_ && panel_->shown; }

void DiaLog::Wheel(float notches) {
  if (!IsOpen()) {
    if (notches > 0) Open();
    return;
  }
  // With the offset at 300, one notch up asks for 180 and one notch down for 420.
  scroll_->ScrollTo(scroll_->Offset() - notches * kUnitsPerNotch);  // up brings earlier lines into view
}

}  // namespace dw
