/*
 * Keeps a table from operation names to functions with their argument counts, and runs bindings
 * against it. A binding is cut into calls at ";" and each call into words at white space; each
 * call is then looked up and its argument count checked. The whole binding is validated before its
 * first call runs, so a bad last call also holds back the earlier ones.
 */
#include "engine/operations.hpp"

#include <algorithm>
#include <sstream>

namespace dw {

void Operations::Add(const std::string& name, std::function<void(const OperationArgs&)> run, int arity) {
  // Adding a name that is already there replaces its function and arity.
  table_[name] = Entry{std::move(run), arity};
}

void Operations::Add(const std::string& name, std::function<void()> run) {
  Add(name, [run = std::move(run)](const OperationArgs&) { run(); }, 0);
}

std::vector<std::string> Operations::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : table_) names.push_back(name);
  return names;
}

std::vector<std::string> Operations::Split(const std::string& binding) {
  std::vector<std::string> parts;
  std::istringstream in(binding);
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

const Operations::Entry* Operations::Check(const std::string& name, size_t args, std::string& error) const {
  auto it = table_.find(name);
  if (it == table_.end()) {
    error = "no operation named \"" + name + "\" on this screen";
    return nullptr;
  }
  // A negative arity skips the count check.
  if (it->second.arity >= 0 && static_cast<size_t>(it->second.arity) != args) {
    error = "\"" + name + "\" takes " + std::to_string(it->second.arity) + " argument(s), not " + std::to_string(args);
    return nullptr;
  }
  return &it->second;
}

bool Operations::Call(const std::string& name, const OperationArgs& args, std::string& error) const {
  const Entry* entry = Check(name, args.size(), error);
  if (entry) entry->run(args);
  return entry != nullptr;
}

std::vector<std::vector<std::string>> Operations::Calls(const std::string& binding) {
  std::vector<std::vector<std::string>> calls;
  size_t start = 0;
  while (start <= binding.size()) {
    // When no ";" is left, min turns npos into the end of the text, and the next start lies past
    // it, which ends the loop. "A x;;B" gives {A, x} and {B}: the empty piece has no words and is
    // dropped.
    const size_t end = std::min(binding.find(';', start), binding.size());
    if (auto parts = Split(binding.substr(start, end - start)); !parts.empty()) calls.push_back(std::move(parts));
    start = end + 1;
  }
  return calls;
}

bool Operations::Valid(const std::string& binding, std::string& error) const {
  const auto calls = Calls(binding);
  if (calls.empty()) {
    error = "empty binding";
    return false;
  }
  // The first word is the name and is not counted: "A x y" is checked with 2 arguments.
  for (const auto& call : calls)
    if (!Check(call.front(), call.size() - 1, error)) return false;
  return true;
}

bool Operations::Call(const std::string& binding, std::string& error) const {
  if (!Valid(binding, error)) return false;
  for (const auto& call : Calls(binding))
    if (!Call(call.front(), OperationArgs(call.begin() + 1, call.end()), error)) return false;
  return true;
}

}  // namespace dw
