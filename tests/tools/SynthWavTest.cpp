// The synthesiser's WAV files read the same through SDL_mixer (what the game plays them with) and
// through the engine's own reader (what the tests and the recorder use).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "tests/support/TestWorld.h"
#include "tools/synth/Synth.h"

namespace {

TEST(SynthWavTest, SdlDecodesTheSynthesisersFilesLikeTheEnginesOwnReader) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto backend = Engine::SdlAudioBackend::Open(Engine::SdlAudioDef{}, why);
  if (!backend) GTEST_SKIP() << "no SDL dummy audio driver: " << why;
  Testing::TempDir dir;
  Synth::Stereo sweep(0.05);
  for (std::size_t i = 0; i < sweep.Frames(); ++i) {
    sweep.left[i] = static_cast<float>(i % 100) / 100.0f - 0.5f;
    sweep.right[i] = -sweep.left[i];
  }
  Synth::WriteWav(dir.path() / "sweep.wav", sweep);
  auto bySdl = backend->Decode(dir.path() / "sweep.wav");
  auto byReader = Engine::ReadWav(dir.path() / "sweep.wav");
  ASSERT_EQ(bySdl->Frames(), byReader->Frames());
  EXPECT_EQ(bySdl->channels, 2);
  EXPECT_EQ(bySdl->frequency, Synth::kSampleRate);
  for (std::size_t i = 0; i < bySdl->samples.size(); i += 97)
    EXPECT_NEAR(bySdl->samples[i], byReader->samples[i], 1e-4);
  EXPECT_THROW(backend->Decode(dir.path() / "missing.wav"), Engine::WavError);
}

}  // namespace
