#pragma once
// The operation table of a screen: layouts' bindings, the driver and the bot call the same
// operations by name ("Control.SickTimePass", "Control.EnterTrain 三连战").
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dw {

using OperationArgs = std::vector<std::string>;

class Operations {
 public:
  // `arity` is the number of arguments the operation needs; -1 takes any number.
  void Add(const std::string& name, std::function<void(const OperationArgs&)> run, int arity = 0);
  // Same, for operations without arguments.
  void Add(const std::string& name, std::function<void()> run);
  bool Has(const std::string& name) const { return table_.count(name) != 0; }
  std::vector<std::string> Names() const;

  // Runs a binding: one or more calls separated by ";", each the operation's name and then its
  // arguments separated by spaces. Nothing runs, and `error` says why, if any call names an unknown
  // operation or has the wrong number of arguments.
  bool Call(const std::string& binding, std::string& error) const;
  bool Call(const std::string& name, const OperationArgs& args, std::string& error) const;
  // Checks a binding without running it.
  bool Valid(const std::string& binding, std::string& error) const;

  static std::vector<std::string> Split(const std::string& call);
  static std::vector<std::vector<std::string>> Calls(const std::string& binding);

 private:
  struct Entry {
    std::function<void(const OperationArgs&)> run;
    int arity;
  };
  const Entry* Check(const std::string& name, size_t args, std::string& error) const;
  std::map<std::string, Entry> table_;
};

}  // namespace dw
