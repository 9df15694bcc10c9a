/*
 * Checks the static ad calls of AdsWrapper against a fake ads manager that the fixture plugs into
 * the plugin. Show starts a rewarded video with two counting callbacks and FinishVideo on the fake
 * plays its end, so the counters and the showing flag can be read at each stage.
 */
#include <gtest/gtest.h>

#include "game/publisher/KestrovaPlugin.h"
#include "game/publisher/ads/AdsWrapper.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::AdsWrapper;

class AdsWrapperTest : public ::testing::Test {
 protected:
  AdsWrapperTest() {
    // Called for its effect: the locator makes a facade when there is none, so Instance() below
    // has an object to receive the fake.
    Kestrova::KestrovaLocator::getPlugin();
    auto owned = std::make_unique<Testing::FakeAdsManager>();
    // The pointer is taken before ownership moves to the plugin; the tests only steer the fake
    // through it.
    ads = owned.get();
    Kestrova::KestrovaPlugin::Instance()->UseAdsManager(std::move(owned));
  }
  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::FakeAdsManager* ads = nullptr;
  int rewards = 0;
  int closes = 0;
  void Show() {
    AdsWrapper::ShowReward([this] { ++rewards; }, [this] { ++closes; });
  }
};

TEST_F(AdsWrapperTest, OneVideoAtATimeAndANewOneAfterTheClose) {
  ASSERT_TRUE(AdsWrapper::IsRewardAvailable());
  Show();
  EXPECT_TRUE(AdsWrapper::isRewardShowing());
  EXPECT_FALSE(AdsWrapper::IsRewardAvailable());
  Show();  // on screen already: nothing
  EXPECT_EQ(ads->rewardedShows, 1);
  ads->FinishVideo(true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(log.Contains("SuccessCallback"));
  EXPECT_TRUE(AdsWrapper::IsRewardAvailable());
  Show();
  ads->FinishVideo(false);  // closed early: no reward
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
}

TEST_F(AdsWrapperTest, NothingRunsWithoutAVideoAndTheCloseClearsTheFlagWithoutACallback) {
  ads->rewardedLoaded = false;
  Show();
  EXPECT_EQ(ads->rewardedShows, 0);
  EXPECT_FALSE(AdsWrapper::isRewardShowing());
  ads->rewardedLoaded = true;
  AdsWrapper::ShowReward([this] { ++rewards; });
  ads->FinishVideo(true);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(AdsWrapper::isRewardShowing());
}

TEST_F(AdsWrapperTest, AShowThatStartsNothingDoesNotBlockLaterVideos) {
  ads->showStartsVideo = false;
  Show();
  EXPECT_FALSE(AdsWrapper::isRewardShowing());
  EXPECT_TRUE(AdsWrapper::IsRewardAvailable());
  ads->showStartsVideo = true;
  Show();
  // The show that started nothing is counted as well: 1 refused + 1 played = 2.
  EXPECT_EQ(ads->rewardedShows, 2);
}

TEST_F(AdsWrapperTest, InterstitialsGoToTheAdsManager) {
  AdsWrapper::ShowInterstitial();
  AdsWrapper::ShowInterstitial();
  EXPECT_EQ(ads->interstitialRequests, 2);
}

}  // namespace
