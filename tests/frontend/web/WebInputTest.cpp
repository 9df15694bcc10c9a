// The browser's input routing end to end without a browser: page events as the DOM reports them
// (CSS pixels, the browser's own touch numbers), through the engine's input, UI event system and
// focus, to the game's swipe detector and to a popup's buttons.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "frontend/web/WebInput.h"
#include "tests/support/SwipeField.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;
using GameLogic::LevelLogic::Enums::Direction;

namespace {

// A 200 × 240 CSS canvas at pixel ratio 2: 400 × 480 device pixels, the 270 × 480 field at x 65.
constexpr double kCssWidth = 200, kCssHeight = 240, kRatio = 2;
constexpr double kMidX = 100, kMidY = 120;  // the field's middle, in CSS pixels

class WebInputTest : public ::testing::Test {
 protected:
  WebInputTest() : input(t.world()) {
    Log::SetConsoleEnabled(false);
    input.SetLayout(Frontend::FitCanvas(kCssWidth, kCssHeight, kRatio, 9.0f / 16.0f));
    Screen::SetSize(input.Layout().viewport.width, input.Layout().viewport.height);
    BuildPopup();
    t.Step(2);
  }
  ~WebInputTest() override { Log::SetConsoleEnabled(true); }

  // A hidden modal popup with one button over the field.
  void BuildPopup() {
    popup = GameObject::Create("Popup", field.Canvas());
    popup->AddComponent<RectTransform>()->Stretch();
    popup->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    popup->AddComponent<FocusScope>();
    GameObject* go = GameObject::Create("Ok", popup);
    go->AddComponent<RectTransform>()->sizeDelta = {160, 80};
    go->AddComponent<Image>();
    go->AddComponent<Button>()->onClick.Add([this] { ++presses; });
    popup->SetActive(false);
  }

  // A flick of a finger the browser numbers `touchId`, from the field's middle by (dx, dy) CSS px.
  void Flick(long touchId, double dx, double dy) {
    input.TouchStart(touchId, kMidX, kMidY);
    t.Step();
    input.TouchMove(touchId, kMidX + dx / 2, kMidY + dy / 2);
    t.Step();
    input.TouchMove(touchId, kMidX + dx, kMidY + dy);
    t.Step();
    input.TouchEnd(touchId, kMidX + dx, kMidY + dy, false);
    t.Step();
  }
  void Press(const char* key, const char* code) {
    input.Key(key, code, true, false, false);
    t.Step();
    input.Key(key, code, false, false, false);
    t.Step(6);  // a synthetic flick takes a few frames
  }
  std::vector<int> FingerIds() {
    std::vector<int> ids;
    for (const Touch& touch : Input::Current().Touches()) ids.push_back(touch.fingerId);
    return ids;
  }

  Testing::TestWorld t;
  Frontend::WebInput input;
  Testing::SwipeField field;  // after the world: it is built in it
  std::vector<Direction>& directions = field.directions;
  GameObject* popup = nullptr;
  int presses = 0;
  Engine::LogCapture quiet;  // the swipe threshold's settings asset is not loaded here
};

TEST_F(WebInputTest, ATouchFlickSwipesTheWayItMovesWhateverNumberTheBrowserGaveTheFinger) {
  struct Case {
    long touchId;
    double dx, dy;  // CSS pixels, y down
    Direction expected;
  } cases[] = {{0, 30, 0, Direction::Right},
               {7, -30, 0, Direction::Left},
               {123456, 0, -30, Direction::Top},
               {-4, 0, 30, Direction::Down}};
  for (const Case& c : cases) {
    directions.clear();
    Flick(c.touchId, c.dx, c.dy);
    ASSERT_FALSE(directions.empty()) << c.touchId;
    EXPECT_EQ(directions.back(), c.expected) << c.touchId;
    EXPECT_EQ(input.FingersDown(), 0);
  }
}

TEST_F(WebInputTest, FingersAreNumberedFromZeroInTheOrderTheyLandAndFreedNumbersComeBack) {
  input.TouchStart(31, kMidX, kMidY);
  input.TouchStart(32, kMidX + 10, kMidY);
  t.Step();
  EXPECT_EQ(FingerIds(), (std::vector{0, 1}));
  input.TouchEnd(31, kMidX, kMidY, false);
  input.TouchStart(33, kMidX, kMidY + 10);  // takes the first finger's number again
  t.Step();
  t.Step();
  EXPECT_EQ(FingerIds(), (std::vector{1, 0}));
  // Ends and moves of fingers the page never saw land change nothing.
  input.TouchEnd(99, kMidX, kMidY, true);
  input.TouchMove(98, kMidX, kMidY);
  EXPECT_EQ(input.FingersDown(), 2);
}

TEST_F(WebInputTest, AMouseDragSwipesAndLandsWhereThePointerIsOnTheField) {
  input.MouseButton(0, true, kMidX, kMidY);
  t.Step();
  // The middle of the field in the engine's pixels, origin bottom-left.
  EXPECT_NEAR(Input::Current().MousePosition().x, 135, 0.01);
  EXPECT_NEAR(Input::Current().MousePosition().y, 240, 0.01);
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
  input.MouseMove(kMidX, kMidY - 15);
  t.Step();
  input.MouseMove(kMidX, kMidY - 30);
  t.Step();
  input.MouseButton(0, false, kMidX, kMidY - 30);
  t.Step();
  EXPECT_EQ(directions, std::vector{Direction::Top});
  input.MouseButton(5, true, kMidX, kMidY);  // a button the engine has no name for
  t.Step();
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
}

TEST_F(WebInputTest, ArrowsAndWasdSwipeTheFieldButInsideAPopupTheyMoveTheFocusAndEnterPresses) {
  Press("ArrowLeft", "ArrowLeft");
  Press("w", "KeyW");
  EXPECT_EQ(directions, (std::vector{Direction::Left, Direction::Top}));
  popup->SetActive(true);
  t.Step(2);
  Press("ArrowDown", "ArrowDown");
  Press("Enter", "Enter");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(directions.size(), 2u);  // the popup took the arrow
}

TEST_F(WebInputTest, AHeldKeyRepeatsNothingAndTheReturnValueSaysWhatThePageKeeps) {
  EXPECT_TRUE(input.Key("ArrowRight", "ArrowRight", true, false, false));
  t.Step(6);
  EXPECT_TRUE(input.Key("ArrowRight", "ArrowRight", true, true, false));  // auto-repeat
  t.Step(6);
  EXPECT_EQ(directions, std::vector{Direction::Right});
  EXPECT_FALSE(input.Key("r", "KeyR", true, false, true));  // Ctrl+R stays the browser's
  EXPECT_FALSE(input.Key("F5", "F5", true, false, false));
}

TEST_F(WebInputTest, LosingFocusReleasesEverythingHeldAndAHiddenPagePausesTheWorld) {
  input.Key("m", "KeyM", true, false, false);
  input.TouchStart(5, kMidX, kMidY);
  t.Step();
  ASSERT_TRUE(Input::GetKey(Key::M));
  input.FocusChanged(false);
  input.FocusChanged(false);  // told twice, changed once
  t.Step();
  EXPECT_FALSE(Input::GetKey(Key::M));
  EXPECT_EQ(input.FingersDown(), 0);
  EXPECT_FALSE(t.world().App().focused);
  input.FocusChanged(true);
  EXPECT_TRUE(t.world().App().focused);

  input.VisibilityChanged(false);
  EXPECT_TRUE(t.world().App().paused);
  input.VisibilityChanged(true);
  EXPECT_FALSE(t.world().App().paused);
}

TEST_F(WebInputTest, TheWheelScrollsByNotchesWhateverUnitTheBrowserCounts) {
  struct Case {
    double deltaY;
    int mode;
  } cases[] = {{100, 0}, {3, 1}, {1, 2}};  // pixels, lines, pages: one notch down each
  for (const Case& c : cases) {
    input.Wheel(0, c.deltaY, c.mode);
    t.Step();
    EXPECT_NEAR(Input::Current().ScrollDelta().y, -1, 0.001) << c.mode;
  }
}

}  // namespace
