/*
 * The tests check that what GameSettings stores under its preferences key comes back intact and
 * that its sound switch reaches the audio listener. The fixture gives each test a temporary data
 * folder and a world pointed at it; Restart swaps the world but keeps the folder, so values can be
 * compared before and after. Listener volume is the visible effect throughout: 1 with sounds on, 0
 * with sounds off. A derived, parameterised fixture feeds in texts that cannot be read and expects
 * the defaults plus a warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/prefs/PrefsStore.h"
#include "game/flow/GameSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using MainScripts::GameSettings;

class GameSettingsTest : public ::testing::Test {
 protected:
  GameSettingsTest() { Restart(); }

  // A new process on the same data folder.
  void Restart() {
    // The old world must be gone first: a plain assignment would construct the new one while the
    // old is still alive.
    world.reset();
    world = std::make_unique<Testing::TestWorld>();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());
  }
  static std::string Stored() { return Engine::PlayerPrefs::GetString(GameSettings::PrefsKey); }
  // What the preferences file and its journal on disk say, without going through the store.
  std::string OnDisk() const {
    std::string all = Engine::ReadWholeFile(dir.path() / "prefs.json").value_or("");
    for (const auto& part : Engine::Journal::Files(dir.path() / "prefs.json"))
      all += Engine::ReadWholeFile(part.path).value_or("");
    return all;
  }

  Testing::TempDir dir;
  std::unique_ptr<Testing::TestWorld> world;
};

TEST_F(GameSettingsTest, NothingStoredGivesTheDefaultsAndStoresThem) {
  // 0.2 is neither the on nor the off volume, so a later 1 can only come from Load applying the
  // defaults.
  Engine::AudioListener::SetVolume(0.2f);
  GameSettings first = GameSettings::Load();
  EXPECT_TRUE(first.SoundsAreEnabled());
  EXPECT_EQ(first.CurrentVersion(), "");
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f) << "the defaults include full master volume";
  EXPECT_EQ(Stored(), R"({"currentVersion":"","soundsAreEnabled":true})");
  Restart();
  EXPECT_EQ(Stored(), R"({"currentVersion":"","soundsAreEnabled":true})") << "written to disk at once";
  EXPECT_TRUE(GameSettings::Load().SoundsAreEnabled());
}

TEST_F(GameSettingsTest, ASwitchedOffSoundSurvivesARestartAndMutesTheListener) {
  GameSettings settings;
  settings.Init();
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
  settings.SetCurrentVersion("1.4.2");
  settings.SetSoundsAreEnabled(false);
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
  // The record is a JSON text stored as a string inside a JSON file, so its quotes are escaped on
  // disk and the search needs the backslash. Looking before Restart shows that the setter itself
  // writes, without a separate save.
  EXPECT_NE(OnDisk().find("soundsAreEnabled\\\":false"), std::string::npos) << OnDisk();
  Restart();
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f) << "a fresh listener before the settings are applied";
  GameSettings again;
  again.Init();
  EXPECT_FALSE(again.SoundsAreEnabled());
  EXPECT_EQ(again.CurrentVersion(), "1.4.2");
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f) << "applied at start";
  again.SetDefaultValues();
  // Loading a second record shows that SetDefaultValues also replaced the stored text, not just
  // the members of this object.
  EXPECT_TRUE(GameSettings::Load().SoundsAreEnabled());
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}

TEST_F(GameSettingsTest, InitFromAnotherRecordCopiesAndApplies) {
  GameSettings source = GameSettings::FromJson(R"({"currentVersion":null,"soundsAreEnabled":false})");
  GameSettings target;
  target.Init(source);
  EXPECT_EQ(target.CurrentVersion(), "") << "no version reads as empty";
  EXPECT_FALSE(target.SoundsAreEnabled());
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
  target.SetSoundsAreEnabled(true);
  target.ApplyChanges();
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}

class UnreadableGameSettingsTest : public GameSettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableGameSettingsTest, ReadAsTheDefaultsWhichReplaceThem) {
  Engine::PlayerPrefs::SetString(GameSettings::PrefsKey, GetParam());
  // Starting muted makes the later volume of 1 proof that the defaults were applied as well as
  // returned.
  Engine::AudioListener::SetVolume(0);
  Engine::LogCapture log;
  GameSettings settings = GameSettings::Load();
  EXPECT_TRUE(settings.SoundsAreEnabled());
  EXPECT_EQ(settings.CurrentVersion(), "");
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(Stored(), R"({"currentVersion":"","soundsAreEnabled":true})");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "game settings cannot be read"));
}

// The cases are a cut-off object, text that is not JSON, valid JSON that is not an object, and
// members of the wrong type.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableGameSettingsTest,
                         ::testing::Values(R"({"currentVersion":"1.0","soundsAre)", "sound=off", "[true]", "42",
                                           R"({"soundsAreEnabled":"no"})", R"({"currentVersion":7})"));

// An absent member is not an error, unlike one of the wrong type: the members that are there must
// be kept.
TEST_F(GameSettingsTest, MissingMembersKeepTheirDefaults) {
  Engine::PlayerPrefs::SetString(GameSettings::PrefsKey, R"({"currentVersion":"2.0"})");
  GameSettings settings = GameSettings::Load();
  EXPECT_EQ(settings.CurrentVersion(), "2.0");
  EXPECT_TRUE(settings.SoundsAreEnabled());
}

}  // namespace
