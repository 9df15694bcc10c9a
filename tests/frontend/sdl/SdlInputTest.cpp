// The SDL input path end to end: events pushed into SDL's own queue under its dummy video driver,
// polled by the front end, through the engine's input, UI event system and focus, to the game's
// swipe detector and to buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/sdl/SdlFrontEnd.h"
#include "frontend/sdl/SdlInput.h"
#include "game/gameplay/SwipeDetector.h"
#include "tests/support/SwipeField.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;
using GameLogic::LevelLogic::Enums::Direction;

namespace {

constexpr int kWidth = 270, kHeight = 480;

struct Popup {
  GameObject* root;
  Button* yes;
  Button* no;
};

// Each test pushes SDL events, runs frames so that the front end polls them, and then looks at the
// swipes recorded in directions, the button counters or the focus. A pushed event has no effect
// until the next Frames call. The members are declared in the order they depend on each other: the
// front end and the field both use the world, so they come after it and are destroyed before it.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() {
    // This must be set before the front end is made, because SDL picks its video driver when video
    // starts. That is why frontEnd is a pointer filled in here and not built with the other
    // members.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    Screen::SetSize(kWidth, kHeight);
    frontEnd = std::make_unique<Frontend::SdlFrontEnd>(
        t.world(),
        Frontend::SdlFrontEndDef{.window = {"test", kWidth, kHeight, true},
                                 .screenshots = shots.path() / "screenshots",
                                 .screenshotNotice = [](const std::string& name) { return "saved " + name; }});
    // Starting SDL may queue events of its own, such as those of the window; dropping them leaves
    // the tests with only what they push.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    BuildPopup();
    Frames(2);
  }
  ~SdlInputTest() override { Log::SetConsoleEnabled(true); }

  // A hidden modal popup with two buttons over the field.
  void BuildPopup() {
    popup.root = GameObject::Create("Popup", field.Canvas());
    popup.root->AddComponent<RectTransform>()->Stretch();
    popup.root->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);  // the shade over the field
    popup.root->AddComponent<FocusScope>();
    // Yes sits above No: the buttons are 80 high and their centres 120 apart, which leaves a gap
    // of 40. The focus tests depend on this order, both for the first focus and for what Up and
    // Down reach.
    popup.yes = MakeButton("Yes", {0, 60}, yesPresses);
    popup.no = MakeButton("No", {0, -60}, noPresses);
    popup.root->SetActive(false);
  }

  // The click handler keeps a reference to presses after this call returns, so the counter must
  // live as long as the button, as the fixture's members do; a local variable would not do.
  Button* MakeButton(const char* name, Vector2 position, int& presses) {
    GameObject* go = GameObject::Create(name, popup.root);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = {160, 80};
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->onClick.Add([&presses] { ++presses; });
    return button;
  }

  // The loop is made anew on each call, so whatever has to last between calls is kept by the
  // world, the front end and the manual clock. Time is taken from that clock, not from the real
  // one.
  void Frames(int n) {
    Frontend::FrameLoop loop(t.world(), *frontEnd, {.manualClock = &t.clock()});
    for (int i = 0; i < n; ++i) loop.Step();
  }

  // SDL copies the event, so a local one is enough. It returns 1 when the event is queued, 0 when
  // a filter drops it and a negative number on error. A failed assertion leaves only this
  // function, and the test goes on.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be filled. The motion
    // carries the left button's mask, since a drag is a move with the button held.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    Push(e);
  }
  // Only the key code is filled in, not the scancode. Pushing an event also leaves
  // SDL_GetKeyboardState as it was, so these tests reach only code that works from the events.
  static void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    Push(e);
  }
  static void Pad(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    Push(e);
  }
  static void Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    Push(e);
  }
  void Tap(SDL_Keycode key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(6);  // a synthetic flick takes a few frames
  }
  void PadTap(SDL_GameControllerButton button) {
    Pad(button, true);
    Frames(1);
    Pad(button, false);
    Frames(6);
  }
  void OpenPopup() {
    popup.root->SetActive(true);
    Frames(2);
  }
  Selectable* Focused() { return FocusNavigator::Current().Focused(); }
  // The focus ring is recognised by its exact colour among the collected UI items. The colour here
  // must match the one the ring is drawn with, or this returns false every time.
  bool RingDrawn() {
    RenderFrame frame;
    Frontend::CollectFrame(t.world(), frame);
    return std::ranges::any_of(frame.ui,
                               [](const UiItem& item) { return item.color == Color(1.0f, 0.84f, 0.16f, 1.0f); });
  }

  Testing::TempDir shots;
  Testing::TestWorld t;
  std::unique_ptr<Frontend::SdlFrontEnd> frontEnd;
  Popup popup{};
  int yesPresses = 0, noPresses = 0;
  Testing::SwipeField field;  // after the world: it is built in it
  std::vector<Direction>& directions = field.directions;
  Engine::LogCapture quiet;  // the swipe threshold's settings asset is not loaded here
};

TEST_F(SdlInputTest, AMouseDragSwipesTheWayItMovesOnScreen) {
  struct Case {
    int dx, dy;  // window pixels, y down
    Direction expected;
  } cases[] = {
      {60, 0, Direction::Right}, {-60, 0, Direction::Left}, {0, -60, Direction::Top}, {0, 60, Direction::Down}};
  for (const Case& c : cases) {
    directions.clear();
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240);
    Frames(1);
    // The drag moves half way first and then the full distance, with a frame after each step, so
    // the movement is spread over frames as a real one would be.
    Mouse(SDL_MOUSEMOTION, 135 + c.dx / 2, 240 + c.dy / 2);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 135 + c.dx, 240 + c.dy);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 135 + c.dx, 240 + c.dy);
    Frames(1);
    // The vector must not be empty when back() is called, so this has to stop the test and not
    // merely record a failure.
    ASSERT_FALSE(directions.empty()) << c.dx << "," << c.dy;
    EXPECT_EQ(directions.back(), c.expected) << c.dx << "," << c.dy;
  }
}

TEST_F(SdlInputTest, ArrowKeysWasdTheDPadAndTheStickSwipeTheField) {
  Tap(SDLK_LEFT);
  Tap(SDLK_w);
  PadTap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // pushed down
  Frames(6);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Frames(1);
  // The comparison covers the whole list, so a stick held for six frames must give one swipe, not
  // one a frame, and its return to the centre none.
  EXPECT_EQ(directions, (std::vector{Direction::Left, Direction::Top, Direction::Right, Direction::Down}));
  EXPECT_EQ(yesPresses + noPresses, 0);
}

TEST_F(SdlInputTest, APopupTakesTheFocusAndTabArrowsAndEnterWorkInsideIt) {
  OpenPopup();
  EXPECT_EQ(Focused(), popup.yes);  // first in reading order
  EXPECT_FALSE(RingDrawn());        // nothing was typed yet
  Tap(SDLK_TAB);
  EXPECT_EQ(Focused(), popup.no);
  EXPECT_TRUE(RingDrawn());
  Tap(SDLK_TAB);
  EXPECT_EQ(Focused(), popup.yes);  // wraps round
  Tap(SDLK_DOWN);
  EXPECT_EQ(Focused(), popup.no);
  Tap(SDLK_RETURN);
  EXPECT_EQ(noPresses, 1);
  // Up takes the focus back to Yes, so the space bar presses the other button than Return did.
  Tap(SDLK_UP);
  Tap(SDLK_SPACE);
  EXPECT_EQ(yesPresses, 1);
  EXPECT_TRUE(directions.empty());  // inside the popup the arrows only move the focus
}

TEST_F(SdlInputTest, ThePadsDPadMovesTheFocusAPressesAndBIsTheBackKey) {
  OpenPopup();
  PadTap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Focused(), popup.no);
  PadTap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(noPresses, 1);
  EXPECT_EQ(yesPresses, 0);
  Pad(SDL_CONTROLLER_BUTTON_B, true);
  Frames(1);
  // GetKeyDown holds only for the frame in which the key went down, so it is read after exactly
  // one frame. PadTap would already have run past it.
  EXPECT_TRUE(Input::GetKeyDown(kBackKey));
  Pad(SDL_CONTROLLER_BUTTON_B, false);
  Frames(1);
  EXPECT_TRUE(directions.empty());
}

TEST_F(SdlInputTest, AMouseClickHidesTheRingAndClosingThePopupGivesTheArrowsBackToTheField) {
  OpenPopup();
  Tap(SDLK_TAB);
  ASSERT_TRUE(RingDrawn());
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);  // on the shade
  Frames(1);
  Mouse(SDL_MOUSEBUTTONUP, 5, 5);
  Frames(1);
  EXPECT_FALSE(RingDrawn());
  popup.root->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), nullptr);
  Tap(SDLK_RIGHT);
  EXPECT_EQ(directions, std::vector{Direction::Right});
}

TEST_F(SdlInputTest, F12WritesAScreenshotNamedByDateAndTime) {
  Key(SDLK_F12, true);
  Frames(1);
  Key(SDLK_F12, false);
  Frames(1);
  std::vector<std::filesystem::path> written;
  // The iterator throws if the folder does not exist, so the test also fails when no screenshot
  // folder was made.
  for (const auto& entry : std::filesystem::directory_iterator(shots.path() / "screenshots"))
    written.push_back(entry.path().filename());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(written[0].string().starts_with("lawnslide-20")) << written[0];
  EXPECT_EQ(written[0].extension(), ".png");
  EXPECT_TRUE(directions.empty());
}

// SDL's virtual joystick stands in for a real pad: plugged in while the game runs, it is opened
// and its D-pad swipes; pulled out, it is closed.
TEST_F(SdlInputTest, APadPluggedInWhilePlayingIsOpenedAndClosedWhenPulledOut) {
  // The dummy driver's window never has the input focus, and SDL drops a pad's input without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Six axes, no hats, and enough buttons that each SDL_CONTROLLER_BUTTON value is a valid index.
  // The result is a device index, or negative on failure.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frames(2);
  EXPECT_EQ(frontEnd->Input().Gamepads().Connected(), 1);
  // SDL finds a joystick by its instance ID only while it is open, so a result other than null
  // shows that the front end opened the pad. The test borrows this pointer and does not close it.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  Frames(1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_RELEASED);
  Frames(6);
  EXPECT_EQ(directions, std::vector{Direction::Left});
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  Frames(2);
  EXPECT_EQ(frontEnd->Input().Gamepads().Connected(), 0);
}

}  // namespace
