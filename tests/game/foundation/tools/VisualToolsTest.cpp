// Renderer groups, sprite groups, billboards, rotators and delayed activation.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/tools/BillBoard.h"
#include "game/foundation/tools/DealyedActivation.h"
#include "game/foundation/tools/RendererGroup.h"
#include "game/foundation/tools/SpriteRendererGroup.h"
#include "game/foundation/utilities/ObjectRotator.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;
using Game::Scripts::Tools::BillBoard;
using Game::Scripts::Tools::RendererGroup;
using Game::Scripts::Tools::SpriteRendererGroup;

class VisualToolsTest : public ::testing::Test {
 protected:
  VisualToolsTest() { Log::SetConsoleEnabled(false); }
  Testing::TestWorld t;
};

// A group over a sprite, a shape and an inactive sprite deeper down, with one label.
struct Grouped {
  RendererGroup* group;
  SpriteRenderer* sprite;
  ShapeRenderer* shape;
  SpriteRenderer* hidden;
  UI::Text* label;
};

// Builds the whole group in one scope, so its creation handler sees the finished hierarchy, the
// requested order and the label. Starting alphas and orders differ from what the tests set, which
// makes each change visible.
Grouped MakeGroup(int order) {
  BuildScope scope;
  GameObject* root = GameObject::Create("Group");
  auto* sprite = GameObject::Create("Sprite", root)->AddComponent<SpriteRenderer>();
  sprite->color = Color(1, 0, 0, 0.2f);
  auto* shape = GameObject::Create("Shape", root)->AddComponent<ShapeRenderer>();
  GameObject* inactive = GameObject::Create("Inactive", root);
  // This object is itself switched on but has an inactive parent, so a search limited to active
  // objects would miss it.
  auto* hidden = GameObject::Create("Deep", inactive)->AddComponent<SpriteRenderer>();
  hidden->sortingOrder = 5;
  inactive->SetActive(false);
  auto* label = GameObject::Create("Label", root)->AddComponent<UI::Text>();
  label->color = Color(0, 0, 1, 0.5f);
  auto* group = root->AddComponent<RendererGroup>();
  group->sortingOrder = order;
  // Text labels are not gathered with the renderers; they are listed by hand and take part in
  // alpha changes.
  group->textMeshes.emplace_back(label);
  return {group, sprite, shape, hidden, label};
}

TEST_F(VisualToolsTest, RendererGroupOrdersEveryRendererBelowItInactiveOnesIncluded) {
  Grouped g = MakeGroup(3);
  // The sprite, the shape and the hidden sprite make three. The label is not counted.
  EXPECT_EQ(g.group->Renderers().size(), 3u);
  EXPECT_EQ(g.hidden->sortingOrder, 3) << "its creation applied the group's order";
  // With the flag set the number is added to the current order: 3 + 2 = 5. Without it, as in the
  // call further down, the number replaces the order.
  g.group->SetOrder(2, true);
  EXPECT_EQ(g.sprite->sortingOrder, 5);
  EXPECT_EQ(g.shape->sortingOrder, 5);
  EXPECT_EQ(g.hidden->sortingOrder, 5);
  g.group->SetOrder(-1);
  EXPECT_EQ(g.shape->sortingOrder, -1);
}

TEST_F(VisualToolsTest, RendererGroupLayersComeFromTheProjectList) {
  // The id is a position in this list, counted from zero, so 2 means Front and 7 lies beyond the
  // end.
  SortingLayer::SetLayers({"Default", "Field", "Front"});
  Grouped g = MakeGroup(0);
  g.group->SetOrderLayerId(2);
  EXPECT_EQ(g.sprite->sortingLayerName, "Front");
  EXPECT_EQ(g.hidden->sortingLayerName, "Front");
  LogCapture log;
  g.group->SetOrderLayerId(7);
  EXPECT_EQ(g.shape->sortingLayerName, "Front") << "a layer the project lacks changes nothing";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sorting layer 7"));
}

TEST_F(VisualToolsTest, RendererGroupAlphaIsClampedAndKeepsColours) {
  Grouped g = MakeGroup(0);
  // 1.5 is cut to 1 and, further down, -2 to 0. Only the alpha channel is written, so the red
  // sprite and the blue label keep their colours.
  g.group->SetAlpha(1.5f);
  EXPECT_EQ(g.group->Alpha(), 1.0f);
  EXPECT_EQ(g.sprite->color, Color(1, 0, 0, 1));
  EXPECT_EQ(g.hidden->color.a, 1.0f);
  EXPECT_EQ(g.label->color, Color(0, 0, 1, 1));
  g.group->SetAlpha(-2);
  EXPECT_EQ(g.label->color.a, 0.0f);
}

TEST_F(VisualToolsTest, RendererGroupDoAlphaTweensTheWholeGroupAndDiesWithIt) {
  Grouped g = MakeGroup(0);
  // Gives the fade a known start: the sprite and the label began with different alphas, 0.2 and
  // 0.5.
  g.group->SetAlpha(1);
  g.group->DoAlpha(0, 1).SetEase(Ease::Linear);
  t.Step();  // starts
  t.StepSeconds(0.5);
  // A linear fade from 1 to 0 over one second stands at 0.5 halfway, give or take a frame. The
  // label follows although it is not a renderer.
  EXPECT_NEAR(g.sprite->color.a, 0.5f, 0.05f);
  EXPECT_NEAR(g.label->color.a, 0.5f, 0.05f);
  Destroy(&g.group->gameObject());
  t.Step();
  EXPECT_FALSE(Tweens::IsTweening(g.group));
}

TEST_F(VisualToolsTest, SpriteGroupFadesFromTheAlphaAtTheCallKeepingTheColour) {
  auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
  // The group is a plain object, not a component, and works on the sprites it is handed.
  SpriteRendererGroup group;
  EXPECT_EQ(group.Color(), Color(0, 0, 0, 0)) << "transparent black until set";
  group.SetSprites({a, b});
  group.SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(b->color, Color(0.2f, 0.4f, 0.6f, 0.8f));
  group.DOFade(0, 1).SetEase(Ease::Linear);
  t.Step();
  t.StepSeconds(0.5);
  // The fade starts at the current 0.8 and not at 1, so half of a linear second leaves 0.4. Green
  // stays at 0.4 by its own value.
  EXPECT_NEAR(a->color.a, 0.4f, 0.03f);
  EXPECT_FLOAT_EQ(a->color.g, 0.4f);
  // Together with the half second before, this passes the one-second duration, so the final alpha
  // is exactly 0.
  t.StepSeconds(0.6);
  EXPECT_EQ(b->color, Color(0.2f, 0.4f, 0.6f, 0));
  // Unlike the fade, this moves all four channels, from the faded colour to opaque white.
  group.DOColor(Color(1, 1, 1, 1), 0.5f);
  t.Step();
  t.StepSeconds(0.6);
  EXPECT_EQ(a->color, Color(1, 1, 1, 1));
}

TEST_F(VisualToolsTest, BillBoardFacesTheWayTheMainCameraFaces) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::MainCameraTag);
  cam->AddComponent<Camera>();
  cam->transform().SetRotation(Quaternion::Euler(30, 45, 0));
  auto* board = GameObject::Create("Board")->AddComponent<BillBoard>();
  // Placed off the camera's axis, so copying the camera's direction gives a different result from
  // turning to face the camera.
  board->transform().SetPosition({3, 1, 2});
  t.Step();
  Vector3 want = cam->transform().forward();
  Vector3 got = board->transform().forward();
  // For unit vectors a dot product of 1 means the same direction. The up vectors are compared as
  // well, because forward alone would not reveal a roll.
  EXPECT_NEAR(Vector3::Dot(want, got), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(cam->transform().up(), board->transform().up()), 1.0f, 1e-4f);
}

TEST_F(VisualToolsTest, ObjectRotatorTurnsItsSwitchedOnAxesEveryFrame) {
  auto* rotator = GameObject::Create("Spinner")->AddComponent<Utilities::ObjectRotator>();
  rotator->rotationSpeed = 10;
  rotator->axisY = true;
  // The speed is degrees per frame and not per second: three frames at 10 degrees make 30,
  // whatever the frame's length.
  t.Step(3);
  // This is one frame's turn, not the running total. Axes that are switched off contribute 0.
  EXPECT_EQ(rotator->NewEulerValue(), Vector3(0, 10, 0));
  EXPECT_TRUE(rotator->transform().localRotation() == Quaternion::Euler(0, 30, 0));
}

class DelayedActivationTest : public VisualToolsTest {
 protected:
  // The children and the delay are in place before the scope closes, so the component never starts
  // with a partly built object.
  DealyedActivation* Make(int children, float delay) {
    BuildScope scope;
    GameObject* root = GameObject::Create("Reveal");
    for (int i = 0; i < children; ++i) GameObject::Create("Child" + std::to_string(i), root);
    auto* reveal = root->AddComponent<DealyedActivation>();
    reveal->delay = delay;
    return reveal;
  }
  // Counts each child's own switch, adding 1 for an active child and 0 for an inactive one.
  static int ActiveChildren(DealyedActivation* reveal) {
    int active = 0;
    for (Transform* child : reveal->transform().Children()) active += child->gameObject().activeSelf();
    return active;
  }
};

TEST_F(DelayedActivationTest, WithoutChildrenItEndsAtOnce) {
  auto* reveal = Make(0, 0.5f);
  // The first frame starts the component, and with nothing to reveal it has no wait to go through.
  t.Step();
  EXPECT_TRUE(reveal->Childs().empty());
}

TEST_F(DelayedActivationTest, HidesEveryChildAtStartThenRevealsThemAll) {
  auto* reveal = Make(6, 0.5f);
  t.Step();
  EXPECT_EQ(ActiveChildren(reveal), 0) << "all inactive right after it starts";
  EXPECT_EQ(reveal->Childs().size(), 6u);
  t.StepSeconds(0.3);
  EXPECT_EQ(ActiveChildren(reveal), 0) << "nothing before the first delay";
  // 0.3 + 0.3 = 0.6 seconds, which is past the 0.5 delay. Six children are far fewer than one
  // batch, so no second delay is needed.
  t.StepSeconds(0.3);
  EXPECT_EQ(ActiveChildren(reveal), 6) << "a batch of round(0.5 / frame) × 200 takes them all";
}

TEST_F(DelayedActivationTest, BatchSizes) {
  // 0.5 seconds at 30 frames a second is 15 frames, and 15 × 200 = 3000, below the 10000 children
  // available.
  EXPECT_EQ(DealyedActivation::BatchSize(0.5f, 1.0f / 30, 10000), 3000);
  // 0.001 × 30 = 0.03 rounds to 0. A batch of 0 would never get through the children, so at least
  // one is taken.
  EXPECT_EQ(DealyedActivation::BatchSize(0.001f, 1.0f / 30, 10), 1) << "a rounded-away batch is one child";
  EXPECT_EQ(DealyedActivation::BatchSize(0.5f, 0, 7), 7) << "no division by a zero frame";
  // The quotient, about 1e60, is beyond the range of a float. The batch is limited to the number
  // of children, here 4.
  EXPECT_EQ(DealyedActivation::BatchSize(1e30f, 1e-30f, 4), 4) << "huge batches stay in range";
}

}  // namespace
