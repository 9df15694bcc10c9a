/*
 * Checks the layout arithmetic first as plain functions and then through components. The function
 * tests turn a screen size into a scale factor and a RectSpace, pass RectDef values through
 * LayoutChild, and compare the resulting pixel rectangles, with y growing upwards. The fixture
 * tests build real objects and read the same kind of results from RectTransform. Expected numbers
 * are worked out by hand from a 1080×1920 reference or a round-numbered screen.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Allows a hundredth of a pixel on each value, because scales such as 4/3 do not give exact
// floats.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// One screen against the 1080×1920 reference; match runs from 0 (width decides) to 1 (height
// decides).
struct ScaleCase {
  Vector2 screen;
  float match;
  float expected;
};

// GoogleTest finds this by overload and uses it to name the failing case instead of dumping bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " match " << c.match; }

class ScaleFactorTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorTest, ScreenIsComparedWithTheReferenceAlongWidthHeightOrABlend) {
  const ScaleCase& c = GetParam();
  // The blend is made on logarithms. For 540×1920 the width ratio is 0.5 and the height ratio 1,
  // so match 0.5 gives the square root of 0.5, about 0.7071, where a plain average would give
  // 0.75.
  EXPECT_NEAR(CanvasScaleFactor(ScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, c.match, c.screen), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleFactorTest,
                         ::testing::Values(ScaleCase{{1080, 1920}, 0, 1}, ScaleCase{{540, 960}, 0, 0.5f},
                                           ScaleCase{{540, 960}, 1, 0.5f},
                                           ScaleCase{{1080, 2400}, 0, 1},                // taller phone, width kept
                                           ScaleCase{{1080, 2400}, 1, 1.25f},            // height kept
                                           ScaleCase{{540, 1920}, 0.5f, 0.70710678f}));  // log blend

TEST(LayoutTest, ConstantPixelSizeAndDegenerateInputsGiveUsableFactors) {
  EXPECT_EQ(CanvasScaleFactor(ScaleMode::ConstantPixelSize, 2, {1080, 1920}, 0, {10, 10}), 2);
  // A zero factor, a zero reference and a zero screen each fall back to 1, so later divisions by
  // the scale stay finite.
  EXPECT_EQ(CanvasScaleFactor(ScaleMode::ConstantPixelSize, 0, {1080, 1920}, 0, {10, 10}), 1);
  EXPECT_EQ(CanvasScaleFactor(ScaleMode::ScaleWithScreenSize, 1, {0, 0}, 0, {10, 10}), 1);
  EXPECT_EQ(CanvasScaleFactor(ScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, 0, {0, 0}), 1);
}

// A corner button, a stretched panel with margins and a centred box, at two resolutions of the
// same aspect: every rectangle keeps its place in proportion.
struct ResolutionCase {
  Vector2 screen;
  // Expected pixels per canvas unit, the screen width over 1080; 1440 gives 4/3.
  float scale;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y; }

class AnchorLayoutTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(AnchorLayoutTest, AnchoredRectanglesKeepTheirPlaceInProportion) {
  const ResolutionCase& c = GetParam();
  float s = c.scale;
  RectSpace screen =
      ScreenSpace(c.screen, CanvasScaleFactor(ScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, 0, c.screen));
  // In canvas units the screen has the reference size at each resolution, which is why the
  // definitions below need no scaling.
  EXPECT_NEAR(screen.size.x, 1080, 0.01f);
  EXPECT_NEAR(screen.size.y, 1920, 0.01f);

  // The pivot is the top right corner, so the offset places that corner at (1060, 1890);
  // subtracting 200×100 gives the lower left at (860, 1790).
  RectDef corner{.anchorMin = {1, 1},
                 .anchorMax = {1, 1},
                 .pivot = {1, 1},
                 .anchoredPosition = {-20, -30},
                 .sizeDelta = {200, 100}};
  ExpectRect(LayoutChild(screen, corner).PixelRect(), {(1080 - 220) * s, (1920 - 130) * s, 200 * s, 100 * s});

  // With stretched anchors sizeDelta is added to the parent's size, so a negative value shrinks
  // it: 1080 - 100 = 980 wide, split evenly by the centred pivot.
  RectDef panel{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-100, -200}};  // 50 / 100 margins
  RectSpace panelSpace = LayoutChild(screen, panel);
  ExpectRect(panelSpace.PixelRect(), {50 * s, 100 * s, 980 * s, 1720 * s});

  // The panel's bottom centre is at (540, 100); half of 300 to the left and 40 up gives (390,
  // 140).
  RectDef box{.anchorMin = {0.5f, 0},
              .anchorMax = {0.5f, 0},
              .pivot = {0.5f, 0},
              .anchoredPosition = {0, 40},
              .sizeDelta = {300, 80}};  // bottom centre of the panel
  ExpectRect(LayoutChild(panelSpace, box).PixelRect(), {390 * s, 140 * s, 300 * s, 80 * s});
}

INSTANTIATE_TEST_SUITE_P(Resolutions, AnchorLayoutTest,
                         ::testing::Values(ResolutionCase{{1080, 1920}, 1}, ResolutionCase{{540, 960}, 0.5f},
                                           ResolutionCase{{1440, 2560}, 4.0f / 3.0f}));

TEST(LayoutTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
  RectSpace screen = ScreenSpace({1000, 1000}, 1);
  // Anchors and pivot default to the centre, so the 400×200 window shrinks to 200×100 around (500,
  // 500).
  RectDef window{.sizeDelta = {400, 200}, .localScale = {0.5f, 0.5f}};
  RectSpace w = LayoutChild(screen, window);
  ExpectRect(w.PixelRect(), {400, 450, 200, 100});
  // Offset and size are both halved by the parent's scale: 10 units from the corner at (400, 450)
  // become 5 pixels.
  RectDef child{
      .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {10, 10}, .sizeDelta = {100, 50}};
  ExpectRect(LayoutChild(w, child).PixelRect(), {405, 455, 50, 25});
  RectDef mirrored = window;
  // A negative scale mirrors about the pivot, yet the pixel rectangle is still reported with a
  // positive width.
  mirrored.localScale = {-1, 1};
  ExpectRect(LayoutChild(screen, mirrored).PixelRect(), {300, 400, 400, 200});
}

TEST(LayoutTest, FitAspectCentresTheLargestRectangleOfThatShape) {
  // The second argument is width over height: 1 cuts a 200×100 box to its height, 2 cuts a 100×200
  // box to its width, and 0 leaves the box as it is.
  ExpectRect(FitAspect({0, 0, 200, 100}, 1), {50, 0, 100, 100});
  ExpectRect(FitAspect({0, 0, 100, 200}, 2), {0, 75, 100, 50});
  ExpectRect(FitAspect({0, 0, 100, 200}, 0), {0, 0, 100, 200});
}

TEST(LayoutTest, ClampScrollKeepsLargeContentCoveringTheViewAndSmallContentStill) {
  // View 0..100, content 300 long starting at 0: may move down to -200, never up.
  EXPECT_FLOAT_EQ(ClampScroll(0, 300, 0, 100, -50), -50);
  // The result is the part of the requested move that is allowed; here any upward move would
  // uncover the start of the view.
  EXPECT_FLOAT_EQ(ClampScroll(0, 300, 0, 100, 30), 0);
  // From -150 only 50 remain before the limit of -200, so a request for -80 is cut short.
  EXPECT_FLOAT_EQ(ClampScroll(-150, 300, 0, 100, -80), -50);
  // Content of 80 in a view of 100 cannot cover it, so no movement is allowed at all.
  EXPECT_FLOAT_EQ(ClampScroll(0, 80, 0, 100, 10), 0);
}

class RectTransformTest : public UiTesting::UiFixture {};

TEST_F(RectTransformTest, ComponentRectFollowsTheHierarchyAndTheScreenSize) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* panel = MakeRect("panel", &canvas->gameObject(), {0, 0}, {600, 400});
  auto* label = MakeRect("label", panel, {0, 0}, {0, 40})->GetComponent<RectTransform>();
  // Anchored along the panel's top edge. The panel spans 240 to 840 and 760 to 1160, so with zero
  // width delta and a top pivot the label is 600 wide and hangs down from 1160.
  label->SetAnchors({0, 1}, {1, 1});
  label->pivot = {0.5f, 1};
  ExpectRect(label->ScreenRect(), {240, 1160 - 40, 600, 40});
  // The local rectangle is measured from the pivot at the top centre, hence the negative x and y.
  ExpectRect(label->rect(), {-300, -40, 600, 40});

  // No step follows: the rectangles and the scale factor must reflect the new size as soon as they
  // are read.
  Screen::SetSize(540, 960);
  ExpectRect(label->ScreenRect(), {120, 560, 300, 20});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

TEST_F(RectTransformTest, LocalPositionIsThePivotOffsetFromTheParentPivot) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* content = MakeRect("content", &canvas->gameObject(), {0, 0}, {400, 400});
  auto* item = MakeRect("item", content, {0, 0}, {100, 100})->GetComponent<RectTransform>();
  item->SetAnchors({0, 1}, {0, 1});
  item->anchoredPosition = {60, -70};
  // The parent's top left corner lies at (-200, 200) from its centred pivot; adding (60, -70)
  // gives (-140, 130).
  EXPECT_EQ(item->LocalPosition(), Vector2(-140, 130));
  // The inverse: reaching the parent's pivot from that corner takes an anchored offset of (200,
  // -200), and the anchors stay unchanged.
  item->SetLocalPosition({0, 0});
  EXPECT_EQ(item->anchoredPosition, Vector2(200, -200));
  ExpectRect(item->ScreenRect(), {490, 910, 100, 100});
}

}  // namespace
