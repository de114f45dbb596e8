/*
 * Parses JSON text and fills a record member by member. RecordFromJson parses the text, then
 * ReadValue picks a branch by the C++ type; for a record it runs Fields with a FieldReader, which
 * looks up each member and calls ReadValue again, while lists go through ReadList. One ReadPlace
 * is passed down by reference, its path growing on entry and trimmed on return. After its first
 * failure the remaining steps do nothing, and the caller's record is assigned only at the end.
 */
#pragma once
// The reading half of the record form. It includes the JSON parser, which is slow to compile:
// include it only in the few files that instantiate readers (see DW_RECORD_IO).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "engine/record.hpp"

namespace dw {

// Where in the document a value sits, for messages ("Cards[1].AllCard[0]").
class ReadPlace {
 public:
  std::string path;
  std::string error;
  bool Failed() const { return !error.empty(); }
  void Fail(const std::string& expected, const Json& found) {
    // The first failure is the one reported; the path is copied into the message here, so it need
    // not be trimmed afterwards.
    if (Failed()) return;
    error = (path.empty() ? std::string("top level") : path) + ": expected " + expected + ", found " + JsonKindName(found);
  }
};

template <class T> void ReadValue(const Json& json, T& value, ReadPlace& place);

struct FieldReader {
  const Json& object;
  ReadPlace& place;
  template <class T> void operator()(const char* name, T& value) {
    if (place.Failed()) return;
    // An explicit null counts as a missing member here, but a null inside a list is read as a
    // value and fails for an int item.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;  // missing members keep their defaults
    // For "AllCard" inside "Cards[1]" the path becomes "Cards[1].AllCard", then shrinks back to
    // this length for the next member.
    const size_t mark = place.path.size();
    if (!place.path.empty()) place.path += '.';
    place.path += name;
    ReadValue(*it, value, place);
    if (!place.Failed()) place.path.resize(mark);
  }
};

template <class List, class MakeItem>
void ReadList(const Json& json, List& list, ReadPlace& place, MakeItem&& read) {
  if (!json.is_array()) return place.Fail("a list", json);
  // A list present in the text replaces the default items instead of adding to them.
  list.clear();
  for (size_t i = 0; i < json.size() && !place.Failed(); ++i) {
    const size_t mark = place.path.size();
    place.path += "[" + std::to_string(i) + "]";
    read(json[i]);
    if (!place.Failed()) place.path.resize(mark);
  }
}

template <class T> void ReadValue(const Json& json, std::vector<T>& list, ReadPlace& place) {
  ReadList(json, list, place, [&](const Json& item) {
    T value{};
    ReadValue(item, value, place);
    list.push_back(std::move(value));
  });
}

template <class T> void ReadValue(const Json& json, SharedList<T>& list, ReadPlace& place) {
  ReadList(json, list, place, [&](const Json& item) {
    T value{};
    ReadValue(item, value, place);
    list.push_back(std::move(value));
  });
}

template <class T> void ReadValue(const Json& json, T& value, ReadPlace& place) {
  // bool is tested first because std::is_integral_v is also true for it.
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return place.Fail("true or false", json);
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    double number = 0;
    if (json.is_number_integer()) {
      number = static_cast<double>(json.get<std::int64_t>());
    } else if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>()) {
      number = json.get<double>();  // 3.0 is still the integer 3
    } else {
      return place.Fail("an integer", json);
    }
    // Checked before the cast, so 300 for an 8-bit unsigned field is refused instead of wrapping
    // to 44.
    if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
        number > static_cast<double>(std::numeric_limits<T>::max()))
      return place.Fail("an integer in range", json);
    value = static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return place.Fail("a number", json);
    value = static_cast<T>(json.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return place.Fail("a text", json);
    value = json.get_ref<const std::string&>();
  } else {
    if (!json.is_object()) return place.Fail("an object", json);
    FieldReader reader{json, place};
    T::Fields(value, reader);
  }
}

template <class T> bool RecordFromJson(std::string_view text, T& out, std::string& error) {
  Json json;
  if (!ParseJson(text, json, error)) return false;
  // Starting from a fresh T gives absent members T's defaults, not what out held before.
  T value{};
  ReadPlace place;
  ReadValue(json, value, place);
  if (place.Failed()) {
    error = place.error;
    return false;
  }
  out = std::move(value);
  return true;
}

}  // namespace dw

// Instantiates the reader for one record type; put one line per type in a single .cpp.
#define DW_RECORD_IO(Type) template bool dw::RecordFromJson<Type>(std::string_view, Type&, std::string&);
