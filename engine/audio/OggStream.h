#pragma once
// A streamed clip's description from its Ogg Vorbis file: channels, rate and length, read from the
// first and the last page without decoding any audio. The samples stay in the file; a device
// backend decodes them while it plays (SDL_mixer's music stream, a browser's audio element), and
// the silent backend only needs the length.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace Engine {

struct OggVorbisInfo {
  int channels = 0;
  int frequency = 0;
  std::int64_t frames = 0;
};

// From the file's first bytes (its identification header) and its last bytes (the final page's
// position); `name` only goes into error messages. Throws SoundFileError.
OggVorbisInfo ParseOggVorbisInfo(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail,
                                 const std::string& name);
// Streamed AudioData for the file; throws SoundFileError (also for a file that cannot be read).
std::shared_ptr<const AudioData> OpenOggVorbisStream(const std::filesystem::path& file);

}  // namespace Engine
