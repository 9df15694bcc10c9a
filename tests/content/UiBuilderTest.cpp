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

// A button that cannot be pressed turns flat and pale (a tint alone made it darker, which reads
// as more solid); pressed again it says so through onRefused, and it comes back with the colours
// it had, a recolour made while it could be pressed included.
TEST(UiBuilderTest, DisabledButtonLooksDisabledRefusesAndComesBackAsItWas) {
  namespace P = Content::Palette;
  Testing::TestWorld t;
  auto* canvas = Content::Ui::MakeCanvas("Canvas");
  UI::Text* label = nullptr;
  auto* button = Content::Ui::MakeButton(&canvas->gameObject(), "Go", {.sizeDelta = {400, 160}}, "Go", P::Secondary,
                                         P::SecondaryDark, &label);
  auto* face = dynamic_cast<UI::Image*>(button->targetGraphic.Get());
  auto* edge = button->GetComponent<UI::Image>();
  t.Step();
  EXPECT_EQ(label->color, P::TextDark) << "dark ink on a light face";
  face->color = P::Accent;  // a dialog marks a choice
  t.Step();
  int clicks = 0, refused = 0;
  button->onClick.Add([&] { ++clicks; });
  button->onRefused.Add([&] { ++refused; });
  button->interactable = false;
  t.Step();
  EXPECT_EQ(face->color, P::DisabledFace);
  EXPECT_EQ(edge->color, P::DisabledEdge);
  EXPECT_EQ(label->color, P::DisabledInk);
  EXPECT_EQ(face->tint, Color::White()) << "no tint on top";
  button->Press();
  EXPECT_EQ(std::pair(clicks, refused), std::pair(0, 1));
  button->interactable = true;
  t.Step();
  EXPECT_EQ(face->color, P::Accent);
  EXPECT_EQ(edge->color, P::SecondaryDark);
  button->Press();
  EXPECT_EQ(std::pair(clicks, refused), std::pair(1, 1));
}

}  // namespace
