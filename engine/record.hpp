#pragma once
// Records are plain structs that list their fields once, in declaration order:
//
//   struct CardList {
//     std::string Name;
//     std::vector<std::string> AllCard;
//     template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("AllCard", s.AllCard); }
//   };
//
// `S` is the record or a const record, so one list serves both writing and reading. An integer field
// may carry a rule after it: v("FatePoint", s.FatePoint, kCount).
// RecordToJson / RecordFromJson turn any such record into the compact save-file form and back.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace dw {

// The rule of an integer that counts something no rule of the game makes negative (fate points,
// battles won, days): a negative one read from a file is refused as damage.
struct CountRule {};
inline constexpr CountRule kCount{};

struct FieldProbe {
  template <class T, class... Rule> void operator()(const char*, T&, Rule...) {}
};

// The members at the top of a file that this version of the game does not know, each as its name and
// its JSON text (in name order). A record read with them is written back with them, so a file of a
// newer version loses none. Members of nested records are not kept.
struct UnknownMembers {
  std::vector<std::pair<std::string, std::string>> members;
  bool operator==(const UnknownMembers&) const = default;
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& p) { T::Fields(t, p); };

// Compact JSON in declaration order, then the `unknown` members; floats always carry a decimal point.
template <class T> std::string RecordToJson(const T& record, const UnknownMembers& unknown = {});

// Reads `text` into `out`: members the text lacks keep their defaults; the top-level members the
// record does not have go to `unknown` (when given), deeper ones are ignored.
// On failure returns false, leaves `out` as it was and describes the place in `error`
// (for example "AllCard[3].Cost: expected an integer, found a text").
template <class T>
bool RecordFromJson(std::string_view text, T& out, std::string& error, UnknownMembers* unknown = nullptr);

}  // namespace dw

#include "engine/record_write.hpp"
