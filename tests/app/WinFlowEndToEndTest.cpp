#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::RunGame;
using Testing::RunResult;

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// A value of the plain preferences the run left in its data folder; -1 when absent.
int ReadPrefInt(const std::filesystem::path& data, const std::string& key) {
  std::ifstream in(data / "prefs.json");
  nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  return prefs.is_object() && prefs.contains(key) && prefs[key].is_number_integer() ? prefs[key].get<int>() : -1;
}

// From the SDK scene (the consent dialog answered with a tap on Accept) and the boot scene through five win popups
// (each closed with its button), then a new run.
TEST(WinFlowEndToEndTest, FiveLevelsFromAFreshStartThenTheNextRunResumesAtLevelSix) {
  Testing::TempDir data;
  std::string dataDir = " --data-dir " + data.path().string();
  RunResult first = RunGame("--headless --autoplay 5" + dataDir);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // The boot scene is second in the build, after the SDK scene: it loads scene 2, the game. That
  // line is an info line: the terminal does not show it, the log file in the data folder does.
  std::ifstream logFile(data.path() / "logs" / "lawnslide.log");
  std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(Has(log, "LOADING SCENE 2")) << "went through the boot scene\n" << log;
  EXPECT_FALSE(Has(first.output, "LOADING SCENE 2")) << first.output;
  EXPECT_EQ(ReadPrefInt(data.path(), "CanShowPersonalizedAds"), 1) << "the consent dialog was accepted";
  for (int level = 1; level <= 5; ++level)
    EXPECT_TRUE(Has(first.output, "level " + std::to_string(level) + ": won")) << first.output;

  RunResult second = RunGame("--headless --autoplay 1" + dataDir);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Has(second.output, "level 6: won")) << second.output;
  EXPECT_FALSE(Has(second.output, "level 1: won")) << second.output;
}

// --consent decline answers the dialog with its Decline button; the game still plays.
TEST(WinFlowEndToEndTest, DecliningConsentStillPlaysWithoutPersonalisedAds) {
  Testing::TempDir data;
  RunResult run = RunGame("--headless --autoplay 1 --consent decline --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "level 1: won")) << run.output;
  EXPECT_EQ(ReadPrefInt(data.path(), "CanShowPersonalizedAds"), 0);
  EXPECT_EQ(ReadPrefInt(data.path(), "userAge"), 16);  // the answer's default group, "16 or older"
}

// Under 16, Accept still gives no personalised ads: the publisher's SDK is started without them.
TEST(WinFlowEndToEndTest, AnAcceptedConsentUnderSixteenGivesNoPersonalisedAds) {
  Testing::TempDir data;
  RunResult run =
      RunGame("--headless --log-level info --autoplay 1 --consent accept --age 12 --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadPrefInt(data.path(), "CanShowPersonalizedAds"), 1);
  EXPECT_EQ(ReadPrefInt(data.path(), "userAge"), 15);
  EXPECT_TRUE(Has(run.output, "personalised ads false")) << run.output;
  EXPECT_FALSE(Has(run.output, "personalised ads true")) << run.output;
}

}  // namespace
