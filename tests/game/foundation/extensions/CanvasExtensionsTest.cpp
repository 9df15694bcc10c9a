/*
 * Checks how a world point becomes a canvas position measured from the canvas centre, through the
 * main camera or one that is passed in. The fixture sets a 540×960 screen and a canvas; each test
 * adds the cameras it needs, so a test that adds none covers the case without a camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/foundation/extensions/CanvasExtensions.h"
#include "tests/support/TestWorld.h"

using CoreScripts::BaseScripts::CanvasExtensions;
using namespace Engine;

namespace {

class CanvasExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameObject* go = GameObject::Create("canvas");
    go->AddComponent<UI::RectTransform>();
    canvas = go->AddComponent<UI::Canvas>();
  }
  Camera* MakeCamera(const std::string& tag, Vector3 at) {
    GameObject* go = GameObject::Create("camera");
    go->SetTag(tag);
    go->transform().SetPosition(at);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;  // 10 world units tall, 5.625 wide on 540×960
    return camera;
  }
  // Built before SetUp runs, so a world exists when the objects are created.
  Testing::TestWorld t;
  UI::Canvas* canvas = nullptr;
};

TEST_F(CanvasExtensionsTest, ThePointInFrontOfTheCameraIsTheCanvasCentre) {
  MakeCamera(Camera::MainCameraTag, {0, 0, -10});
  EXPECT_EQ(CanvasExtensions::WorldToCanvas(*canvas, {0, 0, 0}), Vector2(0, 0));
  Vector2 top = CanvasExtensions::WorldToCanvas(*canvas, {0, 5, 0});
  EXPECT_NEAR(top.y, 480, 1e-3);  // the top edge: half the canvas height
  Vector2 right = CanvasExtensions::WorldToCanvas(*canvas, {5.625f / 2, 0, 0});
  EXPECT_NEAR(right.x, 270, 1e-3);
}

TEST_F(CanvasExtensionsTest, AGivenCameraIsUsedInsteadOfTheMainOne) {
  MakeCamera(Camera::MainCameraTag, {0, 0, -10});
  Camera* other = MakeCamera("Untagged", {0, 5, -10});
  // The point is level with the second camera, so y is 0; the main camera would give 480.
  EXPECT_NEAR(CanvasExtensions::WorldToCanvas(*canvas, {0, 5, 0}, other).y, 0, 1e-3);
}

TEST_F(CanvasExtensionsTest, WithoutAnyCameraThePointIsTheCentre) {
  EXPECT_EQ(CanvasExtensions::WorldToCanvas(*canvas, {3, 4, 0}), Vector2(0, 0));
}

}  // namespace
