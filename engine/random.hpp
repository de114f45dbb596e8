#pragma once
// The one random source. Integers are drawn in [a, b) (b excluded), fractional numbers in [a, b]
// (both ends included). Seedable for repeatable runs, scriptable for tests and the driver: scripted
// values are returned by the next draws in order.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // A uniform integer in [a, b); a when b <= a.
  int Range(int a, int b);
  // A uniform float in [a, b].
  float RangeF(float a, float b);

  // The next draws return these values in order, then the seeded sequence goes on.
  void Script(const std::vector<double>& values);
  size_t Scripted() const { return script_.size(); }
  // A scripted value that did not fit the draw that took it (the draw used a seeded value instead):
  // the message names the value and the range. Cleared by reading.
  std::optional<std::string> TakeError();

 private:
  std::uint64_t Next();
  std::optional<double> TakeScripted();
  // Keeps the first refusal until it is read.
  void Refuse(double value, const char* why, const std::string& draw);
  std::uint64_t state_[4] = {};
  std::deque<double> script_;
  std::optional<std::string> error_;
};

}  // namespace dw
