/*
 * Checks the camera's conversions between world, viewport and screen points, which camera counts
 * as the main one, and which boxes a view can see. Each test sets up a world, builds cameras
 * through one helper and compares results with values worked out by hand or with the reverse
 * conversion. The tests that depend on the aspect ratio set the screen size before converting
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorExpect.h"

using namespace Engine;

namespace {

// The tag defaults to the main camera's, so a test that wants a camera passed over by the
// main-camera lookup must give another one.
Camera* MakeCamera(const std::string& name, bool orthographic, const std::string& tag = Camera::MainCameraTag) {
  auto* go = GameObject::Create(name);
  go->SetTag(tag);
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = orthographic;
  return camera;
}

struct CameraCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

// The trip back works because a screen or viewport point carries the distance in front of the
// camera in z; x and y alone would name a whole line of world points.
TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
  Testing::TestWorld t;
  Screen::SetSize(540, 960);
  Camera* camera = MakeCamera("cam", GetParam().orthographic);
  camera->transform().SetPosition(GetParam().position);
  camera->transform().SetEulerAngles(GetParam().euler);
  for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.5f, -2, 3}, Vector3{-4, 1, 7}}) {
    Vector3 screen = camera->WorldToScreenPoint(world);
    Testing::ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
    Vector3 viewport = camera->WorldToViewportPoint(world);
    Testing::ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
    // Viewport coordinates are fractions of the screen, so multiplying by its 540 by 960 pixels
    // must give the screen point.
    EXPECT_NEAR(screen.x, viewport.x * 540, 1e-2);
    EXPECT_NEAR(screen.y, viewport.y * 960, 1e-2);
  }
  // The projection matrices agree with the point functions.
  Matrix4 viewProjection = Mat4::Multiply(camera->projectionMatrix(), camera->worldToCameraMatrix());
  Vector3 world{1.5f, -2, 3};
  // Normalized device coordinates run from -1 to 1 across the view and viewport ones from 0 to 1,
  // hence the halving and shift: -1 gives 0, 0 gives 0.5 and 1 gives 1.
  Vector3 ndc = Mat4::MultiplyPoint(viewProjection, world);
  Vector3 viewport = camera->WorldToViewportPoint(world);
  EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4);
  EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4);
}

// The top-down row turns the view 90 degrees about x, so world y becomes depth: from y = 20, the
// point at y = -2 is 22 units ahead. Mixed-up axes that an unrotated camera would hide show up
// here.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(CameraCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}},
                                           CameraCase{"OrthographicTopDown", true, {2, 20, 1}, {90, 0, 0}},
                                           CameraCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTilted", false, {-15, 30, -10}, {50, 30, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, OrthographicScreenCornersSpanSizeTimesAspect) {
  Testing::TestWorld t;
  Screen::SetSize(500, 1000);
  Camera* camera = MakeCamera("cam", true);
  camera->orthographicSize = 4;
  camera->transform().SetPosition({1, 2, -10});
  // Bottom-left of the screen, 10 units in front: half height 4, half width 2.
  Testing::ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-1, -2, 0}, 1e-3f);
  // The point shares the camera's x and y, so it lands mid-screen at (250, 500); its depth is 5 -
  // (-10) = 15.
  Testing::ExpectNear(camera->WorldToScreenPoint({1, 2, 5}), {250, 500, 15}, 1e-3f);
  // The top-right corner is the camera position plus half the view: 1 + 2 = 3 and 2 + 4 = 6, with
  // z at -10 + 10 = 0.
  Testing::ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {3, 6, 0}, 1e-3f);
}

TEST(CameraTest, PerspectiveEdgeOfViewFollowsTheFieldOfView) {
  Testing::TestWorld t;
  Screen::SetSize(100, 100);
  Camera* camera = MakeCamera("cam", false);
  camera->fieldOfView = 90;  // half-height equals distance
  Testing::ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 5}), {0, 5, 5}, 1e-3f);
  Testing::ExpectNear(camera->ViewportToWorldPoint({0, 0.5f, 2}), {-2, 0, 2}, 1e-3f);
  // Pixel (100, 50) is the middle of the right edge. At 90 degrees and a square screen that edge
  // goes one unit sideways for each unit forward, which gives the direction (1, 0, 1).
  Ray ray = camera->ScreenPointToRay({100, 50, 0});
  Testing::ExpectNear(ray.direction, Vector3{1, 0, 1}.Normalized(), 1e-3f);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Testing::TestWorld t;
  MakeCamera("untagged", true, "Untagged");
  Camera* first = MakeCamera("first", true);
  Camera* second = MakeCamera("second", true);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object must rule its camera out just as disabling the component does.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  // The untagged camera and the first one are counted; the second still sits on an inactive
  // object.
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST(CameraTest, CanSeeCullsBehindAndBesideTheView) {
  Testing::TestWorld t;
  Screen::SetSize(100, 100);
  Camera* ortho = MakeCamera("ortho", true);
  ortho->transform().SetPosition({0, 0, -10});
  CameraView view = ortho->View();
  EXPECT_TRUE(CanSee(view, 1, {0, 0, 0}, {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(CanSee(view, 1, {5.3f, 0, 0}, {0.5f, 0.5f, 0.5f}));  // straddles the edge
  EXPECT_FALSE(CanSee(view, 1, {8, 0, 0}, {0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(CanSee(view, 1, {0, 0, -20}, {0.5f, 0.5f, 0.5f}));  // behind
  ortho->orthographic = false;
  // The view is a copy taken at the time of the call, so it has to be fetched again after the
  // switch to perspective.
  view = ortho->View();
  EXPECT_TRUE(CanSee(view, 1, {0, 0, 10}, {0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(CanSee(view, 1, {30, 0, 0}, {0.5f, 0.5f, 0.5f}));
}

}  // namespace
