/*
 * Converts samples by pushing them through a short-lived SDL audio stream. DecodeFile uses it to
 * bring a loaded file to float at its own rate, and ToDevice to fit such samples to the mixer's
 * format and change their pitch. SDL failures come out as exceptions, WavError from DecodeFile and
 * runtime_error from ToDevice.
 */
#include "engine/audio/sdl/SdlConvert.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/audio/WavFile.h"

namespace Engine::SdlAudio {
namespace {

struct StreamDeleter {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

std::vector<Uint8> Convert(const void* bytes, std::size_t length, SDL_AudioFormat fromFormat, int fromChannels,
                           int fromRate, SDL_AudioFormat toFormat, int toChannels, int toRate) {
  std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(SDL_NewAudioStream(
      fromFormat, static_cast<Uint8>(fromChannels), fromRate, toFormat, static_cast<Uint8>(toChannels), toRate));
  if (!stream) throw std::runtime_error(std::string("cannot convert audio: ") + SDL_GetError());
  if (length > 0 && SDL_AudioStreamPut(stream.get(), bytes, static_cast<int>(length)) != 0)
    throw std::runtime_error(std::string("cannot convert audio: ") + SDL_GetError());
  // The resampler can hold back samples while it waits for more input; without the flush the end
  // of the sound could be missing.
  SDL_AudioStreamFlush(stream.get());
  std::vector<Uint8> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  int got = out.empty() ? 0 : SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
  if (got < 0) throw std::runtime_error(std::string("cannot convert audio: ") + SDL_GetError());
  out.resize(static_cast<std::size_t>(got));
  return out;
}

}  // namespace

std::shared_ptr<const AudioData> DecodeFile(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length))
    throw WavError(file.string() + ": " + SDL_GetError());
  std::vector<Uint8> floats;
  // SDL allocated the loaded buffer, so it must be freed on the throwing path as well.
  try {
    floats = Convert(buffer, length, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
  } catch (const std::exception& e) {
    SDL_FreeWAV(buffer);
    throw WavError(file.string() + ": " + e.what());
  }
  SDL_FreeWAV(buffer);
  auto data = std::make_shared<AudioData>();
  data->channels = spec.channels;
  data->frequency = spec.freq;
  // Rounds down, so an incomplete frame at the end is dropped.
  std::size_t frames = floats.size() / (sizeof(float) * spec.channels);
  data->samples.resize(frames * spec.channels);
  std::memcpy(data->samples.data(), floats.data(), data->samples.size() * sizeof(float));
  return data;
}

std::vector<Uint8> ToDevice(const AudioData& data, const DeviceFormat& device, float pitch) {
  // Played faster is the same samples taken as if recorded at a higher rate.
  int rate = std::max(1, static_cast<int>(std::lround(data.frequency * static_cast<double>(pitch))));
  return Convert(data.samples.data(), data.samples.size() * sizeof(float), AUDIO_F32SYS, data.channels, rate,
                 device.format, device.channels, device.frequency);
}

}  // namespace Engine::SdlAudio
