/*
 * Works out a Vorbis stream's format and length from the two ends of its file. OpenOggVorbisStream
 * loads at most one largest page from each end and hands both to ParseOggVorbisInfo, which takes
 * channels and rate from the first page and the frame count from the last. The helpers above them
 * do the page checks and byte reads, and a failure leaves as a SoundFileError that names the file.
 */
#include "engine/audio/OggStream.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t kPageHeader = 27;
// 27 + 255 + 65025 = 65307 bytes: a page has at most 255 segments of at most 255 bytes. A tail
// this long therefore holds the whole last page, however large.
constexpr std::size_t kLargestPage = kPageHeader + 255 + 255 * 255;

// Reads little-endian by starting at the highest byte: 44 AC 00 00 gives 44100. It does not check
// bounds, so callers first make sure that the bytes are there.
std::uint64_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

bool PageAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// The length of the page that starts at `at` (header, segment table and body), or 0 if it does
// not fit in `bytes`.
std::size_t PageLength(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Reads the segment count without a size check, so PageAt must have succeeded for the same
  // position.
  std::size_t segments = bytes[at + 26];
  if (at + kPageHeader + segments > bytes.size()) return 0;
  std::size_t length = kPageHeader + segments;
  for (std::size_t i = 0; i < segments; ++i) length += bytes[at + kPageHeader + i];
  return at + length <= bytes.size() ? length : 0;
}

}  // namespace

OggVorbisInfo ParseOggVorbisInfo(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail,
                                 const std::string& name) {
  auto fail = [&](const std::string& what) -> OggVorbisInfo { throw SoundFileError(name + ": " + what); };
  if (!PageAt(head, 0) || !PageLength(head, 0)) return fail("not an Ogg file");
  std::size_t body = kPageHeader + head[26];
  // Byte 1 and "vorbis" open the identification header. The 16 bytes checked here reach just past
  // the rate, the last field read below.
  if (body + 16 > head.size() || head[body] != 1 || std::memcmp(head.data() + body + 1, "vorbis", 6) != 0)
    return fail("the Ogg stream is not Vorbis");
  OggVorbisInfo info;
  info.channels = head[body + 11];
  info.frequency = static_cast<int>(Le(head, body + 12, 4));
  if (Le(head, body + 7, 4) != 0 || info.channels == 0 || info.frequency <= 0)
    return fail("the Vorbis header is damaged");
  std::uint64_t serial = Le(head, 14, 4);
  // The last page is the one that ends exactly at the end of the file; its position counts the
  // frames of the whole stream.
  for (std::size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    // The pattern "OggS" can also turn up inside packet data, so a match counts only if its page
    // ends exactly where the file does.
    if (!PageAt(tail, at) || at + PageLength(tail, at) != tail.size() || PageLength(tail, at) == 0) continue;
    if (Le(tail, at + 14, 4) != serial) return fail("the last Ogg page belongs to another stream");
    auto frames = static_cast<std::int64_t>(Le(tail, at + 6, 8));
    // A position with all bits set means that no packet ends on the page. As a signed number it is
    // -1, so it is refused here along with zero.
    if (frames <= 0) return fail("the stream holds no audio");
    info.frames = frames;
    return info;
  }
  return fail("no final Ogg page (is the file cut short?)");
}

std::shared_ptr<const AudioData> OpenOggVorbisStream(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw SoundFileError(file.string() + ": cannot be read");
  auto size = static_cast<std::size_t>(in.tellg());
  // For a file shorter than one largest page both buffers hold the whole file, and a single page
  // can serve as first and last.
  std::vector<std::uint8_t> head(std::min(size, kLargestPage)), tail(std::min(size, kLargestPage));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  in.seekg(static_cast<std::streamoff>(size - tail.size()));
  in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
  if (!in) throw SoundFileError(file.string() + ": cannot be read");
  OggVorbisInfo info = ParseOggVorbisInfo(head, tail, file.string());
  auto data = std::make_shared<AudioData>();
  data->channels = info.channels;
  data->frequency = info.frequency;
  data->stream = file;
  data->streamFrames = info.frames;
  return data;
}

}  // namespace Engine
