/*
 * Draws come from a seeded sequence, integers from a range without its end and fractions from one
 * that includes both ends. Scripted values are used up first, one per draw, and one that does not
 * fit is replaced by a seeded draw and leaves an error to be taken. Several tests run a second
 * generator with the same seed beside the first to know what the seeded draw must be.
 */
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace dw {
namespace {

// Pinned from an independent implementation of the same generator and mappings: a seed must give
// the same run on every compiler and standard library.
TEST(RandomTest, SeedGivesAFixedSequence) {
  Random random(42);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85}));
  random.Seed(42);
  // Seeding again restarts the sequence, so these are the first two draws above on another scale:
  // -0.832 lies 0.084 of the way from -1 to 1, which gave 8 out of 100, and -0.242 lies 0.379 of
  // the way, which gave 37.
  EXPECT_FLOAT_EQ(random.RangeF(-1, 1), -0.8322740793228149f);
  EXPECT_FLOAT_EQ(random.RangeF(-1, 1), -0.2420395165681839f);
  Random other(7);
  EXPECT_EQ(other.Range(INT_MIN, INT_MAX), 861469430);
  EXPECT_EQ(other.Range(10, 13), 10);
  EXPECT_EQ(other.Range(-5, 5), 3);
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedAnother) {
  Random a(123);
  Random b(123);
  Random c(124);
  int same = 0;
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000000);
    // A comparison adds 1 when it holds and 0 when not. Different seeds may still agree by chance,
    // so a few equal draws are allowed below.
    same += x == b.Range(0, 1000000);
    differ += x != c.Range(0, 1000000);
  }
  EXPECT_EQ(same, 100);
  EXPECT_GT(differ, 95);
}

TEST(RandomTest, IntegerDrawsStayInsideAndCoverTheRange) {
  const std::vector<std::pair<int, int>> ranges = {{0, 1}, {0, 6}, {-3, 2}, {1000, 1003}, {INT_MIN, INT_MAX}};
  Random random(9);
  for (const auto& [a, b] : ranges) {
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) {
      const int value = random.Range(a, b);
      ASSERT_GE(value, a);
      ASSERT_LT(value, b);
      ++seen[value];
    }
    // The widest range does not fit an int, so the difference is taken as long long. Only ranges
    // of up to six values are counted: with {0, 6} each value is due 1000 times out of 6000, give
    // or take 300.
    if (b - static_cast<long long>(a) <= 6) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(b - a)) << "[" << a << ", " << b << ")";
      for (const auto& [value, count] : seen) EXPECT_NEAR(count, 6000.0 / (b - a), 300) << value;
    }
  }
}

TEST(RandomTest, EmptyIntegerRangeGivesItsStart) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  // A range that runs backwards counts as empty too.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FractionalDrawsStayInsideBothEnds) {
  Random random(3);
  // Both start beyond the far end of the range, so the first draw replaces them.
  float low = 1;
  float high = 0;
  for (int i = 0; i < 20000; ++i) {
    const float value = random.RangeF(0.1f, 0.7f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.7f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.11f);
  EXPECT_GT(high, 0.69f);
  EXPECT_EQ(random.RangeF(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ScriptedValuesComeFirstThenTheSeededSequence) {
  Random scripted(5);
  Random plain(5);
  // A second call adds to the queue and does not replace it, which leaves 2, 0.1, 0.7, 5 in that
  // order.
  scripted.Script({2, 0.1});
  scripted.Script({0.7, 5});
  EXPECT_EQ(scripted.Scripted(), 4u);
  EXPECT_EQ(scripted.Range(0, 3), 2);
  // Both ends of a fractional draw are reachable, compared as the float they become.
  EXPECT_EQ(scripted.RangeF(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(scripted.RangeF(0.1f, 0.7f), 0.7f);
  // An empty range still uses up a scripted value, here the last one, and accepts its start
  // without an error.
  EXPECT_EQ(scripted.Range(5, 5), 5);
  EXPECT_EQ(scripted.Scripted(), 0u);
  EXPECT_FALSE(scripted.TakeError());
  // Scripted draws leave the seeded sequence where it was.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
}

TEST(RandomTest, ScriptedValueThatDoesNotFitIsReplacedAndReported) {
  struct Case {
    double value;
    bool fractional;
    std::string error;
  };
  const std::vector<Case> cases = {
      {7, false, "scripted value 7 is outside the draw [0, 3)"},
      {3, false, "scripted value 3 is outside the draw [0, 3)"},
      {-1, false, "scripted value -1 is outside the draw [0, 3)"},
      {1.5, false, "scripted value 1.5 is not a whole number for the draw [0, 3)"},
      {1.5, true, "scripted value 1.5 is outside the draw [0.1, 0.7]"},
      {0.05, true, "scripted value 0.05 is outside the draw [0.1, 0.7]"},
      {1e300, true, "scripted value 1e+300 is outside the draw [0.1, 0.7]"},
  };
  for (const Case& c : cases) {
    Random random(11);
    Random plain(11);
    random.Script({c.value});
    if (c.fractional) {
      // The misfit costs one seeded draw, so the replacement equals the first draw of a plain
      // generator with the same seed.
      EXPECT_EQ(random.RangeF(0.1f, 0.7f), plain.RangeF(0.1f, 0.7f)) << c.value;
    } else {
      EXPECT_EQ(random.Range(0, 3), plain.Range(0, 3)) << c.value;
    }
    EXPECT_EQ(random.TakeError(), c.error);
    EXPECT_FALSE(random.TakeError()) << "read once";
  }
}

TEST(RandomTest, FirstScriptErrorIsKeptUntilRead) {
  Random random;
  // 7 and 9 both miss [0, 3), and 1 fits. The error for 9 must not overwrite the one for 7.
  random.Script({7, 9, 1});
  random.Range(0, 3);
  random.Range(0, 3);
  EXPECT_EQ(random.Range(0, 3), 1);
  EXPECT_EQ(random.TakeError(), "scripted value 7 is outside the draw [0, 3)");
}

}  // namespace
}  // namespace dw
