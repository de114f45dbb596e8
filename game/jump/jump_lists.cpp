#include "game/jump/jump_lists.hpp"

#include <algorithm>

#include "engine/data_files.hpp"
#include "engine/record_read.hpp"

DW_RECORD_IO(dw::JumpListsDate)

namespace dw {

namespace {

bool HasCell(const JumpListDate& list, const std::string& name) {
  return std::any_of(list.Cells.begin(), list.Cells.end(), [&name](const JumpCellDate& cell) { return cell.Name == name; });
}

// A link reaches a cell of its own layout or of "One"; a link of "One" that names none of its own
// cells must reach a cell of every other layout, since any of them may be on show.
bool Reached(const JumpListsDate& lists, size_t index, const std::string& next) {
  const std::string fixedPrefix = std::string(kFixedList) + "/";
  if (next.rfind(fixedPrefix, 0) == 0) return HasCell(lists.Lists.front(), next.substr(fixedPrefix.size()));
  if (HasCell(lists.Lists[index], next)) return true;
  return index == 0 && std::all_of(lists.Lists.begin() + 1, lists.Lists.end(),
                                   [&next](const JumpListDate& other) { return HasCell(other, next); });
}

std::string BrokenLink(const JumpListsDate& lists) {
  for (size_t index = 0; index < lists.Lists.size(); ++index)
    for (const JumpCellDate& cell : lists.Lists[index].Cells)
      for (const std::string& next : cell.Next)
        if (!Reached(lists, index, next))
          return lists.Lists[index].Name + "/" + cell.Name + " leads to \"" + next + "\", which is no cell";
  return {};
}

}  // namespace

bool ReadJumpLists(const DataFiles& files, JumpListsDate& into, std::string& error) {
  auto text = files.Read(kJumpListsFile);
  if (!text) {
    error = "the file is missing";
    return false;
  }
  JumpListsDate read;
  if (!RecordFromJson(*text, read, error)) return false;
  if (read.Lists.size() < 2 || read.Lists.front().Name != kFixedList) {
    error = "the fixed layout \"One\" comes first and at least one other layout follows it";
    return false;
  }
  for (const JumpListDate& list : read.Lists)
    if (list.Cells.empty()) {
      error = "the layout \"" + list.Name + "\" has no cells";
      return false;
    }
  if (error = BrokenLink(read); !error.empty()) return false;
  into = std::move(read);
  return true;
}

}  // namespace dw
