// Saves the disk refuses: the progress stays in memory, the failure is logged once per kind and
// shown to the player once, every period tries again, and the first save that works ends it.
// The disk is an injected write fault (the tests may run as root, who ignores file modes).
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/files/WriteFaults.h"
#include "engine/prefs/PrefsStore.h"
#include "game/flow/GameSettings.h"
#include "game/save/autosave/SaveFailureNotice.h"
#include "game/save/facade/PlayerData.h"
#include "game/save/storage/SPlayerPrefs.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::PlayerData::PlayerData;
using Engine::LogLevel;
using Game::Scripts::Tools::SaveFailureNotice;

class SaveFailureTest : public ::testing::Test {
 protected:
  SaveFailureTest() { Engine::Application::SetDataPath(dir.path().string()); }
  void Start() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  // The store writes the save on a thread of its own: what is on disk once it is done, the
  // preferences file and its journal.
  std::string OnDisk() const {
    Engine::PlayerPrefs::WaitForWrites();
    std::string all = Engine::ReadWholeFile(dir.path() / "prefs.json").value_or("");
    for (const auto& part : Engine::Journal::Files(dir.path() / "prefs.json"))
      all += Engine::ReadWholeFile(part.path).value_or("");
    return all;
  }
  // Whether saves fail, once the writer has said how its last write went.
  std::optional<std::string> Failure() {
    Engine::PlayerPrefs::WaitForWrites();
    return PlayerData::GetSaveManager()->SaveFailure();
  }

  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_F(SaveFailureTest, AFullDiskIsLoggedOnceRetriedEveryPeriodAndEndsWithTheFirstGoodSave) {
  Start();
  t.StepSeconds(3.1);
  const std::string saved = OnDisk();
  PlayerData::DataProgress()->SetCurrentLevelIndex(4);
  {
    Engine::WriteFaults::Scope full(ENOSPC);
    t.StepSeconds(12.2);  // four periodic saves
    EXPECT_EQ(Failure(), "No space left on device");
    EXPECT_EQ(log.Count("Preferences cannot be saved"), 1);
    EXPECT_EQ(OnDisk(), saved);  // the last good save stays as it was
    EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), 4);
  }
  t.StepSeconds(3.1);
  EXPECT_FALSE(Failure());
  EXPECT_NE(OnDisk(), saved);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "saved again"));
}

TEST_F(SaveFailureTest, ThePlayerIsToldOnceWhileSavesFailAndTheNoticeGoesWhenOneWorks) {
  Start();
  Engine::GameObject* holder = Engine::GameObject::Create("Notice");
  Engine::GameObject* strip = Engine::GameObject::Create("Strip", holder);
  auto* notice = holder->AddComponent<SaveFailureNotice>();
  notice->strip = strip;
  notice->text = strip->AddComponent<Engine::UI::Text>();
  t.Step();
  EXPECT_FALSE(strip->activeSelf());
  {
    Engine::WriteFaults::Scope readOnly(EROFS);
    t.StepSeconds(9.2);
    Engine::PlayerPrefs::WaitForWrites();  // the first refused save was the writer's
    t.Step();
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(notice->text->text, "Progress can't be saved: Read-only file system");
    EXPECT_EQ(log.Count("Progress can't be saved"), 1);
  }
  t.StepSeconds(3.1);
  EXPECT_FALSE(strip->activeSelf());
}

// Every flush of the game's small settings on a disk that refuses writes: none may throw (one
// that did stopped the game at start), memory goes on, the file on disk stays as it was.
struct Flush {
  const char* name;
  void (*run)();
};

class RefusedFlush : public SaveFailureTest, public ::testing::WithParamInterface<Flush> {};

TEST_P(RefusedFlush, NeverThrowsAndLeavesTheStoredFileAlone) {
  Engine::PlayerPrefs::SetString("kept", "as it was");
  ASSERT_TRUE(Engine::PlayerPrefs::SaveAndWait());
  const std::string before = OnDisk();
  for (int fault : {ENOSPC, EROFS}) {
    Engine::WriteFaults::Scope scope(fault);
    EXPECT_NO_THROW(GetParam().run()) << strerror(fault);
    EXPECT_EQ(OnDisk(), before);
  }
  EXPECT_EQ(Engine::PlayerPrefs::GetString("kept"), "as it was");
}

INSTANTIATE_TEST_SUITE_P(
    Flushes, RefusedFlush,
    ::testing::Values(Flush{"GameSettings", [] { MainScripts::GameSettings().Init(); }},
                      Flush{"Locator", [] { Kestrova::KestrovaLocator::userPrivacyData().SetEuUser(true); }},
                      Flush{"Volumes", [] { CoreScripts::Saves::SPlayerPrefs::SetFloat("SoundVolume", 0.5f); }},
                      Flush{"PlayerDataSave",
                            [] {
                              PlayerData::LoadSaves();
                              PlayerData::Save(false);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
