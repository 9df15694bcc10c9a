// The game's sound as heard: SDL's "disk" audio driver writes what the mixer plays to a file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {

// 32-bit float stereo at 44.1 kHz, the device format the game opens.
std::vector<float> ReadRaw(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  return samples;
}

class AudioRecordingTest : public ::testing::Test {
 protected:
  // The game runs as a child process and inherits these variables, so they must be set before
  // RunGame.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.string().c_str(), 1);
  }
  // Later tests in this process start games too, and those must not inherit the recording driver.
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  Testing::TempDir dir;
  // Declared after dir, because its initialiser needs the folder to exist already.
  std::filesystem::path recording = dir.path() / "heard.raw";
};

TEST_F(AudioRecordingTest, AHeadlessAutoplayPlaysMusicAndEffectsWithoutClipping) {
  Testing::RunResult run = Testing::RunGame("--headless --autoplay 1 --data-dir " + (dir.path() / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<float> heard = ReadRaw(recording);
  // Two channels at 44100 samples each make 88200 floats a second. Stopping here on a short
  // recording also keeps the division below away from zero.
  ASSERT_GT(heard.size(), 2u * 44100) << "at least a second of sound" << run.output;
  double sum = 0;
  float peak = 0;
  for (float s : heard) {
    // Summed as double, since a float total would lose small squares over so many samples.
    sum += static_cast<double>(s) * s;
    peak = std::max(peak, std::abs(s));
  }
  double rms = std::sqrt(sum / static_cast<double>(heard.size()));
  EXPECT_GT(rms, 0.02) << "the recording is silent";
  // Full scale is 1.0 in float samples, so a peak just below it already fails.
  EXPECT_LT(peak, 0.99f) << "the mix goes over full scale";
}

TEST_F(AudioRecordingTest, MuteOpensNoDevice) {
  Testing::RunResult run =
      Testing::RunGame("--headless --mute --frames 30 --data-dir " + (dir.path() / "data").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The disk driver creates its file on opening the device, so no file means no device was opened.
  EXPECT_FALSE(std::filesystem::exists(recording));
}

}  // namespace
