#include "tests/texts/internal_forms.hpp"

#include <array>
#include <regex>

namespace dw::testing_support {

namespace {

// One code point of the Chinese range, as its UTF-8 bytes (the patterns below work on bytes).
#define HAN "(?:[\xE4-\xE9][\x80-\xBF][\x80-\xBF])"

// A form that does not belong on the screen, and what it is.
struct BannedForm {
  const char* what;
  const char* pattern;
  bool onlyInChinese;  // ASCII that is fine in a text of its own ("3/3") but not in a Chinese one
};
constexpr std::array<BannedForm, 12> kBannedForms = {{
    {"a deck entry or an enemy group (N/名/N)", "[^/\\s]+/[^/\\s]+/[^/\\s]+", false},
    {"a value command as the content writes it", "(增加|减少)" HAN HAN "[0-9]+(?!点|层|[0-9])", false},
    {"the short form 生限 (生命上限)", "生限", false},
    {"a run of question marks in place of a word", "\\?\\?|？？", false},
    {"an ASCII \"/\" that is not between two numbers", "(^|[^0-9])/|/([^0-9]|$)", true},
    {"an ASCII \"|\"", "\\|", true},
    {"an ASCII \"_\"", "_", true},
    {"an ASCII \"->\"", "->", true},
    {"造物 (the game says 遗物)", "造物", false},
    {"金钱 (the game says 金币)", "金钱", false},
    {"another spelling of 命运点数", "命运点(?!数)|命运值|命运积分|命运币|命点", false},
    {"an English member name", "[A-Za-z]{3,}", false},
}};

// Words that contain a banned form by right: a record's name is its identity and the rules look it
// up, key names are what the keyboard says, and confusion masks the numbers on purpose.
constexpr std::array<std::string_view, 2> kAllowedWords = {"万能金钱", "Tab"};
constexpr std::array<std::string_view, 2> kConfusionMasks = {"???", "????"};

bool HasChinese(std::string_view text) {
  static const std::regex han(HAN);
  return std::regex_search(text.begin(), text.end(), han);
}

// The text with each allowed word blanked out, so that what is left around it is still checked.
std::string WithoutAllowedWords(std::string_view text) {
  std::string left(text);
  for (std::string_view word : kAllowedWords)
    for (size_t at; (at = left.find(word)) != std::string::npos;) left.replace(at, word.size(), " ");
  return left;
}

}  // namespace

std::vector<std::string> InternalForms(std::string_view text) {
  std::vector<std::string> found;
  for (std::string_view mask : kConfusionMasks)
    if (text == mask) return found;
  const std::string checked = WithoutAllowedWords(text);
  const bool chinese = HasChinese(text);
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> compiled;
    for (const BannedForm& form : kBannedForms) compiled.emplace_back(form.pattern);
    return compiled;
  }();
  for (size_t i = 0; i < kBannedForms.size(); ++i) {
    if (kBannedForms[i].onlyInChinese && !chinese) continue;
    if (std::regex_search(checked, patterns[i])) found.emplace_back(kBannedForms[i].what);
  }
  return found;
}

std::vector<std::string> TextFaults(const std::vector<ShownText>& texts) {
  std::vector<std::string> faults;
  for (const ShownText& shown : texts)
    for (const std::string& form : InternalForms(shown.text))
      faults.push_back(shown.where + ": \"" + shown.text + "\": " + form);
  return faults;
}

}  // namespace dw::testing_support
