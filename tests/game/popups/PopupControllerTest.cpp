/*
 * Follows popups through the controller, from opening by class to closing, closing all, resetting
 * and the back key. A popup counts as active as soon as OpenPopup returns, becomes visible two
 * frame-ends later, and reports itself opened when its animation is over. After a normal close it
 * stays counted until it has animated out, and then it is destroyed. The tests compare the count,
 * the events and the hook counters of SmallPopup at these stages, so listeners must be added
 * before the frames that should trigger them.
 */
#include "tests/game/popups/PopupFixture.h"

namespace PopupTests {
namespace {

class PopupControllerTest : public PopupFixture {};

TEST_F(PopupControllerTest, OpensByClassAndReturnsTheOpenOneOfThatClass) {
  int changes = 0;
  Controller().OnAmountActivePopupsChangingEvent().Add([&] { ++changes; });
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup->initializing, 1);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden until two frame-ends later";
  EXPECT_EQ(popup->gameObject().ParentObject()->GetName(), "Popups");

  // The callback belongs to a newly opened popup: a request that finds the class already open
  // returns that popup, skips the callback and leaves the count alone.
  int callbacks = 0;
  auto* again = Controller().OpenPopup<SmallPopup>(Controller().GetPrefabsManager()->GetPrefab<SmallPopup>(),
                                                   [&](SmallPopup*) { ++callbacks; });
  EXPECT_EQ(again, popup);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(changes, 1);

  t.Step(2);
  EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(PopupControllerTest, MatchesOpenPopupsByExactClass) {
  // DerivedPopup inherits from SmallPopup, so a lookup by dynamic_cast would find it here; the
  // match has to compare the exact class.
  auto* derived = PopupSystem::Instance()->OpenPopup<DerivedPopup>();
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<SmallPopup>(), nullptr);
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<DerivedPopup>(), derived);
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<BasePopup>(), nullptr);
  auto* small = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  EXPECT_NE(small, derived);
  EXPECT_EQ(Count(), 2);
}

TEST_F(PopupControllerTest, FailsForAClassWithoutTemplateAndForANullTemplate) {
  // Caught by hand instead of with EXPECT_THROW because the message, which names the missing
  // class, is checked too.
  try {
    PopupSystem::Instance()->OpenPopup<MissingPopup>();
    FAIL() << "opened a popup without template";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Can't find " + Engine::FullTypeName<MissingPopup>() + "!");
  }
  EXPECT_THROW(Controller().OpenPopup<OtherPopup>(nullptr), std::runtime_error);
  EXPECT_EQ(Count(), 0);
  // An open popup of the class is returned even for a null template.
  auto* open = PopupSystem::Instance()->OpenPopup<OtherPopup>();
  EXPECT_EQ(Controller().OpenPopup<OtherPopup>(nullptr), open);
}

TEST_F(PopupControllerTest, ClosedPopupIsRemovedAndDestroyedAfterItsAnimationOpenerListenersFirst) {
  std::vector<std::string> order;
  auto* popup =
      Controller().OpenPopup<SmallPopup>(Controller().GetPrefabsManager()->GetPrefab<SmallPopup>(), [&](SmallPopup* p) {
        // Subscribing in the opening callback puts this listener ahead of the removal from the
        // active list, so it still sees a count of 1 when the popup closes.
        p->ClosedEvent.Add([&](BasePopup*) { order.push_back("opener sees " + std::to_string(Count())); });
      });
  Controller().OnAmountActivePopupsChangingEvent().Add([&] { order.push_back("count " + std::to_string(Count())); });
  ASSERT_TRUE(StepUntilOpened(popup));
  // The popup is destroyed during the test, so its end is observed through a Ref, which turns
  // false, and not through the raw pointer.
  Engine::Ref<SmallPopup> ref(popup);
  popup->PressYes();
  EXPECT_EQ(popup->yes, 1);
  // Half of the 0.3 s fade-out: the popup must still exist and still be counted.
  t.StepSeconds(0.15);
  EXPECT_TRUE(ref) << "still animating out";
  EXPECT_EQ(Count(), 1);
  ASSERT_TRUE(StepUntilDestroyed(popup));
  EXPECT_THAT(order, ElementsAre("opener sees 1", "count 0"));
  EXPECT_EQ(Count(), 0);
}

TEST_F(PopupControllerTest, EventsFireOnceThenDropTheirSubscribers) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  int opened = 0, closed = 0, no = 0;
  popup->OpenedEvent.Add([&] { ++opened; });
  popup->ClosedEvent.Add([&](BasePopup*) { ++closed; });
  popup->NoEvent.Add([&] { ++no; });
  t.StepSeconds(1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(popup->OpenedEvent.Empty());
  int late = 0;
  // Added after the event has fired, so it must stay uncalled even though the popup goes on to
  // close.
  popup->OpenedEvent.Add([&] { ++late; });
  popup->PressNo();
  Engine::Ref<SmallPopup> ref(popup);
  t.StepSeconds(1);
  EXPECT_EQ(late, 0) << "the opened event has fired already";
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(ref);
}

TEST_F(PopupControllerTest, CloseDuringOpeningNeverReportsOpenedButStillCloses) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  int opened = 0, closed = 0;
  popup->OpenedEvent.Add([&] { ++opened; });
  popup->ClosedEvent.Add([&](BasePopup*) { ++closed; });
  t.Step(4);  // shown, fading in
  ASSERT_TRUE(popup->gameObject().activeSelf());
  // The press comes during the fade-in, so the popup turns round: OpenedEvent is skipped, while
  // ClosedEvent and the removal still happen.
  popup->PressNo();
  t.StepSeconds(1);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Count(), 0);
}

TEST_F(PopupControllerTest, PressBeforeShownRunsTheHookButThePopupStillOpens) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  // The popup is not visible yet, so the press reaches OnPressNo but starts no close, and the
  // popup stays in the count.
  popup->PressNo();
  EXPECT_EQ(popup->no, 1);
  EXPECT_TRUE(StepUntilOpened(popup));
  EXPECT_EQ(Count(), 1);
}

TEST_F(PopupControllerTest, CloseAllEmptiesTheActiveListAfterTheAnimations) {
  auto* first = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  ASSERT_TRUE(StepUntilOpened(first));
  // No frames are stepped after this, which leaves one opened and one unshown popup for CloseAll
  // to handle.
  auto* second = PopupSystem::Instance()->OpenPopup<OtherPopup>();  // not shown yet
  int changes = 0, closedListener = 0;
  first->ClosedEvent.Add([&](BasePopup*) { ++closedListener; });
  Controller().OnAmountActivePopupsChangingEvent().Add([&] { ++changes; });
  Engine::Ref<SmallPopup> a(first);
  Engine::Ref<OtherPopup> b(second);

  Controller().CloseAll();
  EXPECT_EQ(first->no, 1);
  EXPECT_EQ(Count(), 1) << "the unshown popup leaves at once, the shown one after animating out";
  t.StepSeconds(1);
  EXPECT_EQ(Count(), 0);
  // One event for each popup that leaves: 2 to 1 inside CloseAll, then 1 to 0 when the first has
  // animated out.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(closedListener, 0) << "CloseAll disposes the popups, dropping others' listeners";
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);

  // The controller opens popups normally afterwards.
  auto* again = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  EXPECT_TRUE(StepUntilOpened(again));
}

TEST_F(PopupControllerTest, ResetForgetsOpenPopupsWithoutEvent) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  int changes = 0;
  Controller().OnAmountActivePopupsChangingEvent().Add([&] { ++changes; });
  // Reset only empties the controller's list; the popup's object and its running opening are not
  // touched.
  Controller().Reset();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(StepUntilOpened(popup)) << "the popup itself is left alone";
}

class BackKeyTest : public PopupFixture {};

TEST_F(BackKeyTest, ClosesOnlyTheTopPopupOnceItHasOpened) {
  auto* bottom = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  auto* top = PopupSystem::Instance()->OpenPopup<OtherPopup>();
  // Enough frames to show both popups but not to finish their fades, so the press must be ignored.
  t.Step(3);
  PressBack();  // both still opening: refused
  EXPECT_EQ(top->no, 0);
  ASSERT_TRUE(StepUntilOpened(top));
  PressBack();
  EXPECT_EQ(top->no, 1);
  EXPECT_EQ(bottom->no, 0);
  EXPECT_TRUE(StepUntilDestroyed(top));
  EXPECT_EQ(Count(), 1);
  // With the top popup destroyed, the next press goes to the one below it.
  PressBack();
  EXPECT_EQ(bottom->no, 1);
}

TEST_F(BackKeyTest, APressIsSeenOnceAlsoWithoutPhysicsStepsAndWhileTimeStands) {
  int presses = 0;
  BackPressHandler::BackPressEvent().Add([&] { ++presses; });
  // Frames far shorter than a physics step: a step falls in few of them.
  t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, true);
  // The key stays down over these six short frames, and the press must still be counted once.
  t.Step(1, 0.005);
  t.Step(5, 0.005);
  EXPECT_EQ(presses, 1);
  t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, false);
  // Gives the release a frame of its own, so that the PressBack below counts as a new press.
  t.Step();

  // No game time passes at scale 0, yet the press has to be noticed.
  Engine::Time::SetTimeScale(0);
  PressBack();
  EXPECT_EQ(presses, 2);
}

TEST_F(BackKeyTest, ButtonActingAsBackKeyRaisesTheSameEvent) {
  auto* popup = PopupSystem::Instance()->OpenPopup<SmallPopup>();
  ASSERT_TRUE(StepUntilOpened(popup));
  // No key is pushed here: the popup's own BackPress has to lead to the same OnPressNo hook.
  popup->BackPress();
  EXPECT_EQ(popup->no, 1);
}

TEST_F(BackKeyTest, StartsOncePerWorldAndSurvivesSceneLoads) {
  // The fixture has already started both systems, so this call and PopupSystem::Init below must
  // find the existing objects and create no second ones.
  BackPressHandler::Init();
  EXPECT_EQ(Engine::FindObjectsOfType<BackPressHandler>().size(), 1u);
  ASSERT_NE(BackPressHandler::current(), nullptr);
  EXPECT_EQ(BackPressHandler::current()->gameObject().GetName(), "BackPressHandler");
  EXPECT_TRUE(BackPressHandler::current()->gameObject().SurvivesSceneLoads());
  PopupSystem::Init();
  EXPECT_EQ(Engine::FindObjectsOfType<PopupController::PopupController>().size(), 1u);
  EXPECT_EQ(Controller().gameObject().GetName(), "PopupSystem");
  EXPECT_TRUE(Controller().gameObject().SurvivesSceneLoads());
}

}  // namespace
}  // namespace PopupTests
