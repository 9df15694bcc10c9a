/*
 * Checks that privacy choices survive from one run of the game to the next. A run is a test world
 * placed on a data folder that outlives it, so starting another run drops what was in memory but
 * keeps what was written. Setters store at once, while stored values reach the object only through
 * GetSaveUserData.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/files/Journal.h"
#include "engine/prefs/PrefsStore.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/TestWorld.h"

using Kestrova::KestrovaLocator;
using UserPrivacy = KestrovaLocator::UserPrivacy;

namespace {

class UserPrivacyTest : public ::testing::Test {
 protected:
  // A world on the test's data folder, as one run of the game.
  void StartRun() {
    run.reset();
    run.emplace();
    Engine::Application::SetDataPath(data.path().string());
  }
  void SetUp() override { StartRun(); }

  // Declared before run, so the folder is destroyed after the world that uses it.
  Testing::TempDir data;
  std::optional<Testing::TestWorld> run;
};

// Without stored values the cautious defaults hold: no personalised ads, an EU user, and -1 for an
// age that isn't known.
TEST_F(UserPrivacyTest, NothingStoredMeansNotAskedYet) {
  UserPrivacy& privacy = KestrovaLocator::userPrivacyData();
  privacy.GetSaveUserData();
  EXPECT_FALSE(privacy.canShowPersonalizedAds);
  EXPECT_TRUE(privacy.isEuUser);
  EXPECT_EQ(privacy.userAge, -1);
  EXPECT_FALSE(privacy.isKid);
}

TEST_F(UserPrivacyTest, ChoicesAreStoredAtOnceAndRestoredInTheNextRun) {
  UserPrivacy& privacy = KestrovaLocator::userPrivacyData();
  privacy.SetCanShowPersonalizedAds(true);
  privacy.SetEuUser(false);
  privacy.SetUserAge(25);
  // Already on disk: a run that ends without saving (a crash) keeps them.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("CanShowPersonalizedAds", -7), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("isEuUser", -7), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("userAge", -7), 25);
  std::filesystem::path file = run->world().Service<Engine::PrefsStore>().FilePath();
  // The write may have landed in the preferences file or still sit in its journal; either one
  // counts as on disk.
  ASSERT_TRUE(std::filesystem::exists(file) || !Engine::Journal::Files(file).empty());

  StartRun();
  UserPrivacy& restored = KestrovaLocator::userPrivacyData();
  EXPECT_EQ(restored.userAge, -1);  // a new run knows nothing until it loads
  restored.GetSaveUserData();
  EXPECT_TRUE(restored.canShowPersonalizedAds);
  EXPECT_FALSE(restored.isEuUser);
  EXPECT_EQ(restored.userAge, 25);
}

TEST_F(UserPrivacyTest, RevokedConsentReadsBackAsRevoked) {
  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(true);
  // Reading back true would mean the second write was lost.
  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(false);
  StartRun();
  KestrovaLocator::userPrivacyData().GetSaveUserData();
  EXPECT_FALSE(KestrovaLocator::userPrivacyData().canShowPersonalizedAds);
}

}  // namespace
