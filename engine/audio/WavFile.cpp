/*
 * Decodes WAV bytes into interleaved float samples, with integer PCM scaled to about -1…1. ReadWav
 * loads a file and passes it to DecodeWav, which walks the RIFF chunks, keeps the format when it
 * meets one and returns at the first data chunk. The format must come first, since the frame size
 * depends on it. Reads of header fields go through Reader, which turns a short file into a
 * WavError instead of reading past the end.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

// Borrows both the bytes and the name, so it must not outlive either of them.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const std::string& name) : bytes(bytes), name(name) {}

  [[noreturn]] void Fail(const std::string& what) const { throw WavError(name + ": " + what); }
  std::uint32_t U32(std::size_t at) const { return U16(at) | (static_cast<std::uint32_t>(U16(at + 2)) << 16); }
  std::uint16_t U16(std::size_t at) const {
    if (at + 2 > bytes.size()) Fail("the file ends early");
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
  // Unlike U16 and U32, a tag that would run past the end is simply no match, not an error.
  bool Tag(std::size_t at, const char* four) const {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, four, 4) == 0;
  }
  std::span<const std::uint8_t> bytes;
  const std::string& name;
};

Format ReadFormat(const Reader& r, std::size_t at, std::uint32_t size) {
  if (size < 16) r.Fail("the format chunk is too short");
  Format f{r.U16(at), r.U16(at + 2), static_cast<int>(r.U32(at + 4)), r.U16(at + 14)};
  // The extensible header carries the real format in the first two bytes of its sub-format GUID.
  if (f.tag == kFormatExtensible) {
    // The sub-format starts 24 bytes into the chunk and is 16 bytes long, hence 40.
    if (size < 40) r.Fail("the extensible format chunk is too short");
    f.tag = r.U16(at + 24);
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    r.Fail("compressed WAV (format " + std::to_string(f.tag) + ") is not supported");
  // Together with the bit depths allowed below, this keeps the frame size above zero, and
  // DecodeWav divides by it.
  if (f.channels <= 0) r.Fail("no channels");
  if (f.frequency <= 0) r.Fail("no sample rate");
  bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  bool floatBits = f.bits == 32 || f.bits == 64;
  if ((f.tag == kFormatPcm && !pcmBits) || (f.tag == kFormatFloat && !floatBits))
    r.Fail(std::to_string(f.bits) + "-bit samples are not supported");
  return f;
}

// Reads one sample of f.bits / 8 bytes. It relies on ReadFormat having accepted the format and on
// the caller for bounds. Float samples are passed on as stored, without clamping.
float Sample(const std::uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      std::uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
      float v;
      std::memcpy(&v, &u, 4);
      return v;
    }
    std::uint64_t u = 0;
    // Builds the 64-bit pattern from the last byte down, then memcpy reinterprets it without
    // breaking the aliasing rules.
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    double v;
    std::memcpy(&v, &u, 8);
    return static_cast<float>(v);
  }
  switch (f.bits) {
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0f;  // 8-bit WAV is unsigned
    case 16:
      return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word so that the shift back by 8 extends the sign:
      // FF FF FF becomes -256, then -1. 00 00 80 ends as -8388608, which scales to -1.0.
      std::int32_t v = (p[0] << 8) | (p[1] << 16) | (static_cast<std::int32_t>(p[2]) << 24);
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default: {
      std::int32_t v =
          static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
      // Divides as double because a float cannot hold every 32-bit integer exactly.
      return static_cast<float>(v / 2147483648.0);
    }
  }
}

}  // namespace

std::shared_ptr<const AudioData> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
  Reader r(bytes, name);
  if (!r.Tag(0, "RIFF") || !r.Tag(8, "WAVE")) r.Fail("not a WAV file (no RIFF/WAVE header)");
  Format format;
  bool haveFormat = false;
  std::size_t at = 12;
  // Fewer than 8 bytes cannot hold a chunk header, so a short rest at the end is ignored.
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = r.U32(at + 4);
    std::size_t body = at + 8;
    if (r.Tag(at, "fmt ")) {
      format = ReadFormat(r, body, size);
      haveFormat = true;
    } else if (r.Tag(at, "data")) {
      if (!haveFormat) r.Fail("the data chunk comes before the format chunk");
      // A writer that could not seek back leaves the size too big: read what is there.
      std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
      std::size_t frameBytes = static_cast<std::size_t>(format.channels) * static_cast<std::size_t>(format.bits / 8);
      // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames, and
      // 2 bytes are left out.
      std::size_t frames = available / frameBytes;
      auto data = std::make_shared<AudioData>();
      data->channels = format.channels;
      data->frequency = format.frequency;
      data->samples.resize(frames * static_cast<std::size_t>(format.channels));
      const std::uint8_t* p = bytes.data() + body;
      if (format.tag == kFormatPcm && format.bits == 16) {
        // The common case (and every file the game ships), kept cheap even in debug builds.
        for (float& s : data->samples) {
          s = static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
          p += 2;
        }
        return data;
      }
      for (float& s : data->samples) {
        s = Sample(p, format);
        p += format.bits / 8;
      }
      return data;
    }
    // A chunk of 5 bytes moves on by 6. Unknown chunks are skipped this way too.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  // Fail does not return, so no value is needed here.
  r.Fail(haveFormat ? "no data chunk" : "no format chunk");
}

std::shared_ptr<const AudioData> ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw WavError(file.string() + ": cannot be read");
  in.seekg(0, std::ios::end);
  // A failed tellg gives -1; the clamp keeps that from becoming a huge size, and the stream's
  // failed state throws below. An empty file gets as far as DecodeWav, which refuses its missing
  // header.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw WavError(file.string() + ": cannot be read");
  return DecodeWav(bytes, file.string());
}

}  // namespace Engine
