#include <gtest/gtest.h>

#include "frontend/host/TextFit.h"

namespace {
using Frontend::FittedText;
using Frontend::FitText;

// A character is as wide as half the pixel size, a line 1.2 times it: a monospaced font.
double HalfEm(int size, std::string_view run) { return static_cast<double>(run.size()) * size / 2.0; }
int Leading(int size) { return size * 12 / 10; }

TEST(TextFitTest, ATextThatDoesNotFitItsBoxIsSetAtTheLargestSizeThatDoes) {
  struct Case {
    const char* what;
    const char* text;
    int size, boxWidth, boxHeight;
    int fittedSize;
    std::vector<std::string> lines;
  } cases[] = {
      {"fits as asked", "ab cd", 20, 100, 24, 20, {"ab cd"}},
      {"a box lower than one line holds it", "ab cd", 20, 100, 10, 20, {"ab cd"}},
      // Two lines of 20 (48 px) in a 30 px box: one line at the largest size that is that wide.
      {"two lines too tall", "abcd efgh", 20, 80, 30, 17, {"abcd efgh"}},
      // "Datenschutzerklärung"-like: a word wider than the line shrinks rather than breaks.
      {"a word wider than the line", "abcdefghijkl", 20, 100, 0, 16, {"abcdefghijkl"}},
      {"nothing fits: the floor, broken",
       "abcdefghijklmnopqrstuvwxyz",
       20,
       100,
       0,
       10,
       {"abcdefghijklmnopqrst", "uvwxyz"}},
      {"no box: as asked", "abcdefgh", 20, 0, 0, 20, {"abcdefgh"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText fitted = FitText(c.text, c.size, c.boxWidth, c.boxHeight, HalfEm, Leading);
    EXPECT_EQ(fitted.pixelSize, c.fittedSize);
    EXPECT_EQ(fitted.block.lines, c.lines);
  }
}

TEST(TextFitTest, AShrunkTextMayStillWrapIfThatFitsTheBox) {
  // Four words of 4 in a 50 × 60 box: at 20 (10 px a character) each takes a line, and four lines
  // of 24 are too tall; a smaller size that still wraps is the fit.
  FittedText fitted = FitText("abcd efgh ijkl mnop", 20, 50, 60, HalfEm, Leading);
  EXPECT_LE(fitted.block.height, 60);
  EXPECT_LT(fitted.pixelSize, 20);
  for (const std::string& line : fitted.block.lines) EXPECT_LE(HalfEm(fitted.pixelSize, line), 50) << line;
  // The next size up would not fit.
  FittedText larger = FitText("abcd efgh ijkl mnop", fitted.pixelSize + 1, 50, 0, HalfEm, Leading);
  EXPECT_GT(larger.block.height, 60);
}

}  // namespace
