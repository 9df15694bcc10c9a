#pragma once
// A small RIFF/WAVE reader: PCM of 8, 16, 24 or 32 bits, 32- or 64-bit float, plain or
// WAVE_FORMAT_EXTENSIBLE, any channel count and rate. The device backend may decode with its
// own library instead; this one serves the silent backend and the tests.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What was wrong with a sound file (WAV or Ogg), naming it: "<file>: <what>".
class SoundFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
using WavError = SoundFileError;

// Decodes the bytes of a WAV file; `name` only goes into error messages. Throws WavError.
std::shared_ptr<const AudioData> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name);
// Reads and decodes a file; throws WavError (also for a file that cannot be read).
std::shared_ptr<const AudioData> ReadWav(const std::filesystem::path& file);

}  // namespace Engine
