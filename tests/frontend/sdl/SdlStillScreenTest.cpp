// The SDL window under SDL's dummy video driver draws only when the picture changes: a still
// screen presents nothing however many frames pass, while an input, a tween and a resize each
// bring exactly the frames they change, the one answering an input in the same pass.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/sdl/SdlFrontEnd.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr int kStillWidth = 270, kStillHeight = 480;

// Turns its image red the frame Space goes down.
class RedOnSpace : public Component {
 public:
  Image* image = nullptr;

 protected:
  void OnUpdate() override {
    if (Input::GetKeyDown(Key::Space)) image->color = Color::Red();
  }
};

class SdlStillScreenTest : public ::testing::Test {
 protected:
  SdlStillScreenTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    Screen::SetSize(kStillWidth, kStillHeight);
    frontEnd = std::make_unique<Frontend::SdlFrontEnd>(
        t.world(),
        Frontend::SdlFrontEndDef{.window = {"test", kStillWidth, kStillHeight, true}, .screenshots = shots.path()});
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    loop =
        std::make_unique<Frontend::FrameLoop>(t.world(), *frontEnd, Frontend::FrameLoopDef{.manualClock = &t.clock()});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::Create("Box", canvas);
    boxRect = box->AddComponent<RectTransform>();
    boxRect->sizeDelta = {60, 60};
    Image* image = box->AddComponent<Image>();
    image->color = Color::Blue();
    box->AddComponent<RedOnSpace>()->image = image;
    Presents(5);  // the first picture
  }
  ~SdlStillScreenTest() override { Log::SetConsoleEnabled(true); }

  // Runs n frames of the shared loop; returns how many of them put a picture on screen.
  int Presents(int n) {
    int presented = 0;
    for (int i = 0; i < n; ++i) {
      loop->Step();
      presented += frontEnd->Presented() ? 1 : 0;
    }
    return presented;
  }

  static void Space(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_SPACE;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  Testing::TempDir shots;
  Testing::TestWorld t;
  std::unique_ptr<Frontend::SdlFrontEnd> frontEnd;
  std::unique_ptr<Frontend::FrameLoop> loop;
  RectTransform* boxRect = nullptr;
};

TEST_F(SdlStillScreenTest, AStillScreenPresentsNothingWhileTheWorldGoesOnStepping) {
  int fired = 0;
  Tweens::DelayedCall(1.0f, [&fired] { ++fired; });  // a timer that shows nothing
  std::uint64_t before = t.world().GetTime().frameCount;
  EXPECT_EQ(Presents(90), 0);
  EXPECT_EQ(t.world().GetTime().frameCount, before + 90);
  EXPECT_EQ(fired, 1);
}

TEST_F(SdlStillScreenTest, AnInputIsDrawnInTheFrameThatReadsItAndOnlyThen) {
  Space(true);
  loop->Step();
  EXPECT_TRUE(frontEnd->Presented());  // the same pass, not the next one
  Space(false);
  EXPECT_EQ(Presents(30), 0);  // the release changes nothing on screen
}

TEST_F(SdlStillScreenTest, ATweenBringsAFrameForEachStepItMovesAndNoMore) {
  // Half a second on frames of 1/30 s: 15 frames move the box, the last one to its end.
  Tweens::To([this] { return boxRect->anchoredPosition.x; }, [this](float x) { boxRect->anchoredPosition.x = x; },
             100.0f, 0.5f)
      .SetEase(Ease::Linear);
  EXPECT_EQ(Presents(60), 15);
  EXPECT_FLOAT_EQ(boxRect->anchoredPosition.x, 100.0f);
}

TEST_F(SdlStillScreenTest, AResizeOrAnUncoveredWindowIsDrawnOnce) {
  SDL_SetWindowSize(frontEnd->Window().Handle(), kStillWidth * 2, kStillHeight);  // wider: new letterbox bars
  EXPECT_EQ(Presents(30), 1);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(frontEnd->Window().Handle());
  ASSERT_EQ(SDL_PushEvent(&exposed), 1);
  EXPECT_EQ(Presents(30), 1);
}

// The window's pixels as presented, and as a whole redraw of the same frame paints them.
std::vector<std::uint32_t> Pixels(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_RenderSetViewport(renderer, nullptr);
  EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
  return pixels;
}

TEST_F(SdlStillScreenTest, AFrameDrawnInPartLooksAsIfDrawnWhole) {
  // A cube turning behind a still one, the UI box moving across both: each frame redraws only
  // round what moved, and must come out as a whole redraw would.
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag(Camera::MainCameraTag);
  eye->transform().SetPosition({0, 3, -6});
  eye->transform().SetEulerAngles({25, 0, 0});
  eye->AddComponent<Camera>()->orthographic = false;
  GameObject* turning = GameObject::Create("Turning");
  turning->AddComponent<ShapeRenderer>()->color = Color::Green();
  GameObject* still = GameObject::Create("Still");
  still->transform().SetPosition({0.4f, 0, -1});
  still->AddComponent<ShapeRenderer>()->color = Color::Yellow();
  Presents(2);
  Tweens::LocalRotateBy(turning->transform(), {0, 360, 0}, 2.0f);
  Tweens::To([this] { return boxRect->anchoredPosition.x; }, [this](float x) { boxRect->anchoredPosition.x = x; },
             90.0f, 1.0f);
  SDL_Renderer* renderer = SDL_GetRenderer(frontEnd->Window().Handle());
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(Presents(1), 1) << "frame " << i;
    std::vector<std::uint32_t> shown = Pixels(renderer);
    RenderFrame frame;
    Frontend::CollectFrame(t.world(), frame);
    frontEnd->Window().Draw(frame, false);
    ASSERT_EQ(shown, Pixels(renderer)) << "frame " << i;
  }
}

TEST_F(SdlStillScreenTest, WaitingForInputLeavesTheInputToTheNextFrame) {
  Space(true);
  frontEnd->WaitForInput(1.0);  // returns at once: something is waiting
  loop->Step();
  EXPECT_TRUE(frontEnd->Presented());  // the press was read, not swallowed by the wait
}

TEST_F(SdlStillScreenTest, AScreenshotAfterAStillStretchShowsTheScreen) {
  Presents(30);
  std::filesystem::path file = shots.path() / "still.png";
  frontEnd->SaveScreenshot(file);
  RgbaImage shot = ReadImageFile(file);
  ASSERT_EQ(shot.width, kStillWidth);
  const std::uint8_t* centre =
      &shot.pixels[(static_cast<std::size_t>(kStillHeight / 2) * kStillWidth + kStillWidth / 2) * 4];
  EXPECT_EQ(centre[2], 255) << "the blue box in the middle";
  EXPECT_EQ(centre[0], 0);
}

}  // namespace
