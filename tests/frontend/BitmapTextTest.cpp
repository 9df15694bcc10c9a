/*
 * Checks that text is reduced to plain ASCII and that its layout wraps, counts lines and scales
 * with size.
 */
#include <gtest/gtest.h>

#include "frontend/headless/BitmapText.h"

using namespace Frontend;

namespace {

TEST(BitmapTextTest, NonAsciiBecomesOneQuestionMarkPerCharacter) {
  // Seven Cyrillic letters take 14 bytes in UTF-8 but give seven marks.
  EXPECT_EQ(ToAsciiText("Уровень 5"), "??????? 5");
  EXPECT_EQ(ToAsciiText("a\tb\nc"), "ab\nc");
  EXPECT_EQ(ToAsciiText("\xE2\x82"), "?");  // a cut-off sequence ends the text safely
}

TEST(BitmapTextTest, WrapsBetweenWordsAndBreaksAtNewlines) {
  BitmapTextLayout one = LayOutText("tap to continue", 10, 0);
  ASSERT_EQ(one.lines.size(), 1u);
  // Limiting to 60% of the measured width forces a wrap whatever the glyph widths are.
  BitmapTextLayout wrapped = LayOutText("tap to continue", 10, one.lines[0].width * 0.6f);
  EXPECT_EQ(wrapped.lines.size(), 2u);
  EXPECT_EQ(LayOutText("a\nb\nc", 10, 0).lines.size(), 3u);
  EXPECT_FLOAT_EQ(LayOutText("a\nb", 10, 0).height, 2 * LayOutText("a", 10, 0).height);
  EXPECT_FLOAT_EQ(LayOutText("abc", 20, 0).lines[0].width, 2 * LayOutText("abc", 10, 0).lines[0].width);
}

}  // namespace
