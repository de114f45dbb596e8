/*
 * Walks the JSON files under two data folders and asks SDL_ttf whether the font has each character
 * of their strings. CheckGlyphs finds and opens the font, CheckFiles reads and reports, and
 * CheckStrings collects into a map that is new for each file, so a character missing from two
 * files is reported for both.
 */
#include "app/window/glyph_check.hpp"

#include <SDL_ttf.h>
#include <utf8.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/window/font_finder.hpp"
#include "app/window/sdl_handles.hpp"
#include "engine/data_files.hpp"
#include "engine/json.hpp"
#include "engine/utf8.hpp"

namespace dw {

namespace {

// Each missing code point once per file, with the first text that uses it.
using Missing = std::map<char32_t, std::string>;

void CheckStrings(const Json& json, TTF_Font* font, Missing& missing) {
  if (json.is_structured()) {
    // Iterating an object yields its values, so keys are not checked.
    for (const auto& item : json) CheckStrings(item, font, missing);
    return;
  }
  if (!json.is_string()) return;
  const std::string& text = json.get_ref<const std::string&>();
  for (auto it = text.begin(); it != text.end();) {
    const char32_t c = ::utf8::unchecked::next(it);  // the JSON reader has already checked the UTF-8
    // Control characters below 0x20, such as a line break (0x0A), are not expected to have a
    // glyph.
    if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing.emplace(c, text);
  }
}

std::string CodePoint(char32_t c) {
  char hex[16];
  // Pads to at least four digits: 0x41 gives U+0041, while 0x1F600 gives U+1F600.
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  std::string glyph;
  ::utf8::unchecked::append(c, std::back_inserter(glyph));
  return std::string(hex) + " \"" + glyph + "\"";
}

// One line per missing glyph; 1 if there was any.
int CheckFiles(const DataFiles& files, TTF_Font* font, std::ostream& out) {
  int code = 0;
  for (const char* folder : {"content", "layouts"}) {
    for (const auto& path : files.ListTree(folder)) {
      Json json;
      std::string error;
      // Other file types get no text here and are skipped with the unreadable ones.
      const auto text = path.ends_with(".json") ? files.Read(path) : std::nullopt;
      if (!text || !ParseJson(*text, json, error)) continue;  // --check-content reports broken files
      Missing missing;
      CheckStrings(json, font, missing);
      for (const auto& [c, where] : missing)
        out << "data/" << path << ": the font has no glyph for " << CodePoint(c) << " (in \"" << utf8::Sub(where, 0, 40)
            << "\")\n";
      if (!missing.empty()) code = 1;
    }
  }
  return code;
}

}  // namespace

int CheckGlyphs(const DataFiles& files, std::ostream& out) {
  std::string error;
  const auto face = FindChineseFont(error);
  if (!face) {
    out << "dreamward: " << error << "\n";
    return 1;
  }
  if (TTF_Init() != 0) {
    out << "dreamward: cannot start the text renderer: " << TTF_GetError() << "\n";
    return 1;
  }
  FontHandle font(TTF_OpenFontIndex(face->file.c_str(), 16, face->index));
  if (!font) out << "dreamward: cannot open the font " << face->file << ": " << TTF_GetError() << "\n";
  const int code = font ? CheckFiles(files, font.get(), out) : 1;
  // The font must be closed before TTF_Quit; left to the end of the scope, it would be closed
  // after it.
  font.reset();
  TTF_Quit();
  return code;
}

}  // namespace dw
