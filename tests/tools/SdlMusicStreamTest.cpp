// Streamed clips on the SDL_mixer backend's music channel, on SDL's "dummy" driver (a real mixer
// thread that writes nowhere). Nothing waits for the device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/OggStream.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"
#include "tools/synth/OggVorbis.h"

namespace {
using Engine::SdlAudioBackend;
using Engine::VoiceId;
using Engine::VoiceParams;

// Members are destroyed in reverse order, so the clips and the backend go before dir removes the
// files they were opened from.
class SdlMusicStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver name when audio is opened, so this has to come before Open; the 1
    // replaces a value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    backend = SdlAudioBackend::Open(Engine::SdlAudioDef{}, why);
    // A skip in SetUp also skips the test body, so the tests can use backend, a and b without
    // checking them.
    if (!backend) GTEST_SKIP() << "no SDL dummy audio driver: " << why;
    Synth::WriteOggVorbis(dir.path() / "a.ogg", Synth::Stereo(2.0));
    Synth::WriteOggVorbis(dir.path() / "b.ogg", Synth::Stereo(2.0));
    a = Engine::OpenOggVorbisStream(dir.path() / "a.ogg");
    b = Engine::OpenOggVorbisStream(dir.path() / "b.ogg");
  }
  Testing::TempDir dir;
  std::unique_ptr<SdlAudioBackend> backend;
  std::shared_ptr<const Engine::AudioData> a, b;
};

TEST_F(SdlMusicStreamTest, AStreamPlaysWithoutAConvertedCopyAtItsVolumeTimesTheMaster) {
  VoiceParams params;
  params.volume = 0.5f;
  VoiceId v = backend->Start(a, params, 0);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(backend->IsActive(v));
  EXPECT_EQ(backend->ConvertedCount(), 0u);
  // The channel volume is voice times master, on the mixer's scale of 128: 0.5 x 1 gives 64, then
  // 0.5 x 0.5 gives 32, then 1 x 0.5 gives 64 again.
  EXPECT_EQ(backend->ChannelVolume(v), MIX_MAX_VOLUME / 2);
  backend->SetMasterVolume(0.5f);
  EXPECT_EQ(backend->ChannelVolume(v), MIX_MAX_VOLUME / 4);
  params.volume = 1;
  backend->Update(v, params);
  EXPECT_EQ(backend->ChannelVolume(v), MIX_MAX_VOLUME / 2);
  backend->Stop(v);
  EXPECT_FALSE(backend->IsActive(v));
}

TEST_F(SdlMusicStreamTest, ANewStreamEndsTheOneBeforeAndEffectsPlayBesideIt) {
  VoiceId first = backend->Start(a, VoiceParams{}, 0);
  // There is one music channel, so starting b takes it from a, and the first voice turns inactive
  // without a Stop.
  VoiceId second = backend->Start(b, VoiceParams{}, 0.5);
  EXPECT_FALSE(backend->IsActive(first));
  EXPECT_TRUE(backend->IsActive(second));
  backend->Stop(first);  // a stale voice does not touch the stream that took over
  EXPECT_TRUE(backend->IsActive(second));
  // This clip has samples in memory and no stream, so it plays as an effect and leaves the music
  // channel alone.
  auto tick = std::make_shared<Engine::AudioData>();
  tick->samples.assign(2000, 0.1f);
  EXPECT_TRUE(backend->IsActive(backend->Start(tick, VoiceParams{}, 0)));
  EXPECT_TRUE(backend->IsActive(second));
}

TEST_F(SdlMusicStreamTest, APausedStreamStaysActiveAndASeekPastTheEndEndsItUnlessItLoops) {
  VoiceId v = backend->Start(a, VoiceParams{}, 0);
  backend->SetPaused(v, true);
  // A paused stream makes no progress, yet an update must not take it for a finished one and drop
  // its voice.
  backend->Advance(0);
  EXPECT_TRUE(backend->IsActive(v));
  // The clip is 2 seconds long, so 5.0 lies past its end. Starting at 2.5 is refused with voice 0
  // for the same reason, while a looping voice accepts that offset.
  backend->Seek(v, 5.0);
  EXPECT_FALSE(backend->IsActive(v));
  EXPECT_EQ(backend->Start(a, VoiceParams{}, 2.5), 0u);
  VoiceParams looping;
  looping.loop = true;
  EXPECT_TRUE(backend->IsActive(backend->Start(a, looping, 2.5)));
}

TEST_F(SdlMusicStreamTest, AFileTheMixerCannotOpenIsNotPlayedAndSaysWhich) {
  // Copies a valid description and changes only the path, so what fails is opening the file and
  // not the clip's format or length.
  auto gone = std::make_shared<Engine::AudioData>(*a);
  gone->stream = dir.path() / "gone.ogg";
  Engine::LogCapture log;
  EXPECT_EQ(backend->Start(gone, VoiceParams{}, 0), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "gone.ogg"));
}

}  // namespace
