#pragma once
// Records are plain structs that list their fields once, in declaration order:
//
//   struct CardList {
//     std::string Name;
//     std::vector<std::string> AllCard;
//     template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("AllCard", s.AllCard); }
//   };
//
// `S` is the record or a const record, so one list serves both writing and reading.
// RecordToJson / RecordFromJson turn any such record into the compact save-file form and back.
#include <string>
#include <string_view>
#include <type_traits>

namespace dw {

struct FieldProbe {
  template <class T> void operator()(const char*, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& p) { T::Fields(t, p); };

// Compact JSON in declaration order; floats always carry a decimal point.
template <class T> std::string RecordToJson(const T& record);

// Reads `text` into `out`: members the text lacks keep their defaults, unknown members are ignored.
// On failure returns false, leaves `out` as it was and describes the place in `error`
// (for example "AllCard[3].Cost: expected an integer, found a string").
template <class T> bool RecordFromJson(std::string_view text, T& out, std::string& error);

}  // namespace dw

#include "engine/record_write.hpp"
