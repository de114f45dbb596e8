#pragma once
// The reading half of the record form. It includes the JSON parser, which is slow to compile:
// include it only in the few files that instantiate readers (see DW_RECORD_IO).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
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
  void Fail(const std::string& expected, const Json& found) { Fail(expected, std::string(JsonKindName(found))); }
  void Fail(const std::string& expected, const std::string& found) {
    if (Failed()) return;
    error = (path.empty() ? std::string("top level") : path) + ": expected " + expected + ", found " + found;
  }
};

template <class T> void ReadValue(const Json& json, T& value, ReadPlace& place);

// An integer of the field's type, no less than `lowest`: a value that does not fit is damage, never
// wrapped around (2^64-1 is not -1).
template <class T>
void ReadInteger(const Json& json, T& value, ReadPlace& place, T lowest = std::numeric_limits<T>::min()) {
  const auto outOfRange = [&] {
    place.Fail("an integer from " + std::to_string(lowest) + " to " + std::to_string(std::numeric_limits<T>::max()),
               json.dump());
  };
  const auto take = [&](auto number) {
    if (!std::in_range<T>(number) || static_cast<T>(number) < lowest) return outOfRange();
    value = static_cast<T>(number);
  };
  if (json.is_number_unsigned()) return take(json.get<std::uint64_t>());
  if (json.is_number_integer()) return take(json.get<std::int64_t>());
  if (!json.is_number_float() || std::trunc(json.get<double>()) != json.get<double>()) return place.Fail("an integer", json);
  // 3.0 is still the integer 3; beyond what 64 bits hold, no integer field takes it.
  const double number = json.get<double>();
  constexpr double kBeyond = 9223372036854775808.0;  // 2^63
  if (number < -kBeyond || number >= kBeyond) return outOfRange();
  take(static_cast<std::int64_t>(number));
}

struct FieldReader {
  const Json& object;
  ReadPlace& place;
  template <class T, class... Rule> void operator()(const char* name, T& value, Rule...) {
    if (place.Failed()) return;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;  // missing members keep their defaults
    const size_t mark = place.path.size();
    if (!place.path.empty()) place.path += '.';
    place.path += name;
    if constexpr ((std::is_same_v<Rule, CountRule> || ...)) {
      ReadInteger(*it, value, place, T{0});
    } else {
      ReadValue(*it, value, place);
    }
    if (!place.Failed()) place.path.resize(mark);
  }
};

// The names a record's fields have in the file.
struct FieldNames {
  std::vector<const char*> names;
  template <class T, class... Rule> void operator()(const char* name, T&, Rule...) { names.push_back(name); }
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
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return place.Fail("true or false", json);
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(json, value, place);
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

// The members of `json` that record type T has no field for.
template <class T> UnknownMembers UnknownOf(const Json& json, const T& record) {
  UnknownMembers unknown;
  if constexpr (Record<T>) {
    FieldNames fields;
    T::Fields(record, fields);
    for (auto member = json.begin(); member != json.end(); ++member) {
      const std::string& name = member.key();
      const bool known = std::any_of(fields.names.begin(), fields.names.end(), [&](const char* field) { return name == field; });
      if (!known) unknown.members.emplace_back(name, member->dump());
    }
  }
  return unknown;
}

template <class T> bool RecordFromJson(std::string_view text, T& out, std::string& error, UnknownMembers* unknown) {
  Json json;
  if (!ParseJson(text, json, error)) return false;
  T value{};
  ReadPlace place;
  ReadValue(json, value, place);
  if (place.Failed()) {
    error = place.error;
    return false;
  }
  if (unknown) *unknown = UnknownOf(json, value);
  out = std::move(value);
  return true;
}

}  // namespace dw

// Instantiates the reader for one record type; put one line per type in a single .cpp.
#define DW_RECORD_IO(Type) \
  template bool dw::RecordFromJson<Type>(std::string_view, Type&, std::string&, dw::UnknownMembers*);
