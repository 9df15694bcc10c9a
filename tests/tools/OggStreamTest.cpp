// A streamed clip's description comes from the Ogg file's first and last pages alone.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggStream.h"
#include "tests/support/TestWorld.h"
#include "tools/synth/OggVorbis.h"

namespace {

// Stream-buffer iterators take each byte as it is, whitespace included. A file that cannot be
// opened gives an empty vector.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller opens the file.
void WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// dir must stay declared before good, whose initialiser uses its path. Each test gets a new folder
// holding one valid stereo file of 1.5 seconds.
class OggStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { Synth::WriteOggVorbis(good, Synth::Stereo(1.5)); }
  Testing::TempDir dir;
  std::filesystem::path good = dir.path() / "track.ogg";
};

TEST_F(OggStreamTest, AStreamedClipHasTheFilesLengthAndFormatButNoSamples) {
  Testing::TestWorld t;
  auto clip = t.world().Service<Engine::AudioSystem>().StreamClip("track", good);
  EXPECT_TRUE(clip->Data()->Streamed());
  EXPECT_TRUE(clip->Data()->samples.empty());
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), Synth::kSampleRate);
  // samples() counts per channel: it equals the frame count, not twice that for stereo.
  EXPECT_EQ(clip->samples(), static_cast<int>(Synth::Stereo(1.5).Frames()));
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
  EXPECT_FALSE(clip->SetData({0.0f, 0.0f}, 0));  // nothing in memory to write into
}

TEST_F(OggStreamTest, DamagedFilesAreRefusedNamingTheFileAndTheFault) {
  std::vector<std::uint8_t> bytes = ReadAll(good);
  auto notVorbis = bytes;
  // The first Ogg page has a 27-byte header and one segment-table byte, so its packet starts at
  // 28. Byte 0 of the packet is its type and the tag follows from byte 1; the channel count is
  // byte 11.
  notVorbis[28 + 1] = 'X';  // the "vorbis" tag of the identification header
  auto badHeader = bytes;
  badHeader[28 + 11] = 0;  // no channels
  // Each case breaks one thing. The cut-short file keeps its valid start, so its fault can only be
  // noticed at the end of the file.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fault;
  } cases[] = {
      {"empty", {}, "not an Ogg file"},
      {"wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not an Ogg file"},
      {"not-vorbis", notVorbis, "not Vorbis"},
      {"no-channels", badHeader, "header is damaged"},
      {"cut-short", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 100), "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path file = dir.path() / (std::string(c.name) + ".ogg");
    WriteAll(file, c.bytes);
    try {
      Engine::OpenOggVorbisStream(file);
      // Reached only when the open did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const Engine::SoundFileError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string() + ": "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Engine::OpenOggVorbisStream(dir.path() / "missing.ogg"), Engine::SoundFileError);
}

}  // namespace
