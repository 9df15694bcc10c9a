// A store the game cannot open (no permission after a run as another user, an I/O error) is not a
// damaged save: the run goes on from a default save, the player is told, and nothing on disk is
// renamed or written over, so the next start that can read it has the progress back. The refusal
// is injected (the tests may run as root, who opens any file).
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/files/AtomicFile.h"
#include "engine/files/ReadFaults.h"
#include "game/save/autosave/SaveFailureNotice.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::PlayerData::PlayerData;

class UnreadableStoreTest : public ::testing::Test {
 protected:
  void Open() {
    world.reset();
    world = std::make_unique<Testing::TestWorld>();
    Engine::Application::SetDataPath(dir.path().string());
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
      names.push_back(entry.path().lexically_relative(dir.path()).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  Testing::TempDir dir;
  std::unique_ptr<Testing::TestWorld> world;
};

TEST_F(UnreadableStoreTest, PlaysFromADefaultSaveTellsThePlayerAndTouchesNothing) {
  Open();
  PlayerData::DataProgress()->SetCurrentLevelIndex(7);
  PlayerData::Save(false);
  world.reset();
  const std::string before = *Engine::ReadWholeFile(dir.path() / "prefs.json");
  const std::vector<std::string> files = Names();
  {
    Engine::ReadFaults::Scope refused(EACCES, "prefs.json");
    Engine::LogCapture log;
    Open();
    EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), 0);
    Engine::GameObject* holder = Engine::GameObject::Create("Notice");
    Engine::GameObject* strip = Engine::GameObject::Create("Strip", holder);
    auto* notice = holder->AddComponent<Game::Scripts::Tools::SaveFailureNotice>();
    notice->strip = strip;
    notice->text = strip->AddComponent<Engine::UI::Text>();
    PlayerData::DataProgress()->SetCurrentLevelIndex(1);
    world->StepSeconds(9.2);  // three periodic saves
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(notice->text->text, "Progress can't be read: Permission denied");
    EXPECT_EQ(log.Count("Progress can't be read"), 1);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "a copy of it is kept"));
    world.reset();
  }
  EXPECT_EQ(Names(), files);
  EXPECT_EQ(*Engine::ReadWholeFile(dir.path() / "prefs.json"), before);
  Open();
  EXPECT_EQ(PlayerData::DataProgress()->CurrentLevelIndex(), 7);
}

}  // namespace
