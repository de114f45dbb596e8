#pragma once
// One column of a rule table as a list of words (after any words given first), so that a checker
// can know exactly the words the rules answer; a row whose pick is empty is left out.
#include <string_view>
#include <vector>

namespace dw {

template <class Table, class Pick>
std::vector<std::string_view> TableColumn(const Table& table, Pick pick, std::vector<std::string_view> words = {}) {
  for (const auto& row : table)
    if (const std::string_view word = pick(row); !word.empty()) words.push_back(word);
  return words;
}

}  // namespace dw
