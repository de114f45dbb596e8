/*
 * Produces repeatable random numbers from a seeded four-word state, with a queue of scripted
 * values that takes precedence. Each ranged draw first consumes a scripted value if one waits; a
 * value that does not fit is recorded as an error and the draw falls back to the generator. The
 * number of generator steps a draw uses matters, because it shifts the results that follow.
 */
#include "engine/random.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace dw {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

template <class Number>
std::string Text(Number value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 advances the local seed on each call, so the four words come from different inputs.
  // Its mixing is one-to-one, so they cannot all be zero, a state the generator would never leave.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

// xoshiro256**: our own generator and mappings, so a seed gives the same run with any compiler or
// standard library.
std::uint64_t Random::Next() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

std::optional<double> Random::TakeScripted() {
  if (script_.empty()) return std::nullopt;
  const double value = script_.front();
  script_.pop_front();
  return value;
}

void Random::Refuse(double value, const char* why, const std::string& draw) {
  // Only the first refusal is kept until TakeError clears it.
  if (!error_) error_ = "scripted value " + Text(value) + " " + why + " the draw " + draw;
}

int Random::Range(int a, int b) {
  if (const auto value = TakeScripted()) {
    const bool inside = b <= a ? *value == a : *value >= a && *value < b;
    if (inside && *value == std::floor(*value)) return static_cast<int>(*value);
    Refuse(*value, inside ? "is not a whole number for" : "is outside", "[" + Text(a) + ", " + Text(b) + ")");
  }
  // An empty range uses no generator step.
  if (b <= a) return a;
  // Lemire's multiply-and-reject: unbiased, and almost never draws twice.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  // The high 32 bits of the product are the offset from a, below span; the low 32 bits decide
  // whether the draw is rejected.
  std::uint64_t product = (Next() >> 32) * span;
  if (static_cast<std::uint32_t>(product) < span) {
    // This equals 2^32 mod span, the number of surplus draws to reject: 4 for a span of 6. It is
    // below span, so the costly remainder is skipped when the low bits already reach span.
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) product = (Next() >> 32) * span;
  }
  return static_cast<int>(a + static_cast<std::int64_t>(product >> 32));
}

float Random::RangeF(float a, float b) {
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  if (const auto value = TakeScripted()) {
    // Compared as the float it becomes, so a scripted 0.7 reaches the end of RangeF(0.1f, 0.7f).
    if (std::abs(*value) <= std::numeric_limits<float>::max()) {
      // The check above comes first, since converting a double beyond float's range is undefined;
      // it also turns away NaN.
      const auto scripted = static_cast<float>(*value);
      if (scripted >= low && scripted <= high) return scripted;
    }
    Refuse(*value, "is outside", "[" + Text(a) + ", " + Text(b) + "]");
  }
  // 24 random bits over 2^24 - 1 steps: both ends come out exactly.
  const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1 << 24) - 1);
  // The ends may come in either order; the clamp keeps rounding from passing one.
  return std::clamp(static_cast<float>(a + (static_cast<double>(b) - a) * unit), low, high);
}

void Random::Script(const std::vector<double>& values) { script_.insert(script_.end(), values.begin(), values.end()); }

std::optional<std::string> Random::TakeError() { return std::exchange(error_, std::nullopt); }

}  // namespace dw
