/*
 * Builds a button through UiBuilder and clicks it off centre with simulated touches, to show that
 * layout scaling and hit testing agree.
 */
#include <gtest/gtest.h>

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace Engine;

TEST(UiBuilderTest, BuiltButtonTakesAClickAnywhereOnItsFace) {
  Testing::TestWorld t;
  t.world().App().screenWidth = 540;
  t.world().App().screenHeight = 960;
  auto* canvas = Content::Ui::MakeCanvas("Canvas");
  UI::Text* label = nullptr;
  auto* button = Content::Ui::MakeButton(&canvas->gameObject(), "Go", {.sizeDelta = {400, 160}}, "Go",
                                         Content::Palette::Accent, Content::Palette::AccentDark, &label);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Go");
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  t.Step();
  Rect r = button->gameObject().GetComponent<UI::RectTransform>()->ScreenRect();
  EXPECT_NEAR(r.width, 200, 1);  // 1080-wide layout on a 540-wide screen
  auto& input = t.world().Service<Input>();
  // Scaled by 540/1080, the 400 by 160 face measures 200 by 80, so an offset of (80, 30) is still
  // inside the half sizes of 100 and 40.
  input.PushTouch(0, r.Center() + Vector2{80, 30}, TouchPhase::Began);
  t.Step();
  // Press and release go in separate frames.
  input.PushTouch(0, r.Center() + Vector2{80, 30}, TouchPhase::Ended);
  t.Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
