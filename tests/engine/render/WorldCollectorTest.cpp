/*
 * Builds small scenes and checks the render frame made from them: which renderers get in, with
 * what matrices and sort keys, and what sprites, particles and UI add. The collector tests call
 * CollectRenderFrame directly and reuse one frame, so each call must replace what the last one
 * left. The service tests step the world instead and look at the visibility callbacks and the
 * captured frame.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Pulled back to z = -10, so that shapes placed at z = 0 lie in front of the camera.
Camera* MainCamera() {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag(Camera::MainCameraTag);
  go->transform().SetPosition({0, 0, -10});
  return go->AddComponent<Camera>();
}

ShapeRenderer* Shape(const std::string& name, Vector3 position) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  return go->AddComponent<ShapeRenderer>();
}

// Counts visibility changes of the renderer on its object.
class Watcher : public Component, public IVisibilityListener {
 public:
  // Running totals that are never reset, so the tests compare them with the sum of all changes so
  // far.
  int shown = 0, hidden = 0;
  void OnBecameVisible() override { ++shown; }
  void OnBecameInvisible() override { ++hidden; }
};

TEST(WorldCollectorTest, CollectsVisibleRenderersThroughTheMainCameraWithWorldMatrices) {
  Testing::TestWorld t;
  Screen::SetSize(100, 100);
  RenderFrame frame;
  CollectRenderFrame(t.world(), frame);
  EXPECT_FALSE(frame.hasCamera);  // no main camera, no world part
  Camera* camera = MainCamera();
  ShapeRenderer* tile = Shape("tile", {1, 2, 0});
  tile->shape = ShapeKind::Quad;
  tile->size = {2, 3, 1};
  // Two shapes that must be left out for different reasons: this one is enabled but far outside
  // the view, the next is in view but disabled.
  Shape("far away", {100, 0, 0});
  Shape("hidden", {0, 0, 0})->SetEnabled(false);
  CollectRenderFrame(t.world(), frame);
  ASSERT_TRUE(frame.hasCamera);
  EXPECT_EQ(frame.camera.position, Vector3(0, 0, -10));
  EXPECT_EQ(frame.screenWidth, 100);
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].shape, ShapeKind::Quad);
  // The shape is a unit quad around its centre, so the matrix takes this corner to position plus
  // half the size: 1 + 0.5 * 2 = 2 and 2 + 0.5 * 3 = 3.5.
  Vector3 corner = Mat4::MultiplyPoint3x4(frame.items[0].world, {0.5f, 0.5f, 0});
  EXPECT_NEAR(corner.x, 2, 1e-5);
  EXPECT_NEAR(corner.y, 3.5f, 1e-5);
  EXPECT_EQ(frame.camera.view, camera->worldToCameraMatrix());
}

TEST(WorldCollectorTest, SortKeyFoldsTheLayerAheadOfTheOrder) {
  Testing::TestWorld t;
  MainCamera();
  // A layer's rank is its place in this list, from 0 for Background to 2 for Popups. Order 500 in
  // Background must therefore still sort below order -3 in Popups.
  SortingLayer::SetLayers({"Background", "Default", "Popups"});
  ShapeRenderer* back = Shape("back", {});
  back->sortingLayerName = "Background";
  back->sortingOrder = 500;
  ShapeRenderer* front = Shape("front", {});
  front->sortingLayerName = "Popups";
  front->sortingOrder = -3;
  ShapeRenderer* unknown = Shape("unknown", {});
  unknown->sortingLayerName = "Nope";
  RenderFrame frame;
  CollectRenderFrame(t.world(), frame);
  // The indexes below rely on items coming in the order the shapes were created. The frame is not
  // sorted by key: the unknown layer's item is third although its key is below that of Popups.
  ASSERT_EQ(frame.items.size(), 3u);
  EXPECT_LT(frame.items[0].sortOrder, frame.items[1].sortOrder);
  EXPECT_EQ(frame.items[2].sortOrder, SortKey(0, 0));  // an unknown layer counts as the first
  EXPECT_EQ(SortingLayer::NameOf(2), "Popups");
  EXPECT_THROW(SortingLayer::SetLayers({"A", "A"}), std::invalid_argument);
}

TEST(WorldCollectorTest, SpriteRendererPlacesThePivotOnTheObjectAndFlips) {
  Testing::TestWorld t;
  MainCamera();
  auto texture = std::make_shared<Texture2D>(100, 50);
  auto sprite =
      Sprite::Create(std::shared_ptr<const Texture2D>(texture), Rect(0, 0, 100, 50), {0, 0}, 50);  // 2 × 1 units
  auto* renderer = GameObject::Create("hay")->AddComponent<SpriteRenderer>();
  // The renderer gets a plain pointer, so the local sprite has to stay alive while frames are
  // collected.
  renderer->sprite = sprite.get();
  RenderFrame frame;
  CollectRenderFrame(t.world(), frame);
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].texture, texture.get());
  // With the pivot at the sprite's bottom-left corner and the object at the origin, the top-right
  // corner lands at the full size: 100 / 50 = 2 and 50 / 50 = 1.
  Vector3 topRight = Mat4::MultiplyPoint3x4(frame.items[0].world, {0.5f, 0.5f, 0});
  EXPECT_NEAR(topRight.x, 2, 1e-5);
  EXPECT_NEAR(topRight.y, 1, 1e-5);
  renderer->flipX = true;
  CollectRenderFrame(t.world(), frame);
  topRight = Mat4::MultiplyPoint3x4(frame.items[0].world, {0.5f, 0.5f, 0});
  EXPECT_NEAR(topRight.x, -2, 1e-5);  // mirrored about the pivot
  // A renderer without a sprite adds no item at all, rather than one without a texture.
  renderer->sprite = nullptr;
  CollectRenderFrame(t.world(), frame);
  EXPECT_TRUE(frame.items.empty());
}

TEST(RenderServiceTest, VisibilityListenersHearWhenACameraStartsAndStopsSeeing) {
  Testing::TestWorld t;
  MainCamera();
  ShapeRenderer* shape = Shape("spinner", {0, 0, 0});
  auto* watcher = shape->gameObject().AddComponent<Watcher>();
  t.Step();
  EXPECT_EQ(watcher->shown, 1);
  EXPECT_TRUE(shape->isVisible());
  shape->transform().SetPosition({0, 100, 0});
  t.Step();
  EXPECT_EQ(watcher->hidden, 1);
  shape->transform().SetPosition({0, 0, 0});
  t.Step();
  // Disabling reports the loss of visibility at once: no step follows, yet the hidden count must
  // reach 2, one from moving away and one from this call.
  shape->SetEnabled(false);
  EXPECT_EQ(watcher->shown, 2);
  EXPECT_EQ(watcher->hidden, 2);
}

TEST(RenderServiceTest, CapturingBuildsEachFrameAndContributorsAddTheirPart) {
  Testing::TestWorld t;
  MainCamera();
  Shape("tile", {});
  auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  // With no emission over time, the three particles emitted by hand are the only ones, so the
  // count below is exact however long the steps take.
  fx->emission.rateOverTime = 0;
  fx->Emit(3);
  auto& service = t.world().Service<RenderService>();
  service.AddContributor([](World&, RenderFrame& frame) { frame.ui.push_back(UiItem{}); });
  t.Step();
  EXPECT_EQ(service.LastFrame().frame, 0u);  // not capturing yet
  service.SetCapture(true);
  t.Step(2);
  // The number counts the world's frames, not the captured ones: one step before capturing and two
  // after it make 3.
  EXPECT_EQ(service.LastFrame().frame, 3u);
  EXPECT_EQ(service.LastFrame().items.size(), 1u);
  EXPECT_EQ(service.LastFrame().particles.size(), 3u);
  // The contributor ran for two captured frames but one UI item is left, so each frame starts
  // afresh instead of piling up.
  EXPECT_EQ(service.LastFrame().ui.size(), 1u);
}

}  // namespace
