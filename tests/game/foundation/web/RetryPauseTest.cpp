/*
 * Walks one RetryPause through twelve calls and a reset. After 256 the next doubling would give
 * 512, so the cap of 300 takes over and repeats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/web/RetryPause.h"

namespace Game::Scripts::Tools {
namespace {

TEST(RetryPause, DoublesFromOneSecondUpToFiveMinutesAndStartsOverAfterReset) {
  RetryPause pause;
  std::vector<double> pauses;
  for (int i = 0; i < 12; ++i) pauses.push_back(pause.Next());
  EXPECT_EQ(pauses, (std::vector<double>{1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300, 300}));
  pause.Reset();
  EXPECT_EQ(pause.Next(), 1.0);
}

}  // namespace
}  // namespace Game::Scripts::Tools
