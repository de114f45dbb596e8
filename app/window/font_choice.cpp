#include "app/window/font_choice.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace dw {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "PATH TIME" of a file or folder, with "-" for a time when it is missing.
std::string Stamp(const fs::path& path) {
  std::error_code ec;
  const auto time = fs::last_write_time(path, ec);
  return path.string() + ' ' + (ec ? std::string("-") : std::to_string(time.time_since_epoch().count()));
}

// What fontconfig's answer depends on. Installing or removing a font package refreshes the system
// font cache folder; a font put into a user's folder changes that folder.
std::string SetUp() {
  const std::string home = Env("HOME");
  const std::string dataHome = Env("XDG_DATA_HOME").empty() ? home + "/.local/share" : Env("XDG_DATA_HOME");
  const std::string cacheHome = Env("XDG_CACHE_HOME").empty() ? home + "/.cache" : Env("XDG_CACHE_HOME");
  const std::string config = Env("FONTCONFIG_FILE").empty() ? "/etc/fonts/fonts.conf" : Env("FONTCONFIG_FILE");
  std::string text = "FONTCONFIG_PATH=" + Env("FONTCONFIG_PATH") + " FONTCONFIG_SYSROOT=" + Env("FONTCONFIG_SYSROOT");
  for (const fs::path& place : {fs::path(config), fs::path("/etc/fonts/conf.d"), fs::path("/var/cache/fontconfig"),
                                fs::path(cacheHome) / "fontconfig", fs::path("/usr/share/fonts"),
                                fs::path("/usr/local/share/fonts"), fs::path(dataHome) / "fonts", fs::path(home) / ".fonts"})
    text += '\n' + Stamp(place);
  return text;
}

std::optional<FontFace> Remembered(const DataDir& saves) {
  const auto text = saves.Read(kFontChoiceFile);
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  FontFace face;
  std::string index;
  if (!std::getline(lines, face.file) || !std::getline(lines, index)) return std::nullopt;
  char* end = nullptr;
  face.index = static_cast<int>(std::strtol(index.c_str(), &end, 10));
  if (index.empty() || *end != '\0') return std::nullopt;
  if (FontChoiceText(face) != *text) return std::nullopt;  // the file or the set-up changed
  return face;
}

}  // namespace

// The face's file, its index, the file's size and time, and the set-up.
std::string FontChoiceText(const FontFace& face) {
  std::error_code ec;
  const auto size = fs::file_size(face.file, ec);
  return face.file + '\n' + std::to_string(face.index) + '\n' + (ec ? std::string("-") : std::to_string(size)) + ' ' +
         Stamp(face.file) + '\n' + SetUp() + '\n';
}

std::optional<FontFace> ChooseChineseFont(DataDir& saves, std::string& error) {
  if (auto face = Remembered(saves)) return face;
  auto face = FindChineseFont(error);
  if (face) saves.Write(kFontChoiceFile, FontChoiceText(*face));  // a save folder that cannot be written only costs time
  return face;
}

}  // namespace dw
