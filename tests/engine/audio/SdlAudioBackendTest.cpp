// The SDL_mixer backend on SDL's "dummy" driver: a real mixer and device thread that write
// nowhere. Nothing here waits for the device; what is checked is what the backend decides.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/audio/sdl/SdlAudioInstall.h"
#include "tests/support/TestWorld.h"

namespace {
using Engine::AudioData;
using Engine::SdlAudioBackend;
using Engine::VoiceParams;

// Every sample has the same value; the tests need a length and a format, not a sound.
std::shared_ptr<const AudioData> Tone(double seconds, int channels = 1) {
  auto data = std::make_shared<AudioData>();
  data->channels = channels;
  data->frequency = 22050;
  data->samples.resize(static_cast<std::size_t>(seconds * 22050) * static_cast<std::size_t>(channels), 0.25f);
  return data;
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  // The driver variable must be set before Open, since SDL reads it when audio starts. A machine
  // without the dummy driver skips these tests instead of failing them.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    backend = SdlAudioBackend::Open(def, why);
    if (!backend) GTEST_SKIP() << "no SDL dummy audio driver: " << why;
  }
  Engine::SdlAudioDef def;
  // Destroying this after each test closes the device, which the next test's Open depends on.
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, VoicesShareOneConversionPerClipAndPitchAndReleaseItWithTheClip) {
  auto tone = Tone(2.0);
  VoiceParams params;
  Engine::VoiceId a = backend->Start(tone, params, 0);
  // A different start offset needs no second conversion, as both voices read the same converted
  // samples.
  Engine::VoiceId b = backend->Start(tone, params, 0.5);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_TRUE(backend->IsActive(a));
  EXPECT_TRUE(backend->IsActive(b));
  EXPECT_EQ(backend->ConvertedCount(), 1u);
  params.pitch = 1.5f;
  // Pitch is part of the conversion, so changing b adds a second one while a still plays the
  // first.
  backend->Update(b, params);
  EXPECT_TRUE(backend->IsActive(b));
  EXPECT_EQ(backend->ConvertedCount(), 2u);
  backend->Stop(a);
  backend->Stop(b);
  EXPECT_FALSE(backend->IsActive(a));
  // With both voices stopped this was the last owner outside the backend; the backend must not
  // keep the clip alive itself, and Advance clears what was converted from it.
  tone.reset();
  backend->Advance(0);
  EXPECT_EQ(backend->ConvertedCount(), 0u);
}

TEST_F(SdlAudioBackendTest, ALongClipsConversionGoesWithItsLastVoiceAndAShortOneIsKept) {
  // The test holds both clips throughout, so a conversion that disappears does so because of its
  // length and its stopped voice, not because the clip died.
  auto track = Tone(60.0), tick = Tone(0.2);
  Engine::VoiceId music = backend->Start(track, VoiceParams{}, 0);
  Engine::VoiceId click = backend->Start(tick, VoiceParams{}, 0);
  backend->Advance(0);
  EXPECT_EQ(backend->ConvertedCount(), 2u);
  backend->Stop(music);
  backend->Stop(click);
  backend->Advance(0);
  EXPECT_EQ(backend->ConvertedCount(), 1u);
  // The dropped conversion is made again on demand, here starting halfway through the track.
  EXPECT_TRUE(backend->IsActive(backend->Start(track, VoiceParams{}, 30)));
}

TEST_F(SdlAudioBackendTest, ChannelVolumeIsTheVoiceVolumeTimesTheMasterVolume) {
  VoiceParams params;
  params.volume = 0.5f;
  // The test keeps no reference to the tone, so the voice has to keep its samples alive.
  Engine::VoiceId v = backend->Start(Tone(1.0), params, 0);
  EXPECT_EQ(backend->ChannelVolume(v), MIX_MAX_VOLUME / 2);
  backend->SetMasterVolume(0.5f);
  // 0.5 * 0.5 = 0.25 of MIX_MAX_VOLUME (128), which is 32; a master change reaches voices that are
  // already playing.
  EXPECT_EQ(backend->ChannelVolume(v), MIX_MAX_VOLUME / 4);
  params.volume = 0;
  backend->Update(v, params);
  EXPECT_EQ(backend->ChannelVolume(v), 0);
  EXPECT_TRUE(backend->IsActive(v));  // silent, still playing
}

TEST_F(SdlAudioBackendTest, PlacedVoicesArePannedAndAttenuatedFromTheListener) {
  // The pose is a position and a right axis, so positive x lies to the listener's right.
  backend->SetListener(Engine::ListenerPose{{0, 0, 0}, {1, 0, 0}});
  VoiceParams params;
  params.spatialBlend = 1;
  params.position = {4, 0, 0};
  params.minDistance = 1;
  Engine::VoiceId right = backend->Start(Tone(1.0), params, 0);
  ASSERT_TRUE(backend->Panning(right));
  EXPECT_LT(backend->Panning(right)->left, 0.1f);
  // At distance 4 with a near limit of 1 the gain is 1/4. Distance goes into the channel volume
  // and direction into the panning, so the two are checked apart.
  EXPECT_EQ(backend->ChannelVolume(right), MIX_MAX_VOLUME / 4);
  params.position = {-1, 0, 0};
  backend->Update(right, params);
  EXPECT_LT(backend->Panning(right)->right, 0.1f);
  // Distance 1 equals the near limit, so there is no attenuation and only the side changes.
  EXPECT_EQ(backend->ChannelVolume(right), MIX_MAX_VOLUME);
  // A voice without spatial blend has no panning at all, as opposed to a centred one.
  EXPECT_FALSE(backend->Panning(backend->Start(Tone(1.0), VoiceParams{}, 0)));
}

TEST_F(SdlAudioBackendTest, StartsPastTheEndPlayOnlyWhenLooping) {
  VoiceParams once;
  // Id 0 is the refusal: 0.6 s lies past the end of a 0.5 s clip that does not loop.
  EXPECT_EQ(backend->Start(Tone(0.5), once, 0.6), 0u);
  VoiceParams looping;
  looping.loop = true;
  Engine::VoiceId v = backend->Start(Tone(0.5), looping, 0.6);
  EXPECT_TRUE(backend->IsActive(v));
  // The start wraps to about 0.1 s. Only the upper bound is checked because the device thread may
  // already have moved the playhead.
  EXPECT_LT(backend->Position(v), 0.5);
  EXPECT_EQ(backend->Start(nullptr, once, 0), 0u);
}

TEST_F(SdlAudioBackendTest, WhenEveryChannelIsBusyANewSoundIsRefusedWithAWarning) {
  // The fixture's device must close first, as a second one cannot be opened beside it.
  backend.reset();
  def.mixerChannels = 2;
  std::string why;
  backend = SdlAudioBackend::Open(def, why);
  ASSERT_TRUE(backend) << why;
  VoiceParams params;
  // Looping keeps both channels occupied however long the test takes.
  params.loop = true;
  backend->Start(Tone(1.0), params, 0);
  backend->Start(Tone(1.0), params, 0);
  Engine::LogCapture log;
  EXPECT_EQ(backend->Start(Tone(1.0), params, 0), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "mixer channels are busy"));
}

TEST_F(SdlAudioBackendTest, OnlyOneDeviceOpensAtATime) {
  std::string why;
  // The fixture's backend already holds the device, so this Open has to fail and give the reason.
  EXPECT_FALSE(SdlAudioBackend::Open(def, why));
  EXPECT_NE(why.find("already open"), std::string::npos);
}

TEST(SdlAudioInstallTest, WithoutAWorkingDriverTheWorldKeepsItsSilentBackend) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Testing::TestWorld t;
  Engine::LogCapture log;
  EXPECT_FALSE(Engine::InstallSdlAudio(t.world()));
  EXPECT_NE(dynamic_cast<Engine::NullAudioBackend*>(&t.world().Service<Engine::AudioSystem>().Backend()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "plays silently"));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A failed install must leave nothing half open, or this second try in the same process could
  // not succeed.
  EXPECT_TRUE(Engine::InstallSdlAudio(t.world()));
  EXPECT_NE(dynamic_cast<SdlAudioBackend*>(&t.world().Service<Engine::AudioSystem>().Backend()), nullptr);
}

// The window's way: the device opens on a thread, and nothing waits for it until it is there.
class SdlAudioInBackgroundTest : public ::testing::Test {
 protected:
  // Starts a ten-second clip (1000 frames at 100 Hz) at 0.5 s, leaving ample room for the device
  // to open before the clip could end.
  void SetUp() override {
    source = Engine::GameObject::Create("music")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    source->SetTime(0.5f);
  }
  // The type of the current backend tells whether the swap to the device has happened.
  bool Silent() {
    return dynamic_cast<Engine::NullAudioBackend*>(&t.world().Service<Engine::AudioSystem>().Backend()) != nullptr;
  }
  Testing::TestWorld t;
  std::unique_ptr<Engine::AudioClip> clip = Engine::AudioClip::Create("track", 1000, 1, 100);
  Engine::AudioSource* source = nullptr;
  std::vector<bool> heard;
};

TEST_F(SdlAudioInBackgroundTest, TheWorldPlaysSilentlyUntilTheDeviceIsInThenCarriesOnWhereItStood) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine::InstallSdlAudioInBackground(t.world(), {}, [&](bool ok) { heard.push_back(ok); });
  EXPECT_TRUE(Silent());  // the call returned without waiting for the device
  // When the wait returns, both the backend swap and the callback are done, so the results can be
  // read directly.
  ASSERT_TRUE(Engine::WaitForSdlAudio(t.world()));
  EXPECT_FALSE(Silent());
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(source->isPlaying());
  // The wide tolerance allows for playback moving on once the real device has taken over.
  EXPECT_NEAR(source->time(), 0.5f, 0.25f);
  // Later frames must not report the same result again.
  t.Step(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SdlAudioInBackgroundTest, WithoutADeviceTheGameGoesOnSilentlyAndSaysSo) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Engine::LogCapture log;
  Engine::InstallSdlAudioInBackground(t.world(), {}, [&](bool ok) { heard.push_back(ok); });
  EXPECT_FALSE(Engine::WaitForSdlAudio(t.world()));
  // Failure is reported through the callback as well, so a caller hears the outcome either way.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(Silent());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "plays silently"));
}

// The inner world ends without waiting for its device. Since one device can be open at a time, the
// install in the second world succeeds only if the first was closed again.
TEST(SdlAudioInBackgroundEndTest, AWorldThatEndsWhileTheDeviceOpensClosesItAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Testing::TestWorld t;
    Engine::InstallSdlAudioInBackground(t.world());
  }
  Testing::TestWorld t;
  EXPECT_TRUE(Engine::InstallSdlAudio(t.world()));
}

}  // namespace
