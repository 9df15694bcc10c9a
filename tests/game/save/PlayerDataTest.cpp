/*
 * Exercises the static PlayerData facade and the auto-saver on real files in a temporary folder.
 * Start loads the saves and then inits, the order that Init depends on. Open replaces the world by
 * a new one over the same folder, which plays the next run of the game. Saving is observed through
 * the save counter and the "Data" key, while stepped time lets the auto-saver's waits pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <future>

#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/prefs/PrefsJournal.h"
#include "engine/prefs/PrefsStore.h"
#include "game/save/autosave/AutoSaver.h"
#include "game/save/facade/PlayerData.h"
#include "game/save/storage/SPlayerPrefs.h"
#include "game/time/TimeController.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::Enums::TypeMoney;
using CoreScripts::PlayerData::PlayerData;
using CoreScripts::Saves::SPlayerPrefs;

class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() { Open(); }
  void Open() {
    // Without this the assignment below would build the new world while the old one is still
    // alive.
    world.reset();
    world = std::make_unique<Testing::TestWorld>();
    Engine::Application::SetDataPath(dir.path().string());
  }
  void Start() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  std::uint32_t Count() { return PlayerData::GetCountSaves(); }

  // Declared before world, so the folder is still there while the last world closes.
  Testing::TempDir dir;
  std::unique_ptr<Testing::TestWorld> world;
};

TEST_F(PlayerDataTest, InitNeedsLoadedSavesAndCallsSubscribersOnce) {
  int early = 0, late = 0;
  PlayerData::PlayerDataInitedEvent().Add([&] { ++early; });
  // Without loaded saves this does nothing, but the early subscriber stays on the list and is
  // called by the Init inside Start. Until then the data pointers are null, and the counter throws
  // instead of returning 0.
  PlayerData::Init();
  EXPECT_FALSE(PlayerData::IsInited());
  EXPECT_EQ(PlayerData::DataProgress(), nullptr);
  EXPECT_THROW((void)PlayerData::GetCountSaves(), std::logic_error);

  Start();
  EXPECT_TRUE(PlayerData::IsInited());
  EXPECT_EQ(early, 1);
  EXPECT_NE(TimeManagement::Core::TimeController::Instance(), nullptr);
  // A subscriber added after init is called at once, and Add returns 0.
  EXPECT_EQ(PlayerData::PlayerDataInitedEvent().Add([&] { ++late; }), 0u);
  EXPECT_EQ(late, 1);
  PlayerData::Init();  // already inited
  EXPECT_EQ(early, 1);
  EXPECT_EQ(PlayerData::DataResources()->Diamonds(), 5u);
  EXPECT_EQ(PlayerData::DataStatistic()->GetNowSession(), 0);
}

TEST_F(PlayerDataTest, SaveKeepsProgressAndBalancesForTheNextRun) {
  Start();
  PlayerData::DataProgress()->SetCurrentLevelIndex(7);
  PlayerData::DataStatistic()->NewSession();
  PlayerData::DataResources()->AddMoney(2.5, TypeMoney::Coin);
  PlayerData::DataResources()->AddMoney(3, TypeMoney::Diamond);
  PlayerData::Save();
  EXPECT_EQ(Count(), 1u);

  Open();
  Start();
  EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), 7);
  EXPECT_EQ(PlayerData::DataStatistic()->GetNowSession(), 1);
  EXPECT_EQ(PlayerData::DataResources()->Coins(), 2.5);
  // A new player starts with 5 diamonds, so 5 + 3 gives 8.
  EXPECT_EQ(PlayerData::DataResources()->Diamonds(), 8u);
  // The counter is kept with the save, and loading does not raise it.
  EXPECT_EQ(Count(), 1u);
}

TEST_F(PlayerDataTest, DestroyStopsEverythingButTheInitedFlag) {
  Start();
  PlayerData::Destroy();
  world->Step();
  EXPECT_TRUE(PlayerData::IsInited());
  EXPECT_EQ(PlayerData::DataResources(), nullptr);
  EXPECT_EQ(PlayerData::GetSaveManager(), nullptr);
  EXPECT_EQ(TimeManagement::Core::TimeController::Instance(), nullptr);
  PlayerData::Save();  // no manager: nothing to write
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  // Longer than one period of three seconds, so an auto-saver that survived Destroy would have
  // written by now.
  world->StepSeconds(4);
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
}

TEST_F(PlayerDataTest, AutoSaverWritesEveryThreeRealSecondsEvenWhenTheGameIsStopped) {
  Start();
  Engine::Time::SetTimeScale(0);
  Engine::GameObject* saver = world->world().Find("AutoSaver");
  ASSERT_NE(saver, nullptr);
  EXPECT_TRUE(saver->SurvivesSceneLoads());
  world->StepSeconds(2.9);
  EXPECT_EQ(Count(), 0u);
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  world->StepSeconds(0.2);
  EXPECT_EQ(Count(), 1u);
  EXPECT_TRUE(SPlayerPrefs::HasKey("Data"));
  // Each wait starts on the frame the last one ended, so allow a frame per period.
  world->StepSeconds(3.1);
  EXPECT_EQ(Count(), 2u);
  world->StepSeconds(3.1);
  EXPECT_EQ(Count(), 3u);
}

TEST_F(PlayerDataTest, AutoSaverWritesAtOnceOnFocusLossAndOnQuit) {
  Start();
  world->Step();
  world->world().SetFocus(false);
  EXPECT_EQ(Count(), 1u);
  world->world().SetFocus(true);
  EXPECT_EQ(Count(), 1u);
  world->world().NotifyQuit();
  EXPECT_EQ(Count(), 2u);
}

// A won level is shown right after SaveNow: its save is in the journal on the disk by then, even
// while the store's writer thread is held up by another value.
TEST_F(PlayerDataTest, SaveNowHasTheSaveOnTheDiskWhenItReturns) {
  Start();
  world->StepSeconds(3.1);  // the first save of a run is written in line anyway
  std::promise<void> release, entered;
  // Lets the writer go on when the test body is left, whichever way that happens; until then it is
  // held in the callback below.
  struct Opener {
    std::promise<void>& p;
    ~Opener() { p.set_value(); }
  } opener{release};
  Engine::PlayerPrefs::SetStringInBackground("busy", "x", [open = release.get_future().share(), &entered](auto& s) {
    entered.set_value();
    open.wait();
    return s;
  });
  Engine::PlayerPrefs::Save();
  // Makes sure the writer thread is inside the callback, so that SaveNow really meets a busy
  // writer and not an idle one.
  entered.get_future().wait();
  PlayerData::DataProgress()->SetCurrentLevelIndex(5);
  Game::Scripts::Tools::AutoSaver::SaveNow();
  std::string journal;
  // Reads the files themselves and not the store's memory, where a value that is still waiting to
  // be written could be found too.
  for (const auto& part : Engine::Journal::Files(dir.path() / "prefs.json"))
    journal += Engine::ReadWholeFile(part.path).value_or("");
  // SPlayerPrefs keeps its values under the MD5 of the key, so the journal line is built from that
  // name.
  const std::string key = SPlayerPrefs::Md5("Data");
  EXPECT_NE(journal.find(Engine::PrefsJournal::SetLine(key, Engine::PlayerPrefs::GetString(key))), std::string::npos);
}

// A hidden or reloading page is paused without losing focus and gets no frames after it.
TEST_F(PlayerDataTest, AutoSaverWritesAtOnceWhenPausedButNotOnResume) {
  Start();
  world->Step();
  world->world().SetPaused(true);
  EXPECT_EQ(Count(), 1u);
  EXPECT_TRUE(SPlayerPrefs::HasKey("Data"));
  world->world().SetPaused(false);
  EXPECT_EQ(Count(), 1u);
}

TEST_F(PlayerDataTest, AFailingSaveIsLoggedAndTheLoopGoesOn) {
  Engine::LogCapture log;
  Start();
  PlayerData::SetSyncTimeOfLastSave(std::nan(""));  // the writer refuses it
  world->StepSeconds(3.1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Auto-save failed"));
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  PlayerData::SetSyncTimeOfLastSave(1000);
  PlayerData::SetTimeOfFirstSave(1000);
  // This brings the total to 6.1 s, just past the second period: the failed save did not end the
  // loop.
  world->StepSeconds(3);
  EXPECT_TRUE(SPlayerPrefs::HasKey("Data"));
}

TEST_F(PlayerDataTest, ClearedSaveIsWrittenBackByTheNextAutoSave) {
  Start();
  PlayerData::DataProgress()->SetCurrentLevelIndex(3);
  PlayerData::Save();
  // Removes the stored key but leaves the auto-saver running, so the key is back after one more
  // period.
  PlayerData::ClearSaves();
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  PlayerData::Init();  // may run again after ClearSaves, without a second auto-saver
  EXPECT_EQ(world->world().FindObjectsOfType<Game::Scripts::Tools::AutoSaver>().size(), 1u);
  world->StepSeconds(3.1);
  EXPECT_TRUE(SPlayerPrefs::HasKey("Data"));

  Engine::PlayerPrefs::SetString("plain", "x");
  // Goes further than ClearSaves: a plain preference, written without SPlayerPrefs, is removed as
  // well.
  PlayerData::ClearAllSaves();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("plain"));
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
}

}  // namespace
