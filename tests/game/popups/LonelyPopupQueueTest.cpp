/*
 * Exercises the queue that shows popups one at a time, each when no other popup is open. A request
 * goes in through Queue(), may carry a delay and a condition, and is reported by a callback when
 * its popup opens. The tests steer it by stepping the clock and closing popups, and read IsOpening
 * and WaitingCount to tell a chosen request in its delay from those still waiting. Popups opened
 * directly through PopupSystem bypass the queue and serve to occupy the screen.
 */
#include "engine/core/Log.h"
#include "game/popups/Managers/LonelyPopupsManager/LonelyPopupManager.h"
#include "tests/game/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Managers::LonelyPopupsManager::LonelyPopupManager;

class LonelyPopupQueueTest : public PopupFixture {
 protected:
  // The queue is reached through its base type; the cast exposes the counters that only the
  // concrete manager has.
  LonelyPopupManager& Lonely() { return *dynamic_cast<LonelyPopupManager*>(&Queue()); }
  // Closes the open popup of class T and steps until it is gone.
  template <class T>
  void CloseOpen() {
    T* open = Controller().GetActivePopup<T>();
    ASSERT_NE(open, nullptr);
    // The popup must have finished opening before No is pressed. A failed ASSERT leaves only this
    // helper, so the calling test runs on.
    ASSERT_TRUE(StepUntilOpened(open));
    open->PressNo();
    ASSERT_TRUE(StepUntilDestroyed(open));
  }
};

TEST_F(LonelyPopupQueueTest, OpensWithinTheCallWhenTheScreenIsFreeAndDropsASecondRequest) {
  SmallPopup* started = nullptr;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup* p) { started = p; });
  ASSERT_NE(started, nullptr) << "opened within the call";
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(started->gameObject().activeSelf()) << "the callback runs before the popup shows";
  int second = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++second; });
  // The second request is neither waiting nor run: a popup of the same class is already open, so
  // it is dropped.
  EXPECT_EQ(Lonely().WaitingCount(), 0u);
  EXPECT_EQ(second, 0);
}

TEST_F(LonelyPopupQueueTest, OpensOneAtATimeInRequestOrderEachAfterItsDelay) {
  std::vector<std::string> opened;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { opened.push_back("small"); }, 0.5f);
  Queue().OpenLonelyPopup<OtherPopup>([&](OtherPopup*) { opened.push_back("other"); }, 0.5f);
  EXPECT_TRUE(Lonely().IsOpening());
  // The first request has been chosen and sits in its delay, so it no longer counts as waiting;
  // the one left is OtherPopup.
  EXPECT_EQ(Lonely().WaitingCount(), 1u);
  t.StepSeconds(0.4);
  EXPECT_TRUE(opened.empty()) << "still in its delay";
  t.StepSeconds(0.2);
  EXPECT_THAT(opened, ElementsAre("small"));
  t.StepSeconds(3);
  EXPECT_THAT(opened, ElementsAre("small")) << "waits while a popup is open";
  CloseOpen<SmallPopup>();
  EXPECT_EQ(Count(), 0) << "the next one is chosen at once but waits out its own delay";
  EXPECT_TRUE(Lonely().IsOpening());
  t.StepSeconds(0.6);
  EXPECT_THAT(opened, ElementsAre("small", "other"));
  EXPECT_EQ(Count(), 1);
}

TEST_F(LonelyPopupQueueTest, ASecondRequestDuringTheDelayIsAcceptedAndOpensInTurn) {
  int opened = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++opened; }, 2.0f);
  t.StepSeconds(1);
  // While the first request is still in its delay no SmallPopup is open or waiting, so a second
  // one of that class is accepted, not dropped.
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++opened; }, 2.0f);
  EXPECT_EQ(Lonely().WaitingCount(), 1u);
  // 1 s plus 1.2 s passes the first delay of 2 s. The second request starts its own 2 s only once
  // that popup has closed.
  t.StepSeconds(1.2);
  EXPECT_EQ(opened, 1);
  CloseOpen<SmallPopup>();
  t.StepSeconds(2.2);
  EXPECT_EQ(opened, 2);
}

TEST_F(LonelyPopupQueueTest, ARequestMadeWhileAnyPopupIsOpenWaitsForItToClose) {
  PopupSystem::Instance()->OpenPopup<OtherPopup>();
  int opened = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++opened; });
  t.StepSeconds(2);
  EXPECT_EQ(opened, 0);
  CloseOpen<OtherPopup>();
  EXPECT_EQ(opened, 1) << "in the frame of the close, not at the next periodic attempt";
}

TEST_F(LonelyPopupQueueTest, AFalseConditionBlocksNothingAndIsTestedAgain) {
  bool allowed = false;
  std::vector<std::string> opened;
  // Occupies the screen so that both requests below have to queue.
  PopupSystem::Instance()->OpenPopup<DerivedPopup>();
  // The first lambda is the condition, the second the callback. While it is false the request is
  // passed over but keeps its place in the queue.
  Queue().OpenLonelyPopup<SmallPopup>([&] { return allowed; }, [&](SmallPopup*) { opened.push_back("small"); });
  Queue().OpenLonelyPopup<OtherPopup>([&](OtherPopup*) { opened.push_back("other"); });
  CloseOpen<DerivedPopup>();
  EXPECT_THAT(opened, ElementsAre("other"));
  CloseOpen<OtherPopup>();
  EXPECT_EQ(Lonely().WaitingCount(), 1u);
  allowed = true;
  t.StepSeconds(1.1);  // the periodic attempt
  EXPECT_THAT(opened, ElementsAre("other", "small"));
}

TEST_F(LonelyPopupQueueTest, AChosenRequestWhoseDelayEndsOnAnOpenPopupGoesToTheBack) {
  std::vector<std::string> opened;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { opened.push_back("small"); }, 1.0f);
  // Opened past the queue while SmallPopup is in its delay, so the screen is taken when that delay
  // ends.
  auto* other = PopupSystem::Instance()->OpenPopup<OtherPopup>();
  Queue().OpenLonelyPopup<DerivedPopup>([&](DerivedPopup*) { opened.push_back("derived"); });
  t.StepSeconds(1.1);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Lonely().IsOpening());
  // SmallPopup has rejoined behind DerivedPopup and nothing is being opened, so the close below
  // brings up DerivedPopup first.
  EXPECT_EQ(Lonely().WaitingCount(), 2u);
  ASSERT_TRUE(StepUntilOpened(other));
  other->PressNo();
  ASSERT_TRUE(StepUntilDestroyed(other));
  EXPECT_THAT(opened, ElementsAre("derived"));
}

TEST_F(LonelyPopupQueueTest, ARequestForAWaitingBaseClassIsDropped) {
  PopupSystem::Instance()->OpenPopup<OtherPopup>();
  Queue().OpenLonelyPopup<DerivedPopup>();
  Queue().OpenLonelyPopup<SmallPopup>();  // DerivedPopup derives from SmallPopup: already waiting
  EXPECT_EQ(Lonely().WaitingCount(), 1u);
  Queue().OpenLonelyPopup<DerivedPopup>();
  EXPECT_EQ(Lonely().WaitingCount(), 1u);
}

TEST_F(LonelyPopupQueueTest, AQueuedPopupWithoutTemplateIsLoggedAndTheQueueMovesOn) {
  Engine::LogCapture log;
  PopupSystem::Instance()->OpenPopup<OtherPopup>();
  // Placed at the front on purpose: the close tries this one, logs the failure and must carry on
  // to SmallPopup within the same close.
  Queue().OpenLonelyPopup<MissingPopup>();
  int opened = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++opened; });
  CloseOpen<OtherPopup>();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, Engine::FullTypeName<MissingPopup>()));
  EXPECT_TRUE(log.Contains("A prefab is null!"));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Lonely().IsOpening());
  EXPECT_EQ(Lonely().WaitingCount(), 0u);
}

TEST_F(LonelyPopupQueueTest, ResetDuringADelayLeavesTheQueueFreeToOpenTheNextRequest) {
  int dropped = 0, opened = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++dropped; }, 2.0f);
  t.StepSeconds(1);
  Controller().Reset();
  EXPECT_FALSE(Lonely().IsOpening());
  // In all 3 s have passed since the request, beyond its 2 s delay, so a timer that outlived the
  // reset would have fired by now.
  t.StepSeconds(2);
  EXPECT_EQ(dropped, 0) << "the request in its delay went with the reset";
  // Opening within the call shows that the reset also cleared the opening state; otherwise this
  // request would be left waiting.
  Queue().OpenLonelyPopup<OtherPopup>([&](OtherPopup*) { ++opened; });
  EXPECT_EQ(opened, 1);
}

TEST_F(LonelyPopupQueueTest, CloseAllLetsTheQueueOpenTheNextPopup) {
  auto* open = PopupSystem::Instance()->OpenPopup<OtherPopup>();
  ASSERT_TRUE(StepUntilOpened(open));
  int opened = 0;
  Queue().OpenLonelyPopup<SmallPopup>([&](SmallPopup*) { ++opened; });
  // Closing everything must release the queue like a single close does, and the waiting request
  // has to survive it, unlike with Reset.
  Controller().CloseAll();
  t.StepSeconds(1);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace PopupTests
