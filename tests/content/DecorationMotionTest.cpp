// The content's moving decorations: the win popup's Continue button breathes while the popup is
// open, and flower beds on hedges turn while they are on screen.
#include <gtest/gtest.h>

#include "content/level/CellLooks.h"
#include "content/popups/PopupContent.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/foundation/tools/RotationWhileVisible.h"
#include "game/foundation/tools/animations/PulseAnimation.h"
#include "game/gameplay/WinPopup.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/PopupSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace PopupSystemAsset::Core::Scripts;
using Game::Scripts::Tools::RotationWhileVisible;
using Game::Scripts::Tools::Animations::PulseAnimation;

// A world with the shipped assets and a temporary data folder. The folder is declared first, so it
// is destroyed last and outlives the world that uses it.
class DecorationMotionTest : public ::testing::Test {
 protected:
  DecorationMotionTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  }
  Testing::TempDir dir;
  Testing::TestWorld t;
};

TEST_F(DecorationMotionTest, TheWinPopupsContinueButtonPulsesUntilThePopupGoes) {
  Content::Popups::InstallPopupContent(t.world().Assets());
  BackPressHandler::Init();
  PopupSystem::Init();
  auto* popup = PopupSystem::Instance()->OpenPopup<WinPopup>();
  t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
  auto* button = popup->gameObject().GetComponentInChildren<Engine::UI::Button>();
  auto* pulse = button->GetComponent<PulseAnimation>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(Engine::Tweens::IsTweening(pulse));
  // Both start outside the expected scales, so the first frame replaces them: a first scale of
  // 1.03 makes both 1.03.
  float smallest = 10, largest = 0;
  for (int i = 0; i < 60; ++i) {
    t.Step();
    smallest = std::min(smallest, button->transform().localScale().x);
    largest = std::max(largest, button->transform().localScale().x);
  }
  // The two bounds together ask for real movement: a button resting at 1 fails the first, one
  // stuck at 1.05 fails the second.
  EXPECT_GT(largest, 1.04f);
  EXPECT_LT(smallest, 1.02f);
  std::size_t before = Engine::Tweens::Manager().ActiveCount();
  popup->PressYes();
  // The reference turns false once the popup is destroyed, which a raw pointer cannot tell.
  Engine::Ref<WinPopup> ref(popup);
  t.StepUntil([&] { return !ref; }, 100);
  t.Step();
  EXPECT_LT(Engine::Tweens::Manager().ActiveCount(), before) << "the pulse went with the popup";
}

TEST_F(DecorationMotionTest, FlowerBedsTurnWhileSeen) {
  Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
  cam->SetTag(Engine::Camera::MainCameraTag);
  cam->AddComponent<Engine::Camera>()->orthographic = false;
  Engine::GameObject* flowers;
  {
    Engine::BuildScope scope;
    Engine::GameObject* cell = Engine::GameObject::Create("Cell");
    // Six units along z from the camera, which stays at the origin, so the flowers are in view and
    // may turn.
    cell->transform().SetPosition({0, 0, 6});
    flowers = Content::CellLooks::MakeDecoration(cell, Content::CellLooks::Decoration::Flowers,
                                                 Content::CellLooks::BarrierKind::Hedge);
  }
  auto* spin = flowers->GetComponent<RotationWhileVisible>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->axis, Game::Scripts::Tools::Axis::Y);
  t.StepSeconds(1);
  // The spin's tween is looked up by the transform, while the pulse in the test above is looked up
  // by its component. Asking with the wrong target would find no tween.
  EXPECT_TRUE(Engine::Tweens::IsTweening(&flowers->transform()));
  // The absolute value lets the bed turn either way.
  EXPECT_GT(std::abs(flowers->transform().localEulerAngles().y), 1.0f);
  flowers->SetActive(false);  // a level without flowers here
  EXPECT_FALSE(Engine::Tweens::IsTweening(&flowers->transform()));
}

}  // namespace
