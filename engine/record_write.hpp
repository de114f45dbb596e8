/*
 * Turns a record into compact JSON text. RecordToJson starts a JsonOut and WriteValue chooses the
 * output by C++ type; a record runs its Fields with a FieldWriter, which emits each key and calls
 * WriteValue again, so the nesting follows the types.
 */
#pragma once
// The writing half of the record form; light enough for any header.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json_out.hpp"
#include "engine/shared_list.hpp"

namespace dw {

template <class T> void WriteValue(JsonOut& out, const T& value);

struct FieldWriter {
  JsonOut& out;
  template <class T> void operator()(const char* name, const T& value) {
    out.Key(name);
    WriteValue(out, value);
  }
};

// More specialised than the general template, so a vector never reaches its record branch.
template <class T> void WriteValue(JsonOut& out, const std::vector<T>& list) {
  out.BeginArray();
  for (const auto& item : list) WriteValue(out, item);
  out.EndArray();
}

template <class T> void WriteValue(JsonOut& out, const SharedList<T>& list) {
  out.BeginArray();
  // Entries are pointers; the records behind them are written, not the sharing.
  for (const auto& item : list.Entries()) WriteValue(out, *item);
  out.EndArray();
}

template <class T> void WriteValue(JsonOut& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T>) {
    out.Int(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Float(static_cast<float>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else {
    out.BeginObject();
    FieldWriter writer{out};
    T::Fields(value, writer);
    out.EndObject();
  }
}

template <class T> std::string RecordToJson(const T& record) {
  JsonOut out;
  WriteValue(out, record);
  return out.Take();
}

}  // namespace dw
