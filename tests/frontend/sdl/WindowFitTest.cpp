/*
 * Checks the default window size against a range of display sizes, and that two screenshots taken
 * in the same second get different names.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "frontend/sdl/SdlFrontEnd.h"
#include "frontend/sdl/WindowFit.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(WindowFitTest, TheDefaultWindowFitsTheDisplayAndKeepsNineBySixteen) {
  struct Case {
    int usableWidth, usableHeight;
    Frontend::WindowSize expected;
  } cases[] = {
      {1920, 1040, {527, 936}},  // a 1080p desktop with a panel: 90% of the usable height
      {2560, 1400, {540, 960}},  // room enough: the preferred size
      {800, 560, {284, 504}},    // a small screen
      {400, 1200, {360, 640}},   // a narrow one: the width decides
      {0, 0, {540, 960}},        // no display bounds known
  };
  for (const Case& c : cases) {
    // Each side may take 90% of its usable length: 1040 gives a height of 936 and a width of
    // 526.5, rounded to 527, while a usable width of 400 gives 360 and so a height of 640.
    Frontend::WindowSize size = Frontend::FitWindow(c.usableWidth, c.usableHeight, 960, 9.0f / 16.0f);
    EXPECT_EQ(size.width, c.expected.width) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(size.height, c.expected.height) << c.usableWidth << "x" << c.usableHeight;
    if (c.usableHeight > 0) {
      EXPECT_LE(size.height, 0.9 * c.usableHeight);
    }
  }
}

TEST(WindowFitTest, ScreenshotsAreNamedByDateAndTimeAndNeverOverwriteEachOther) {
  Testing::TempDir dir;
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December.
  when.tm_year = 2026 - 1900, when.tm_mon = 11, when.tm_mday = 25, when.tm_hour = 14, when.tm_min = 3, when.tm_sec = 7;
  std::time_t t = std::mktime(&when);
  std::filesystem::path first = Frontend::ScreenshotPath(dir.path(), t);
  EXPECT_EQ(first.filename(), "lawnslide-2026-12-25_14-03-07.png");
  // With this file on disk the same time yields a name ending in -2.
  std::ofstream(first).put('x');
  EXPECT_EQ(Frontend::ScreenshotPath(dir.path(), t).filename(), "lawnslide-2026-12-25_14-03-07-2.png");
}

}  // namespace
