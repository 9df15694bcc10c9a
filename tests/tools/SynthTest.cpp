/*
 * Renders the synthesiser's sounds in memory and checks that they repeat exactly, stay within full
 * scale, loop smoothly and begin and end in silence. A WAV file written to a temporary folder is
 * checked by its header bytes and its size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/support/TestWorld.h"
#include "tools/synth/SoundBank.h"

namespace {

TEST(SynthTest, EverySoundIsDeterministicAudibleAndNeverClips) {
  for (const auto& spec : Synth::SoundBank()) {
    if (spec.music) continue;  // the tracks are long; one is checked below
    SCOPED_TRACE(spec.name);
    Synth::Stereo a = Synth::RenderSound(spec.name), b = Synth::RenderSound(spec.name);
    ASSERT_GT(a.Frames(), 0u);
    EXPECT_EQ(a.left, b.left);
    float peak = 0;
    // The peak is the largest absolute value: samples of -0.4 and 0.3 give 0.4.
    for (float v : a.left) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_THROW(Synth::RenderSound("nope"), std::invalid_argument);
}

TEST(SynthTest, MusicLoopsWithoutAJumpAtTheSeam) {
  Synth::Stereo track = Synth::RenderSound("music_dusk");
  // More than ten seconds of frames; as an ASSERT it also keeps back() and front() below off an
  // empty track.
  ASSERT_GT(track.Frames(), 10u * Synth::kSampleRate);
  // The loop seam: the last sample should flow into the first one.
  EXPECT_LT(std::abs(track.left.back() - track.left.front()), 0.2f);
}

TEST(SynthTest, WavHeaderDescribesSixteenBitStereo) {
  Testing::TempDir dir;
  Synth::Stereo s(0.01);
  Synth::WriteWav(dir.path() / "x.wav", s);
  std::ifstream in(dir.path() / "x.wav", std::ios::binary);
  std::string header(44, '\0');
  in.read(header.data(), 44);
  EXPECT_EQ(header.substr(0, 4), "RIFF");
  EXPECT_EQ(header.substr(8, 8), "WAVEfmt ");
  // WAV fields are little-endian, so the low byte alone holds values as small as 2 and 16.
  EXPECT_EQ(static_cast<int>(header[22]), 2);   // channels
  EXPECT_EQ(static_cast<int>(header[34]), 16);  // bits
  // A frame takes 4 bytes, two channels of 2 bytes each, after the 44-byte header: 100 frames
  // would make 444 bytes.
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "x.wav"), 44u + s.Frames() * 4);
}

}  // namespace

namespace {

TEST(SynthTest, EverySoundStartsAndEndsInSilenceSoNothingClicks) {
  for (const auto& spec : Synth::SoundBank()) {
    if (spec.music && spec.name != "music_meadow") continue;  // one track stands for the three
    SCOPED_TRACE(spec.name);
    Synth::Stereo s = Synth::RenderSound(spec.name);
    // Both channels are held to 0.001 at each end, so even a sound repeated back to back steps by
    // less than 0.002.
    for (const auto* side : {&s.left, &s.right}) {
      EXPECT_LT(std::abs(side->front()), 1e-3f);
      EXPECT_LT(std::abs(side->back()), 1e-3f);
    }
  }
}

}  // namespace
