#pragma once
// A compact JSON writer: no whitespace, members in the order they are written.
#include <cstdint>
#include <string>
#include <string_view>

namespace dw {

class JsonOut {
 public:
  void BeginObject() { Separate(); text_ += '{'; first_ = true; }
  void EndObject() { text_ += '}'; first_ = false; }
  void BeginArray() { Separate(); text_ += '['; first_ = true; }
  void EndArray() { text_ += ']'; first_ = false; }
  void Key(std::string_view key);
  void Int(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void Float(float value);
  void Bool(bool value);
  void String(std::string_view value);
  // A value that is JSON text already, such as a member kept from a file.
  void Raw(std::string_view json);
  std::string Take() { return std::move(text_); }
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace dw
