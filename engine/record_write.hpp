/*
 * Turns a record, or a list of records or plain values, into JSON text. RecordToJson owns the
 * JsonOut that the rest appends to. WriteObject hands a FieldWriter to the record's own Fields,
 * which calls it back with names and values, and each value goes to a WriteValue overload that
 * recurses into lists and nested records.
 */
#pragma once
// The writing half of the record form; light enough for any header.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json_out.hpp"
#include "engine/record.hpp"
#include "engine/shared_list.hpp"

namespace dw {

template <class T> void WriteValue(JsonOut& out, const T& value);

struct FieldWriter {
  JsonOut& out;
  // Further arguments that Fields passes with a member are accepted and dropped; only the name and
  // the value reach the output.
  template <class T, class... Rule> void operator()(const char* name, const T& value, Rule...) {
    out.Key(name);
    WriteValue(out, value);
  }
};

template <class T> void WriteValue(JsonOut& out, const std::vector<T>& list) {
  out.BeginArray();
  for (const auto& item : list) WriteValue(out, item);
  out.EndArray();
}

template <class T> void WriteValue(JsonOut& out, const SharedList<T>& list) {
  out.BeginArray();
  for (const auto& item : list.Entries()) WriteValue(out, *item);
  out.EndArray();
}

// A record's members, then the `unknown` ones it was read with.
template <class T> void WriteObject(JsonOut& out, const T& value, const UnknownMembers& unknown = {}) {
  out.BeginObject();
  FieldWriter writer{out};
  T::Fields(value, writer);
  for (const auto& [name, json] : unknown.members) {
    out.Key(name);
    out.Raw(json);
  }
  out.EndObject();
}

template <class T> void WriteValue(JsonOut& out, const T& value) {
  // bool comes first because std::is_unsigned_v<bool> is true: tested later, a flag would be
  // written as a number.
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_unsigned_v<T>) {
    out.Unsigned(value);
  } else if constexpr (std::is_integral_v<T>) {
    out.Int(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Float(static_cast<float>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else {
    // A nested record is written with the default empty `unknown`, so only the outermost one can
    // carry such members.
    WriteObject(out, value);
  }
}

template <class T> std::string RecordToJson(const T& record, const UnknownMembers& unknown) {
  JsonOut out;
  if constexpr (Record<T>) {
    WriteObject(out, record, unknown);
  } else {
    WriteValue(out, record);  // a content list
  }
  return out.Take();
}

}  // namespace dw
