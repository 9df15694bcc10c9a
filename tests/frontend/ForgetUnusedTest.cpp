/*
 * Checks that stale entries are released and erased, and only on frames that are due for a check.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "frontend/host/ForgetUnused.h"

namespace {

struct Entry {
  int id;
  std::uint64_t lastUsed;
};

TEST(ForgetUnusedTest, OnlyOnTheCheckingFramesEntriesPastTheirAgeAreReleasedAndDropped) {
  std::map<int, Entry> entries{{1, {1, 0}}, {2, {2, 100}}, {3, {3, 240}}, {4, {4, 239}}};
  std::vector<int> released;
  auto release = [&](Entry& e) { released.push_back(e.id); };
  Frontend::ForgetUnused(entries, 479, 120, 240, release);  // not a checking frame
  EXPECT_TRUE(released.empty());
  // 480 is a multiple of 120, 479 is not. The ages are now 480, 380, 240 and 241, so only entry 3
  // stays.
  Frontend::ForgetUnused(entries, 480, 120, 240, release);
  EXPECT_EQ(released, (std::vector{1, 2, 4}));  // 480 - 240 = 240 is not past the age
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->first, 3);
}

}  // namespace
