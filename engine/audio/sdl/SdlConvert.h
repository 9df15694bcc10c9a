#pragma once
// Sample conversions through SDL: a sound file decoded by SDL into the engine's float samples,
// and float samples rendered into the mixer device's own format (rate, channels, sample type),
// optionally sped up by a pitch.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine::SdlAudio {

struct DeviceFormat {
  int frequency = 44100;
  SDL_AudioFormat format = AUDIO_F32SYS;
  int channels = 2;
  int FrameBytes() const { return channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8); }
};

// SDL_LoadWAV, then to 32-bit float at the file's own rate and channels. Throws WavError.
std::shared_ptr<const AudioData> DecodeFile(const std::filesystem::path& file);
// The samples as the device plays them; a pitch above 1 plays faster (and higher). Throws
// std::runtime_error when SDL cannot convert.
std::vector<Uint8> ToDevice(const AudioData& data, const DeviceFormat& device, float pitch);

}  // namespace Engine::SdlAudio
