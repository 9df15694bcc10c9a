// The libraries the game opens only once it needs them: the loader maps none of them before
// main(), where each would cost every start its loading time, and a headless run (no text, no
// sound device) opens neither the text nor the sound one.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kOpenedWhenNeeded[] = {"libSDL2_ttf", "libfreetype", "libSDL2_mixer", "libcurl"};

TEST(LibrariesAtStartTest, TextSoundAndWebLibrariesAreNotLoadedBeforeMain) {
  Testing::RunResult needed = Testing::RunGame("", "readelf -d");  // readelf reads the binary; the game does not run
  ASSERT_EQ(needed.exitCode, 0) << needed.output;
  ASSERT_NE(needed.output.find("(NEEDED)"), std::string::npos) << needed.output;
  for (const char* library : kOpenedWhenNeeded) EXPECT_EQ(needed.output.find(library), std::string::npos) << library;
}

TEST(LibrariesAtStartTest, AHeadlessRunOpensNoTextOrSoundLibrary) {
  Testing::TempDir data;
  Testing::RunResult run =
      Testing::RunGame("--headless --mute --frames 30 --data-dir " + data.path().string(), "env LD_DEBUG=files");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("file="), std::string::npos) << "LD_DEBUG printed nothing";
  for (const char* library : {"libSDL2_ttf", "libfreetype", "libSDL2_mixer"})
    EXPECT_EQ(run.output.find(std::string("file=") + library), std::string::npos) << library;
}

}  // namespace
