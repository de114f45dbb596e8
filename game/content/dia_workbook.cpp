/*
 * Holds the two tables that describe the dialogue sheet and turns one line cell into a DiaDate.
 * ReadDiaLine splits the cell at its slashes, keeps the attribute part in Add, then lets each
 * entry of the marker table pick its value out of Add and store it through a member pointer. A new
 * attribute therefore needs a table entry with exactly one of its two member pointers set, not new
 * parsing code.
 */
#include "game/content/dia_workbook.hpp"

#include "engine/utf8.hpp"
#include "engine/xlsx_sheet.hpp"

namespace dw {

const std::array<DiaListColumn, 8>& DiaListColumns() {
  static const std::array<DiaListColumn, 8> columns = {{
      {3, "LastChose", &XDiaDate::LastChose, '/'},
      {4, "JumpDia", &XDiaDate::JumpDia, '/'},
      {5, "Value", &XDiaDate::Value, '/'},
      {6, "AddThing", &XDiaDate::AddThing, '/'},
      {7, "EnterFight", &XDiaDate::EnterFight, '|'},  // each battle itself joins three names with "/"
      {8, "JumpScene", &XDiaDate::JumpScene, '/'},
      {9, "JumpSeek", &XDiaDate::JumpSeek, '/'},
      {10, "DiaBack", &XDiaDate::DiaBack, '/'},
  }};
  return columns;
}

const std::array<DiaMarker, 7>& DiaMarkers() {
  static const std::array<DiaMarker, 7> markers = {{
      {"明暗", "isDark", nullptr, &DiaDate::isDark, 1},
      {"角色", "CharPic", &DiaDate::CharPic, nullptr, 2},
      {"背景", "BackPic", &DiaDate::BackPic, nullptr, 2},
      {"小图", "InPic", &DiaDate::InPic, nullptr, 2},
      {"选项", "isChose", nullptr, &DiaDate::isChose, 1},
      {"条件", "NeedCon", &DiaDate::NeedCon, nullptr, 2},
      {"昵称", "CharName", &DiaDate::CharName, nullptr, 0},
  }};
  return markers;
}

bool ReadDiaLine(const std::string& cell, DiaDate& line, std::string& problem) {
  // Plain cells write DiaText alone, so the caller must pass a fresh line or older attributes stay
  // in it.
  if (cell.empty() || cell.front() != '1') {
    line.DiaText = cell;
    return true;
  }
  const size_t slash = cell.find('/');
  if (slash == std::string::npos) {
    problem = "the line \"" + cell + "\" starts with \"1\" (a line with attributes) but has no \"/\" before its text";
    return false;
  }
  line.Add = cell.substr(0, slash);
  // A second slash ends the text: "1明暗1/Hi/x" gives Add "1明暗1" and DiaText "Hi".
  const size_t end = cell.find('/', slash + 1);
  line.DiaText = cell.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
  // Each marker is looked for anywhere in the attributes; the first place it appears counts.
  for (const DiaMarker& marker : DiaMarkers()) {
    const size_t at = line.Add.find(marker.marker);
    if (at == std::string::npos) continue;
    // Positions here are bytes, while marker.length counts characters, hence utf8::Sub below. A
    // marker at the very end leaves an empty value, which turns a flag off.
    const std::string_view after = std::string_view(line.Add).substr(at + std::char_traits<char>::length(marker.marker));
    const std::string value = marker.length == 0 ? std::string(after) : utf8::Sub(after, 0, marker.length);
    if (marker.text) line.*marker.text = value;
    if (marker.flag) line.*marker.flag = value == "1";
  }
  return true;
}

std::string DiaCellName(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column) + " (" + ColumnLetters(column) + ")";
}

}  // namespace dw
