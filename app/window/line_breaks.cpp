#include "app/window/line_breaks.hpp"

#include <cctype>
#include <string_view>
#include <vector>

#include "engine/utf8.hpp"

namespace dw {

namespace {

constexpr std::string_view kClosing = "，。、；：？！）」』”’…—》〉】,.;:?!)]%";
constexpr std::string_view kOpening = "（「『“‘《〈【([";

bool IsIn(std::string_view marks, const std::string& piece) {
  return !piece.empty() && marks.find(piece) != std::string_view::npos && utf8::Length(piece) == 1;
}

bool IsLatin(const std::string& character) {
  return character.size() == 1 && (std::isalnum(static_cast<unsigned char>(character[0])) != 0);
}

// Whether `character` goes on the piece before it: a Latin run grows, and a sign takes the
// digits after it ("+15"), so no line ends on a bare "+".
bool JoinsBack(const std::string& back, const std::string& character) {
  if (!IsLatin(character)) return false;
  if (IsLatin(back.substr(back.size() - 1))) return true;
  return (back == "+" || back == "-") && std::isdigit(static_cast<unsigned char>(character[0])) != 0;
}

// A number with its sign ("+10", "-3"), one piece.
bool IsSigned(const std::string& piece) {
  return piece.size() > 1 && (piece[0] == '+' || piece[0] == '-') && std::isdigit(static_cast<unsigned char>(piece[1])) != 0;
}

// A Chinese character of a word: no mark, no space, no "·".
bool IsWordCharacter(const std::string& piece) {
  return utf8::Length(piece) == 1 && static_cast<unsigned char>(piece[0]) >= 0xE3 && !IsIn(kClosing, piece) &&
         !IsIn(kOpening, piece);
}

// How many characters of the word before a signed number go with it onto a new line: the word it
// counts ("金币+10", "上限+15").
constexpr size_t kCountedWord = 2;

// The keyword in square brackets that starts `rest` ("[弱点]", "[500]"), brackets and all; empty
// when `rest` starts no closed one.
std::string Keyword(const std::string& rest) {
  if (rest.empty() || rest[0] != '[') return {};
  const size_t close = rest.find(']');
  if (close == std::string::npos || rest.find('[', 1) < close) return {};
  return rest.substr(0, close + 1);
}

// The paragraph's pieces: a character each, a run of Latin letters and digits (with a sign before
// digits) as one, and a keyword in brackets as one, so that no line breaks inside it.
std::vector<std::string> Pieces(const std::string& paragraph) {
  std::vector<std::string> pieces;
  const size_t length = utf8::Length(paragraph);
  for (size_t i = 0; i < length; ++i) {
    const std::string character = utf8::Sub(paragraph, i, 1);
    if (const std::string keyword = character == "[" ? Keyword(utf8::Sub(paragraph, i, length - i)) : ""; !keyword.empty()) {
      pieces.push_back(keyword);
      i += utf8::Length(keyword) - 1;
    } else if (!pieces.empty() && JoinsBack(pieces.back(), character))
      pieces.back() += character;
    else
      pieces.push_back(character);
  }
  return pieces;
}

std::string BreakParagraph(const std::string& paragraph, int width, const std::function<int(const std::string&)>& measure) {
  std::vector<std::vector<std::string>> lines(1);
  std::string current;  // the last line's text, kept to measure it
  for (const std::string& piece : Pieces(paragraph)) {
    if (current.empty() || measure(current + piece) <= width) {
      lines.back().push_back(piece);
      current += piece;
      continue;
    }
    std::vector<std::string> next{piece};
    // A closing mark may not start the new line, an opening one not end the old: the piece beside
    // it goes over too, as long as something stays behind.
    std::vector<std::string>& last = lines.back();
    while (last.size() > 1 && (IsIn(kClosing, next.front()) || IsIn(kOpening, last.back()))) {
      next.insert(next.begin(), last.back());
      last.pop_back();
    }
    // Nor may a signed number start it away from the word it counts, if that word fits beside it.
    if (IsSigned(next.front()) && last.size() > kCountedWord) {
      std::string moved;
      bool word = true;
      for (size_t k = last.size() - kCountedWord; k < last.size(); ++k) {
        word = word && IsWordCharacter(last[k]);
        moved += last[k];
      }
      for (const std::string& over : next) moved += over;
      if (word && measure(moved) <= width) {
        next.insert(next.begin(), last.end() - kCountedWord, last.end());
        last.erase(last.end() - kCountedWord, last.end());
      }
    }
    current.clear();
    for (const std::string& moved : next) current += moved;
    lines.push_back(std::move(next));
  }
  std::string out;
  for (const auto& line : lines) {
    if (!out.empty()) out += '\n';
    for (const std::string& piece : line) out += piece;
  }
  return out;
}

}  // namespace

std::string BreakLines(const std::string& text, int width, const std::function<int(const std::string&)>& measure) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    out += BreakParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), width, measure);
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

}  // namespace dw
