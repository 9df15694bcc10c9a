/*
 * Exercises clips and sources against the silent backend, where a playhead moves only as far as
 * the test's frame steps take it, so times can be checked exactly. A source starts voices on the
 * audio system's backend: one main voice for its clip, found through MainVoice(), and separate
 * ones for one-shots. Tests change the source, step the world, then read either the source or the
 * backend's record of the voice. Volume, mute and position are expected to arrive in that record,
 * and stopping, disabling or destroying a source has to end its voices.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/TestWorld.h"

using Engine::AudioClip;
using Engine::AudioListener;
using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::GameObject;
using Engine::NullAudioBackend;

namespace {

TEST(AudioClipTest, LengthComesFromFramesAndFrequency) {
  auto clip = AudioClip::Create("tick", 22050, 2, 44100);
  EXPECT_EQ(clip->GetName(), "tick");
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  // Length is frames over frequency, 22050 / 44100 = 0.5 s; the channel count does not enter into
  // it.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  // Three interleaved samples cannot be split into whole two-channel frames.
  EXPECT_THROW(AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f}, 2, 44100), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("none", 10, 0, 44100), std::invalid_argument);
}

TEST(AudioClipTest, SetDataChecksBoundsAndLeavesPlayingSamplesAlone) {
  auto clip = AudioClip::Create("c", 4, 1, 4);
  // Holding the buffer as a playing voice would shows that SetData swaps in a new one instead of
  // writing into samples already in use.
  auto before = clip->Data();
  EXPECT_TRUE(clip->SetData({0.5f, -0.5f}, 2));
  // Offset 3 plus two samples would end at 5 in a clip of 4, so the call is refused whole and
  // writes nothing.
  EXPECT_FALSE(clip->SetData({0.5f, -0.5f}, 3));
  EXPECT_FALSE(clip->SetData({0.5f}, -1));
  EXPECT_EQ(clip->Data()->samples, (std::vector<float>{0, 0, 0.5f, -0.5f}));
  EXPECT_EQ(before->samples, (std::vector<float>{0, 0, 0, 0}));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clip is set after AddComponent has returned, so play-on-awake does not start it and each
  // test calls Play itself.
  AudioSource* MakeSource(bool loop = false) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetLoop(loop);
    return source;
  }
  // The cast is unchecked and holds only while the world's backend is a NullAudioBackend.
  NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(t.world().Service<AudioSystem>().Backend()); }
  // Callers dereference the result, so the source's main playback must still be running.
  const NullAudioBackend::Voice* Voice(AudioSource* s) { return backend().Find(s->MainVoice()); }

  // Members are destroyed in reverse order, so the clip goes before the world and its sources; a
  // source has to bear losing its clip.
  Testing::TestWorld t;
  // 100 frames at 100 Hz last exactly one second, so playhead seconds are also the fraction
  // played.
  std::unique_ptr<AudioClip> clip = AudioClip::Create("one-second", 100, 1, 100);
};

TEST_F(AudioSourceTest, ANonLoopingSourceStopsAtTheEndOfItsClip) {
  AudioSource* s = MakeSource();
  s->Play();
  t.Step(15, 1.0 / 30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4);
  // 15 + 16 steps of 1/30 s make 1.033 s, just past the end, and a finished source reads time 0.
  t.Step(16, 1.0 / 30);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying) {
  AudioSource* s = MakeSource(true);
  s->Play();
  // 5 * 0.25 = 1.25 s, which wraps once round the one-second clip to 0.25.
  t.Step(5, 0.25);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-4);
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeAndPitchNotTheTimeScale) {
  AudioSource* s = MakeSource();
  s->SetPitch(2.0f);
  Engine::Time::SetTimeScale(0.0f);
  s->Play();
  // Two steps of 0.2 s at pitch 2 move the playhead 0.8 s although scaled time stands still; the
  // third would reach 1.2 and so ends the clip.
  t.Step(2, 0.2);
  EXPECT_NEAR(s->time(), 0.8f, 1e-4);
  t.Step(1, 0.2);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndUnPauseGoesOn) {
  AudioSource* s = MakeSource();
  s->Play();
  t.Step(1, 0.25);
  s->Pause();
  // This is a full second, enough to run the clip out from 0.25 if the pause did not hold it.
  t.Step(4, 0.25);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-4);
  s->UnPause();
  t.Step(1, 0.25);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
  AudioSource* s = MakeSource();
  // The position set while stopped serves one Play: 0.75 + 0.3 passes the end, and the next Play
  // begins at 0.
  s->SetTime(0.75f);
  s->Play();
  EXPECT_NEAR(s->time(), 0.75f, 1e-4);
  t.Step(1, 0.3);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // from the start again
  EXPECT_EQ(s->time(), 0.0f);
  s->SetTime(0.5f);  // seeks the running playback
  EXPECT_NEAR(s->time(), 0.5f, 1e-4);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipUntilStop) {
  AudioSource* s = MakeSource();
  auto chirp = AudioClip::Create("chirp", 50, 1, 100);
  s->SetVolume(0.8f);
  s->PlayOneShot(chirp.get(), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  // Voice id 0 means no main playback, yet isPlaying() is true because it counts one-shots too.
  EXPECT_EQ(s->MainVoice(), 0u);
  s->Play();
  EXPECT_EQ(backend().ActiveCount(), 2u);
  t.Step(1, 0.6);  // the one-shot has ended, the clip goes on
  EXPECT_EQ(backend().ActiveCount(), 1u);
  EXPECT_TRUE(s->isPlaying());
  s->PlayOneShot(chirp.get(), 0.5f);
  s->Stop();
  EXPECT_EQ(backend().ActiveCount(), 0u);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterVolumeReachTheBackend) {
  AudioSource* s = MakeSource();
  s->Play();
  // Volumes are clamped, here down to 1; the checks below run without a step, so changes must
  // reach the voice at once.
  s->SetVolume(1.7f);
  EXPECT_EQ(s->volume(), 1.0f);
  s->SetVolume(0.4f);
  EXPECT_FLOAT_EQ(Voice(s)->params.volume, 0.4f);
  s->SetMute(true);
  EXPECT_EQ(Voice(s)->params.volume, 0.0f);
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(backend().MasterVolume(), 0.25f);
  AudioListener::SetVolume(-3.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, PlacedSourcesReportTheirPositionEveryFrame) {
  AudioSource* s = MakeSource(true);
  s->SetSpatialBlend(1.0f);
  s->Play();
  // The move comes after Play, so the voice can only learn of it from the per-frame update.
  s->transform().SetPosition({3, 0, -2});
  t.Step();
  EXPECT_EQ(Voice(s)->params.position, Engine::Vector3(3, 0, -2));
  EXPECT_EQ(Voice(s)->params.spatialBlend, 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
  AudioSource* s = nullptr;
  {
    // The scope holds back enabling until it closes, so play-on-awake finds the clip already set.
    Engine::BuildScope scope;  // as a template sets the clip before creation
    s = GameObject::Create("music")->AddComponent<AudioSource>();
    s->SetClip(clip.get());
  }
  EXPECT_TRUE(s->isPlaying());
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->isPlaying());

  AudioSource* quiet = nullptr;
  {
    Engine::BuildScope scope;
    quiet = GameObject::Create("quiet")->AddComponent<AudioSource>();
    quiet->SetClip(clip.get());
    quiet->SetPlayOnAwake(false);
  }
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, ASourceOnAnInactiveObjectDoesNotPlay) {
  AudioSource* s = MakeSource();
  s->gameObject().SetActive(false);
  Engine::LogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, DestroyingTheSourceEndsItsPlayback) {
  AudioSource* s = MakeSource(true);
  s->Play();
  s->PlayOneShot(clip.get());
  // Destroy takes effect at the end of a frame, hence the step before counting voices.
  Engine::Destroy(&s->gameObject());
  t.Step();
  EXPECT_EQ(backend().ActiveCount(), 0u);
}

// A sound device that opens after the game started picks up what was playing where it stood.
TEST_F(AudioSourceTest, ANewBackendCarriesOnEachSourcesClipFromWhereItStoodButNotItsOneShots) {
  AudioSource* playing = MakeSource(true);
  AudioSource* paused = MakeSource();
  AudioSource* idle = MakeSource();
  playing->Play();
  paused->Play();
  playing->PlayOneShot(clip.get());
  // 12 / 30 = 0.4 s, the position that both the playing and the paused source must keep across the
  // swap.
  t.Step(12, 1.0 / 30);
  paused->Pause();
  AudioListener::SetVolume(0.5f);
  auto replacement = std::make_unique<NullAudioBackend>();
  // Ownership moves to the audio system below, so the raw pointer is taken first.
  NullAudioBackend* fresh = replacement.get();
  t.world().Service<AudioSystem>().SetBackend(std::move(replacement));
  EXPECT_FLOAT_EQ(fresh->MasterVolume(), 0.5f);
  EXPECT_EQ(fresh->ActiveCount(), 2u);  // the two main playbacks; the one-shot is gone
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_NEAR(playing->time(), 0.4f, 1e-4);
  ASSERT_TRUE(fresh->Find(playing->MainVoice()));
  EXPECT_TRUE(fresh->Find(playing->MainVoice())->params.loop);
  EXPECT_FALSE(paused->isPlaying());
  // The pause itself survives the swap: the new voice counts as active but waits for UnPause at
  // 0.4.
  paused->UnPause();
  EXPECT_NEAR(paused->time(), 0.4f, 1e-4);
  EXPECT_FALSE(idle->isPlaying());
}

TEST_F(AudioSourceTest, AClipRemovedWhilePlayingIsNotTouched) {
  AudioSource* s = MakeSource();
  s->Play();
  // The source's clip reference turns null, but the voice still plays its samples to the end: on
  // at 0.5 s, over at 1.1 s.
  clip.reset();
  EXPECT_EQ(s->clip(), nullptr);
  t.Step(1, 0.5);
  EXPECT_TRUE(s->isPlaying());
  t.Step(1, 0.6);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
