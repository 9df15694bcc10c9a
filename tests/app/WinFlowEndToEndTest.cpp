#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

// Runs the game binary and collects what it prints. Arguments are fixed strings of the test.
RunResult RunGame(const std::string& arguments) {
  std::string command = std::string(LAWNSLIDE_GAME_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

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
