#include <gtest/gtest.h>

#include "frontend/host/TextLayout.h"

namespace {
using Frontend::LayOutText;
using Frontend::TextBlock;

// 10 pixels a character (a code point, not a byte), like a monospaced font.
double Mono(std::string_view run) {
  int points = 0;
  for (char c : run) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return points * 10.0;
}

TEST(TextLayoutTest, LinesBreakAsTheDesktopsTextDoes) {
  struct Case {
    const char* text;
    int wrap;
    std::vector<std::string> lines;
    int width;
  } cases[] = {
      {"one two", 150, {"one two"}, 70},                   // fits: as wide as itself
      {"aaa bbb ccc", 80, {"aaa bbb", "ccc"}, 80},         // several lines: as wide as the wrap
      {"aaa bbb ccc", 75, {"aaa", "bbb ccc"}, 75},         // a break needs room for its space too
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}, 110},            // no wrapping
      {"abcdefghij", 35, {"abc", "def", "ghi", "j"}, 35},  // a word too long breaks where it must
      {"a\nbb", 0, {"a", "bb"}, 20},                       // '\n' always breaks
      {"a\n\nb", 100, {"a", "", "b"}, 100},
      {"\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9",
       35,
       {"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9"},
       35},
      {"wide", 5, {"w", "i", "d", "e"}, 5},  // narrower than a character: one a line
  };
  for (const Case& c : cases) {
    TextBlock block = LayOutText(c.text, c.wrap, 24, Mono);
    EXPECT_EQ(block.lines, c.lines) << c.text;
    EXPECT_EQ(block.width, c.width) << c.text;
    EXPECT_EQ(block.height, 24 * static_cast<int>(c.lines.size())) << c.text;
  }
  TextBlock empty = LayOutText("", 100, 24, Mono);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_EQ(empty.width, 0);
}

TEST(TextLayoutTest, LineMetricsAreTheDesktopFontRenderersForDejaVu) {
  // Measured with the desktop's renderer: line height and ascent at these pixel sizes.
  struct Case {
    int px, lineHeight, ascent;
  } cases[] = {{12, 14, 12}, {20, 24, 19}, {33, 39, 31}, {64, 75, 60}};
  for (const Case& c : cases) {
    Frontend::LineMetrics m = Frontend::DejaVuLineMetrics(c.px);
    EXPECT_EQ(m.lineHeight, c.lineHeight) << c.px;
    EXPECT_EQ(m.ascent, c.ascent) << c.px;
  }
}

}  // namespace
