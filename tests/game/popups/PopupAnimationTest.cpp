/*
 * Exercises the opening and closing animations of popups: the fade given to a popup without a
 * behaviour of its own, and the fall with scaling on AnimatedPopup. A test opens a popup and steps
 * the world until its object turns active, and that moment is kept in shownAt. SecondsUntilOpened
 * subtracts it from the clock once OpenedEvent fires, so shownAt must be set first and the popup
 * must not have opened yet.
 */
#include "game/popups/Animation/AnimationPopupController.h"
#include "game/popups/Animation/StandartAnimationBehaviourPopup.h"
#include "tests/game/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Engine::UI::CanvasGroup;

class PopupAnimationTest : public PopupFixture {
 protected:
  // Opens T and steps to the end of the frame that shows it (its animation moves from the next
  // frame on); returns the popup.
  template <class T>
  T* OpenAndShow() {
    T* popup = PopupSystem::Instance()->OpenPopup<T>();
    t.StepUntil([&] { return popup->gameObject().activeSelf(); });
    shownAt = Engine::Time::time();
    return popup;
  }
  // Game seconds from the show until the popup reports itself opened, in steps of 0.01 s.
  double SecondsUntilOpened(BasePopup* popup) {
    // The listener stays on the popup if the stepping gives up first, so it shares ownership of
    // the flag instead of pointing into this stack frame.
    auto opened = std::make_shared<bool>(false);
    popup->OpenedEvent.Add([opened] { *opened = true; });
    // At most 200 steps of 0.01 s, so a popup that never opens yields about 2 s and fails the
    // caller's range check instead of hanging.
    t.StepUntil([&] { return *opened; }, 200, 0.01);
    return Engine::Time::time() - shownAt;
  }
  double shownAt = 0;
};

TEST_F(PopupAnimationTest, APopupWithoutBehaviourGetsALinearFadeOfThreeTenths) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  auto* fade = popup->GetComponent<Animation::StandartAnimationBehaviourPopup>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->AnimTimeAppear, 0.3f);
  EXPECT_EQ(fade->EasyShow, Engine::Ease::Linear);
  auto* group = popup->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);

  t.StepUntil([&] { return popup->gameObject().activeSelf(); });
  shownAt = Engine::Time::time();
  EXPECT_TRUE(group->blocksRaycasts) << "pointers are blocked from the first frame of showing";
  EXPECT_FALSE(group->interactable);
  // Half of the 0.3 s fade in one step, so a linear curve must stand at alpha 0.5.
  t.Step(1, 0.15);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4) << "linear";
  EXPECT_FALSE(group->interactable);
  double seconds = SecondsUntilOpened(popup);
  // The tolerance is one 0.01 s step plus a little rounding, because opening can only be noticed
  // at the end of a step.
  EXPECT_NEAR(seconds, 0.3, 0.011);
  EXPECT_TRUE(group->interactable);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(PopupAnimationTest, FallAndScaleTogetherOpenWhenTheLongestHasEnded) {
  auto* popup = OpenAndShow<AnimatedPopup>();
  // BuildPopup attaches two behaviours to this popup; the controller must report three.
  ASSERT_EQ(popup->GetComponent<Animation::AnimationPopupController>()->Behaviours().size(), 3u);
  double seconds = SecondsUntilOpened(popup);
  EXPECT_NEAR(seconds, 0.3, 0.011);
  EXPECT_FLOAT_EQ(popup->windowRectTransform->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(popup->windowRectTransform->transform().localScale().x, 1);
}

TEST_F(PopupAnimationTest, TheWindowFallsFromAboveAndDropsOutBelow) {
  // The popup's own rectangle is the full 540 × 960 screen with a centred pivot: r = -480.
  auto* popup = PopupSystem::Instance()->OpenPopup<AnimatedPopup>();
  t.StepUntil([&] { return popup->gameObject().activeSelf(); });
  // 2.7 × 480 puts the window 1296 units above its resting place at 0.
  EXPECT_FLOAT_EQ(popup->windowRectTransform->anchoredPosition.y, 2.7f * 480);
  EXPECT_FLOAT_EQ(popup->windowRectTransform->transform().localScale().x, 0.05f);
  ASSERT_TRUE(StepUntilOpened(popup));
  Engine::Ref<AnimatedPopup> ref(popup);
  float lowest = 0;
  // The position is read inside ClosedEvent because the popup object is gone once the stepping
  // below ends.
  popup->ClosedEvent.Add([&](BasePopup* p) { lowest = p->windowRectTransform->anchoredPosition.y; });
  popup->PressNo();
  t.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(lowest, -960);
  EXPECT_FALSE(ref);
}

TEST_F(PopupAnimationTest, ACloseHalfwayThroughTheFadeInFadesOutFromThereOverTheFullTime) {
  auto* popup = OpenAndShow<SmallPopup>();
  auto* group = popup->GetComponent<CanvasGroup>();
  t.Step(1, 0.15);
  ASSERT_NEAR(group->alpha, 0.5f, 1e-3);
  int opened = 0;
  popup->OpenedEvent.Add([&] { ++opened; });
  auto closed = std::make_shared<bool>(false);
  popup->ClosedEvent.Add([closed](BasePopup*) { *closed = true; });
  popup->Close();
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);
  // The fade-out starts at 0.5 and still takes 0.3 s, so after 0.15 s it is at 0.25. A fade
  // shortened to match the lower start would already have reached 0.
  t.Step(1, 0.15);
  EXPECT_NEAR(group->alpha, 0.25f, 0.02);
  t.StepSeconds(0.2, 0.01);
  EXPECT_TRUE(*closed);
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace PopupTests
