/*
 * Builds small WAV files in memory and checks what the decoder makes of them. Wav() lays out the
 * header chunks and the data from parameters, and the tests then decode the result as it is, or
 * patch or cut bytes first to imitate damage. Good files must give interleaved floats between -1
 * and 1, whatever their sample format. Bad ones must throw a WavError that names the file and the
 * reason.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/support/TestWorld.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as WAV requires: 0xFFFE in two bytes becomes FE FF.
void Put(Bytes& b, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Copies exactly four characters, so the string's terminator stays out of the file.
void Put(Bytes& b, const char* four) { b.insert(b.end(), four, four + 4); }

// A WAV file with one format chunk (optionally extensible), an unknown chunk and the data.
Bytes Wav(std::uint16_t tag, int channels, int rate, int bits, const Bytes& data, bool extensible = false) {
  Bytes fmt;
  // 0xFFFE says that the real format tag follows in the extension, so a decoder that looks only
  // here would not know the format.
  Put(fmt, extensible ? 0xFFFE : tag, 2);
  Put(fmt, static_cast<std::uint32_t>(channels), 2);
  Put(fmt, static_cast<std::uint32_t>(rate), 4);
  Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
  Put(fmt, static_cast<std::uint32_t>(bits), 2);
  if (extensible) {
    // The extension is 22 bytes: 2 for the valid bits, 4 for the channel mask and 16 for the GUID.
    Put(fmt, 22, 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    Put(fmt, 0, 4);
    Put(fmt, tag, 2);  // the GUID's first two bytes name the format
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  Bytes out;
  Put(out, "RIFF");
  // The RIFF size is left at 0, so decoding must not depend on it.
  Put(out, 0, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, static_cast<std::uint32_t>(fmt.size()), 4);
  out.insert(out.end(), fmt.begin(), fmt.end());
  Put(out, "LIST");
  // The size says 3 but four bytes follow; a reader that does not skip the padding byte would miss
  // the data chunk.
  Put(out, 3, 4);
  out.insert(out.end(), {1, 2, 3, 0});  // odd size, padded
  Put(out, "data");
  Put(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

struct FormatCase {
  const char* name;
  std::uint16_t tag;
  int bits;
  Bytes data;  // two mono samples: full negative (or near it) and half positive
  bool extensible;
};

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, DecodesToFloatsInRange) {
  const FormatCase& c = GetParam();
  auto data = Engine::DecodeWav(Wav(c.tag, 1, 8000, c.bits, c.data, c.extensible), c.name);
  // An assertion, because the sample reads below need both frames to exist.
  ASSERT_EQ(data->Frames(), 2);
  EXPECT_EQ(data->frequency, 8000);
  // The tolerance leaves room for formats whose steps are coarse, such as 8 bits.
  EXPECT_NEAR(data->samples[0], -1.0f, 1e-2);
  EXPECT_NEAR(data->samples[1], 0.5f, 1e-2);
}

// Copies the machine's own representation, which is the file's byte order on a little-endian host.
Bytes Float32(float a, float b) {
  Bytes out(8);
  std::memcpy(out.data(), &a, 4);
  std::memcpy(out.data() + 4, &b, 4);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Formats, WavFormats,
                         ::testing::Values(FormatCase{"pcm8", 1, 8, {0, 192}, false},
                                           FormatCase{"pcm16", 1, 16, {0x00, 0x80, 0x00, 0x40}, false},
                                           FormatCase{"pcm24", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, false},
                                           FormatCase{"pcm32", 1, 32, {0, 0, 0, 0x80, 0, 0, 0, 0x40}, false},
                                           FormatCase{"float32", 3, 32, Float32(-1.0f, 0.5f), false},
                                           FormatCase{"extensible16", 1, 16, {0x00, 0x80, 0x00, 0x40}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavFileTest, StereoFramesStayInterleavedAndAnOversizedDataChunkReadsWhatIsThere) {
  Bytes bytes = Wav(1, 2, 44100, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x01, 0x80});
  // The size field is the four bytes before the 8 data bytes, so size() - 12 is its low byte and
  // the claim goes from 8 to 255.
  bytes[bytes.size() - 12] = 0xFF;  // the data size claims far more than the file holds
  auto data = Engine::DecodeWav(bytes, "stereo.wav");
  EXPECT_EQ(data->channels, 2);
  ASSERT_EQ(data->Frames(), 2);
  EXPECT_NEAR(data->samples[0], 0.5f, 1e-4);
  EXPECT_NEAR(data->samples[1], -0.5f, 1e-4);
  EXPECT_NEAR(data->samples[2], 1.0f, 1e-4);
  EXPECT_NEAR(data->samples[3], -1.0f, 1e-4);
}

TEST(WavFileTest, DamagedFilesAreRefusedWithTheFileNameAndTheReason) {
  struct Bad {
    Bytes bytes;
    const char* reason;
  };
  Bytes noData = Wav(1, 1, 8000, 16, {});
  // With no samples the data chunk is just its 8-byte header, so this cuts off the whole chunk.
  noData.resize(noData.size() - 8);
  Bytes truncated = Wav(1, 1, 8000, 16, {0, 0});
  // 12 bytes of RIFF header and 8 of chunk header leave 10 of the 16 format bytes, so the file
  // ends inside the format chunk.
  truncated.resize(30);
  for (const Bad& bad :
       {Bad{{'R', 'I', 'F', 'F'}, "not a WAV file"}, Bad{Wav(2, 1, 8000, 4, {0}), "compressed WAV"},
        Bad{Wav(1, 1, 8000, 12, {0, 0}), "12-bit samples"}, Bad{Wav(1, 0, 8000, 16, {0, 0}), "no channels"},
        Bad{noData, "no data chunk"}, Bad{truncated, "ends early"}}) {
    try {
      Engine::DecodeWav(bad.bytes, "bad.wav");
      // Reached only if decoding did not throw; an exception of another type escapes the handler
      // and fails the test as well.
      ADD_FAILURE() << "accepted: " << bad.reason;
    } catch (const Engine::WavError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.wav: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(bad.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Engine::ReadWav("/nonexistent/none.wav"), Engine::WavError);
}

}  // namespace
