// What a player sees on the terminal: a default run is quiet, the log file has the detail, and a
// start without a display says so at once instead of hanging.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {
using Testing::RunGame;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The game with no display in its environment at all.
Testing::RunResult RunWithoutDisplay(const std::string& arguments) {
  return RunGame(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
}

TEST(QuietTerminalTest, ADefaultHeadlessAutoplayPrintsItsWinsAndAtMostAFewOtherLines) {
  Testing::TempDir data;
  Testing::RunResult run = RunGame("--headless --autoplay 3 --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> other;
  for (const std::string& line : Lines(run.output))
    if (line.rfind("level ", 0) != 0) other.push_back(line);
  EXPECT_LE(other.size(), 3u) << run.output;
  EXPECT_EQ(run.output.find("[info]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
  // The shipped analytics address is under .invalid: never asked, so no failure to warn of.
  EXPECT_EQ(run.output.find("Analytics upload failed"), std::string::npos) << run.output;
  // Everything from debug up is in the log file instead.
  std::ifstream file(data.path() / "logs" / "lawnslide.log");
  std::stringstream log;
  log << file.rdbuf();
  EXPECT_NE(log.str().find("[info]"), std::string::npos);
  EXPECT_NE(log.str().find("[debug]"), std::string::npos);
}

TEST(QuietTerminalTest, LogLevelInfoShowsMore) {
  Testing::TempDir data;
  Testing::RunResult run = RunGame("--headless --autoplay 1 --log-level info --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[info]"), std::string::npos) << run.output;
}

TEST(QuietTerminalTest, WithoutADisplayItSaysSoAndFails) {
  Testing::TempDir data;
  Testing::RunResult run = RunWithoutDisplay("--data-dir " + data.path().string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("no display found (set DISPLAY, or use --headless with --autoplay N or --frames N)"),
            std::string::npos)
      << run.output;
}

// Runs that would go on silently for ever are usage errors that say what to add.
TEST(QuietTerminalTest, RunsWithoutAnEndAreUsageErrorsThatSayWhatToAdd) {
  struct Case {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"--headless", "add --autoplay N (win N levels) or --frames N (run N frames)"},
      {"--headless --mute --consent accept", "add --autoplay N"},
      {"--headless --scene segment-walk --autoplay 1", "--autoplay plays the grid levels, not --scene segment-walk"},
  };
  for (const Case& c : cases) {
    Testing::TempDir data;
    Testing::RunResult run = RunGame(std::string(c.arguments) + " --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(Lines(run.output).size(), 1u) << run.output;
  }
  Testing::TempDir data;
  EXPECT_EQ(RunGame("--headless --frames 3 --data-dir " + data.path().string()).exitCode, 0) << "an end is enough";
}

}  // namespace
