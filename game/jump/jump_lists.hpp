#pragma once
// The board's layouts as the screen ships them (data/layouts/jump_lists.json): the fixed layout
// "One" first, then the alternative layouts, each a list of cells with their place, flags and links.
// A link names a cell of the same layout, or "One/NAME" a cell of the fixed layout; a link of the
// fixed layout that names none of its own cells leads into whichever layout is on show.
#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace dw {

class DataFiles;

struct JumpCellDate {
  std::string Name;
  dw::Vec2 At;
  bool Start = false;
  bool Chose = false;
  bool End = false;
  bool Build = false;
  std::string Text;  // a fixed cell's own text (the alternative layouts' cells get theirs at each load)
  std::vector<std::string> Next;

  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("At", s.At); v("Start", s.Start); v("Chose", s.Chose); v("End", s.End);
    v("Build", s.Build); v("Text", s.Text); v("Next", s.Next);
  }
};

struct JumpListDate {
  std::string Name;
  std::vector<dw::JumpCellDate> Cells;

  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("Cells", s.Cells); }
};

struct JumpListsDate {
  std::vector<dw::JumpListDate> Lists;

  template <class S, class V> static void Fields(S& s, V& v) { v("Lists", s.Lists); }
};

inline constexpr const char* kJumpListsFile = "layouts/jump_lists.json";
inline constexpr const char* kFixedList = "One";

// Reads the layouts; false with `error` when the file is missing or malformed, or when a layout
// lacks cells or a link names no cell.
bool ReadJumpLists(const DataFiles& files, JumpListsDate& into, std::string& error);

}  // namespace dw
