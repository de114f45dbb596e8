/*
 * Removal is timed by a clock that the tests advance by hand, so nothing waits on real time. Each
 * case attaches the timer to one child, moves the clock and counts what the list still holds.
 */
#include "engine/des_self.hpp"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(DesSelfTest, RemovesItsObjectAfterItsTimeAndNotBefore) {
  Clock clock;
  Node list("List");
  Node& hit = list.Add("Hit");
  list.Add("Other");
  DesSelf::Attach(hit, clock, 0.5f);
  // 29 steps of 1/60 s add up to about 0.483 s, just short of 0.5; the thirtieth reaches it.
  for (int frame = 0; frame < 29; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(list.ChildCount(), 2u);
  clock.Advance(1.0 / 60);
  ASSERT_EQ(list.ChildCount(), 1u);
  EXPECT_EQ(list.Child(0)->name, "Other");
}

TEST(DesSelfTest, AnObjectRemovedSoonerCancelsTheRemoval) {
  Clock clock;
  Node list("List");
  Node& hit = list.Add("Hit");
  DesSelf::Attach(hit, clock, 0.2f);
  list.RemoveChildren();
  clock.Advance(1.0);  // would touch a destroyed node if the timer were still due
  EXPECT_EQ(list.ChildCount(), 0u);
}

}  // namespace
}  // namespace dw
