/*
 * Plays out a start with an empty sound folder: files are written into it during the test, and
 * FillArrivedSounds is called by hand to take them in. It returns how many sounds it filled on
 * that call, and clips handed out earlier gain their audio in place. The log capture checks that
 * an absent file is not reported as missing and that a damaged one is reported once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/sound/LateSounds.h"
#include "content/sound/SoundContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"
#include "tests/support/TestWorld.h"
#include "tools/synth/OggVorbis.h"
#include "tools/synth/SoundBank.h"

namespace {
using SoundAndMusicTools::SoundsDataBaseScript::SoundsList;
using Music = SoundAndMusicTools::MainMusicController::MainMusicController;

// The page's case: the game starts before any sound file is there; they arrive one by one.
class LateSoundsTest : public ::testing::Test {
 protected:
  // Sounds are declared late before the content is installed, because the folder is still empty at
  // that point.
  LateSoundsTest() {
    Content::Sound::ExpectSoundsLater(t.world());
    Content::Sound::InstallSoundContent(t.world(), sounds.path());
  }
  Testing::TempDir sounds;
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_F(LateSoundsTest, AnEffectAskedForBeforeItsFileIsSkippedAndPlaysOnceItArrived) {
  SoundsList::Init();
  // This pointer is kept for the whole test. The clip exists before its file does, and the same
  // object has the real length after the fill.
  Engine::AudioClip* tap = SoundsList::Get("tap")->Audio.Get();
  ASSERT_TRUE(tap);
  auto* source = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
  source->SetClip(tap);
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  Synth::WriteWav(sounds.path() / "tap.wav", Synth::RenderSound("tap"));
  // The temporary stream closes at the end of this statement, so the bad file is complete before
  // the fill. Two files are now present but the count is 1, as only the readable one is filled.
  std::ofstream(sounds.path() / "grass_cut.wav") << "not a wave file";
  EXPECT_EQ(Content::Sound::FillArrivedSounds(t.world()), 1);
  t.Step();
  EXPECT_FALSE(source->isPlaying());  // the early request is not played late
  // Frames divided by the sample rate give seconds; the tolerance is one millisecond.
  EXPECT_NEAR(tap->length(), Synth::RenderSound("tap").Frames() / double(Synth::kSampleRate), 1e-3);
  source->Play();
  EXPECT_TRUE(source->isPlaying());

  // The damaged file is reported once and not read again; nothing else has arrived.
  EXPECT_EQ(Content::Sound::FillArrivedSounds(t.world()), 0);
  EXPECT_EQ(log.Count("grass_cut.wav"), 1);
  EXPECT_EQ(SoundsList::Get("grass_cut")->Audio->length(), 0.0f);
  EXPECT_FALSE(log.Contains("is missing"));
}

TEST_F(LateSoundsTest, TheMusicMovesOnToATrackOnceItHasArrived) {
  Content::Sound::MakeMusic();
  // Gives the music time to look for a track. The controller exists afterwards but stays silent,
  // with no track to play.
  t.StepSeconds(2);
  ASSERT_TRUE(Music::Current());
  EXPECT_FALSE(Music::Current()->Source()->isPlaying());
  Synth::WriteOggVorbis(sounds.path() / "music_dusk.ogg", Synth::Stereo(5));
  EXPECT_EQ(Content::Sound::FillArrivedSounds(t.world()), 1);
  // Nothing here asks for playback: the controller has to find the new track by itself within
  // these four seconds.
  t.StepSeconds(4);
  ASSERT_TRUE(Music::Current()->Source()->isPlaying());
  EXPECT_EQ(Music::Current()->Source()->clip()->GetName(), "music_dusk");
  EXPECT_FALSE(log.Contains("is missing"));
}

}  // namespace
