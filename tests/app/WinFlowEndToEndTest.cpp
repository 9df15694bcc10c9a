#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::RunGame;
using Testing::RunResult;

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// From the boot scene through five win popups (each closed with its button), then a new run.
TEST(WinFlowEndToEndTest, FiveLevelsFromAFreshStartThenTheNextRunResumesAtLevelSix) {
  Testing::TempDir data;
  std::string dataDir = " --data-dir " + data.path().string();
  RunResult first = RunGame("--headless --autoplay 5" + dataDir);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(Has(first.output, "LOADING SCENE 1")) << "started at the boot scene\n" << first.output;
  for (int level = 1; level <= 5; ++level)
    EXPECT_TRUE(Has(first.output, "level " + std::to_string(level) + ": won")) << first.output;

  RunResult second = RunGame("--headless --autoplay 1" + dataDir);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Has(second.output, "level 6: won")) << second.output;
  EXPECT_FALSE(Has(second.output, "level 1: won")) << second.output;
}

}  // namespace
