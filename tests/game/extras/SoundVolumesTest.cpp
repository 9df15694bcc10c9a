/*
 * Checks how the sound and music volumes are stored, cached, muted and passed on to live audio
 * sources. Preferences go to a temporary directory, and Restart() separates what is persisted from
 * what is only remembered during a run. Volumes reach the sources through VolumeControls, which
 * also announces changes, while the tap sound takes its volume when it plays.
 */
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "game/extras/VolumeControls.h"
#include "game/save/storage/SPlayerPrefs.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "game/sound/TapSoundTool/TapSourceSingleton.h"
#include "tests/game/sound/SoundFixture.h"

namespace {
using namespace SoundTesting;
using SoundAndMusicTools::VolumeControls;
using SoundAndMusicTools::TapSoundTool::TapSourceSingleton;
using Music = SoundAndMusicTools::MainMusicController::MainMusicController;

class SoundVolumesTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    Engine::Application::SetDataPath(data.path().string());
  }
  Music* MakeMusic() {
    Engine::GameObject* go = Engine::GameObject::Create("Music");
    // The source is added before the Music component that goes with it, and does not start by
    // itself.
    go->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    auto* music = go->AddComponent<Music>();
    return music;
  }
  Testing::TempDir data;
};

TEST_F(SoundVolumesTest, AFreshInstallHasTheAssetsMaximaAndASetVolumeSurvivesARestartEncrypted) {
  // Nothing is stored yet, so the first reads fall back to these maxima.
  soundMax = 0.8f;
  musicMax = 0.6f;
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), 0.8f);
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::MusicVolume(), 0.6f);
  SoundAndMusicSettings::SetSoundVolume(0.3f);
  SoundAndMusicSettings::SetMusicVolume(0.45f);
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), 0.3f);
  // From here on the values can only come from storage, no longer from memory.
  Restart();
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::MusicVolume(), 0.45f);
  EXPECT_TRUE(CoreScripts::Saves::SPlayerPrefs::HasKey("SoundVolume"));
  // HasKey() finds the plain name although the file does not contain it, so lookups have to go
  // through SPlayerPrefs.
  std::ifstream file(data.path() / "prefs.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str().find("SoundVolume"), std::string::npos) << "key names are digests";
  EXPECT_EQ(text.str().find("0.3"), std::string::npos) << "values are enciphered";
}

TEST_F(SoundVolumesTest, AStoredVolumeIsReadOnceAndANegativeOneIsReadAgain) {
  CoreScripts::Saves::SPlayerPrefs::SetFloat("SoundVolume", -2.0f);
  // A negative value is returned as it is but counts as not yet read, so the next call goes to the
  // store again and finds 0.5. That one is kept, which is why the later 0.9 goes unseen.
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), -2.0f);
  CoreScripts::Saves::SPlayerPrefs::SetFloat("SoundVolume", 0.5f);
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), 0.5f);
  CoreScripts::Saves::SPlayerPrefs::SetFloat("SoundVolume", 0.9f);  // behind the cache's back
  EXPECT_FLOAT_EQ(SoundAndMusicSettings::SoundVolume(), 0.5f);
}

TEST_F(SoundVolumesTest, MuteSilencesWhatIsPlayingAndUnmuteBringsBackTheVolumesOfThisRun) {
  VolumeControls::SetSoundVolume(0.3f);
  VolumeControls::SetMusicVolume(0.6f);
  Music* music = MakeMusic();
  VolumeControls::ApplyMusicVolume();
  SoundController::Play2D("hum", VolumeControls::SoundVolume());
  SoundController::Play3D("bell", 2, nullptr, {});
  int changes = 0;
  VolumeControls::VolumesChangedEvent().Add([&] { ++changes; });

  VolumeControls::ToggleMute();
  EXPECT_TRUE(VolumeControls::Muted());
  // Sound and music both change, so at least two notices are due; the exact number is left open.
  EXPECT_GE(changes, 2);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.0f);
  for (auto& s : SoundController::Current()->Sources2D()) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
  for (auto& item : SoundController::Current()->Sources3D()) EXPECT_FLOAT_EQ(item->Source()->volume(), 0.0f);

  VolumeControls::ToggleMute();
  EXPECT_FALSE(VolumeControls::Muted());
  // The volumes from before the mute come back, not the maxima.
  EXPECT_FLOAT_EQ(VolumeControls::SoundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(VolumeControls::MusicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.6f);
}

TEST_F(SoundVolumesTest, MutingIsKeptAcrossARestartAndUnmutingThenGivesTheMaxima) {
  musicMax = 0.7f;
  VolumeControls::SetSoundOn(false);
  VolumeControls::SetMusicOn(false);
  Restart();
  EXPECT_TRUE(VolumeControls::Muted());
  VolumeControls::SetMusicOn(true);
  // The volume from before the mute was held in memory only and is gone after the restart, so the
  // maximum of 0.7 takes its place.
  EXPECT_FLOAT_EQ(VolumeControls::MusicVolume(), 0.7f);
  EXPECT_FALSE(VolumeControls::SoundOn());
  // Muted() requires both to be off, so one of them being on is enough to make it false.
  EXPECT_FALSE(VolumeControls::Muted());  // music alone on
  VolumeControls::ToggleMute();           // not muted yet: M turns both off
  EXPECT_TRUE(VolumeControls::Muted());
}

TEST_F(SoundVolumesTest, TheTapPlaysAtTheSoundVolumeFromTheStart) {
  TapSourceSingleton::Init();
  ASSERT_TRUE(TapSourceSingleton::current());
  Engine::AudioSource* source = TapSourceSingleton::current()->source.Get();
  EXPECT_TRUE(TapSourceSingleton::current()->gameObject().SurvivesSceneLoads());
  // Set after Init(), so the tap has to pick up the volume when it plays rather than when it is
  // created.
  VolumeControls::SetSoundVolume(0.35f);
  TapSourceSingleton::PlayTap();
  t.StepSeconds(0.1);
  TapSourceSingleton::PlayTap();
  EXPECT_FLOAT_EQ(source->volume(), 0.35f);
  // The 0.1 s step moved the playback position on; the second tap starts the same source again
  // from 0.
  EXPECT_NEAR(source->time(), 0.0f, 1e-6);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
