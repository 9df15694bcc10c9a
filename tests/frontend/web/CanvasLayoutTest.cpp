/*
 * Checks the step from a page's CSS size and pixel ratio to a canvas in device pixels with a 9:16
 * field centred in it, and the step from a page point to a field pixel. FitCanvas makes the layout
 * that ToScreenPixels reads, so the point conversion depends on the same scale and bar offsets
 * that the size cases check. Sizes and ratios that make no sense must still give a canvas of at
 * least one pixel a side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/web/CanvasLayout.h"

namespace {
using Frontend::CanvasLayout;
using Frontend::FitCanvas;

constexpr float kPortrait = 9.0f / 16.0f;

TEST(CanvasLayoutTest, TheCanvasTakesThePixelRatioAndTheFieldIsLetterboxedInIt) {
  struct Case {
    double cssW, cssH, ratio;
    int canvasW, canvasH;
    Frontend::PixelRect field;
  } cases[] = {
      {390, 844, 3, 1170, 2532, {0, 226, 1170, 2080}},  // a phone held upright: bars above and below
      {844, 390, 3, 2532, 1170, {937, 0, 658, 1170}},   // the same phone on its side
      {1280, 800, 1, 1280, 800, {415, 0, 450, 800}},    // a desktop window: bars left and right
      {1280, 800, 1.25, 1600, 1000, {518, 0, 563, 1000}},
      {360, 640, 2, 720, 1280, {0, 0, 720, 1280}},  // exactly 9:16: no bars
  };
  for (const Case& c : cases) {
    // For the upright phone, 390 × 3 = 1170 wide makes the field 1170 × 16 / 9 = 2080 high, and
    // the 452 left of 2532 splits into bars of 226. At ratio 1.25 the field's 562.5 rounds to 563,
    // and half of the remaining 1037 rounds down to 518.
    CanvasLayout layout = FitCanvas(c.cssW, c.cssH, c.ratio, kPortrait);
    EXPECT_EQ(layout.canvasWidth, c.canvasW) << c.cssW << "x" << c.cssH << "@" << c.ratio;
    EXPECT_EQ(layout.canvasHeight, c.canvasH) << c.cssW << "x" << c.cssH << "@" << c.ratio;
    EXPECT_EQ(layout.viewport.x, c.field.x) << c.cssW << "x" << c.cssH;
    EXPECT_EQ(layout.viewport.y, c.field.y) << c.cssW << "x" << c.cssH;
    EXPECT_EQ(layout.viewport.width, c.field.width) << c.cssW << "x" << c.cssH;
    EXPECT_EQ(layout.viewport.height, c.field.height) << c.cssW << "x" << c.cssH;
  }
}

TEST(CanvasLayoutTest, NonsenseSizesAndRatiosGiveAUsableCanvasWithinWebGlLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    double cssW, cssH, ratio;
  } cases[] = {{0, 0, 1},       {-5, 100, 2},    {nan, 300, 1},   {300, 500, 0}, {300, 500, -2},
               {300, 500, nan}, {300, 500, inf}, {3000, 2000, 4}, {1e7, 10, 1}};
  for (const Case& c : cases) {
    CanvasLayout layout = FitCanvas(c.cssW, c.cssH, c.ratio, kPortrait);
    EXPECT_GE(layout.canvasWidth, 1);
    // Scaling a width of 1e7 down to the limit takes a height of 10 far below one pixel, so the
    // lower bound matters here too.
    EXPECT_GE(layout.canvasHeight, 1);
    EXPECT_LE(layout.canvasWidth, Frontend::kMaxCanvasPixels) << c.cssW << "@" << c.ratio;
    EXPECT_LE(layout.canvasHeight, Frontend::kMaxCanvasPixels) << c.cssW << "@" << c.ratio;
    EXPECT_GE(layout.viewport.width, 1);
    EXPECT_LE(layout.viewport.x + layout.viewport.width, layout.canvasWidth);
  }
  // A bad ratio counts as 1; a ratio too large is lowered, keeping the shape.
  EXPECT_EQ(FitCanvas(300, 500, 0, kPortrait).canvasWidth, 300);
  CanvasLayout big = FitCanvas(3000, 2000, 4, kPortrait);
  // 3000 × 4 would be 12000 wide. The tolerance on the shape below leaves room for a height in
  // whole pixels.
  EXPECT_EQ(big.canvasWidth, 4096);
  EXPECT_NEAR(static_cast<double>(big.canvasHeight) / big.canvasWidth, 2000.0 / 3000.0, 0.001);
}

TEST(CanvasLayoutTest, PagePointsBecomeFieldPixelsFromTheBottomLeft) {
  CanvasLayout layout = FitCanvas(390, 844, 3, kPortrait);  // field 1170 × 2080 at y 226 device pixels
  struct Case {
    double cssX, cssY;
    float x, y;
  } cases[] = {
      {0, 226.0 / 3, 0, 2080},             // the field's top-left
      {390, (226.0 + 2080) / 3, 1170, 0},  // its bottom-right
      {195, 422, 585, 1040},               // the middle
      {100, 10, 300, 2080 - (30 - 226)},   // in the bar above: beyond the field's top
  };
  for (const Case& c : cases) {
    // The middle: 422 × 3 = 1266, less the bar's 226, is 1040 below the field's top and so 2080 -
    // 1040 = 1040 above its bottom. Points in the bars are not clamped: a CSS y of 10 gives 2276.
    Engine::Vector2 p = Frontend::ToScreenPixels(layout, c.cssX, c.cssY);
    EXPECT_NEAR(p.x, c.x, 0.01) << c.cssX << "," << c.cssY;
    EXPECT_NEAR(p.y, c.y, 0.01) << c.cssX << "," << c.cssY;
  }
}

}  // namespace
