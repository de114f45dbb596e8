#include "app/window/font_finder.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace dw {

namespace {

using PatternHandle = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// fontconfig always matches some font; it is usable only if it really has Chinese characters
// (梦 境 医 生: the title and the player's name).
bool CoversChinese(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (FcChar32 c : {0x68A6u, 0x5883u, 0x533Bu, 0x751Fu})
    if (!FcCharSetHasChar(chars, c)) return false;
  return true;
}

std::optional<FontFace> Match() {
  PatternHandle wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")), FcPatternDestroy);
  if (!wanted || !FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern)) return std::nullopt;
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternHandle font(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  if (!font || result != FcResultMatch || !CoversChinese(font.get())) return std::nullopt;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (FcPatternGetInteger(font.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFace> FindChineseFont(std::string& error) {
  auto face = Match();
  FcFini();  // the game asks fontconfig nothing else: its configuration and caches can go
  if (!face)
    error = "no font with Chinese characters is installed; on Debian install one with "
            "\"sudo apt install fonts-noto-cjk\" (or fonts-wqy-microhei)";
  return face;
}

}  // namespace dw
