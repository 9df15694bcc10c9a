#pragma once
// What the engine asks of a sound device. A voice is one playback of a clip's samples; the
// engine's AudioSource owns its voices and tells the backend every change. The backend mixes the
// voices, scaled by the master volume, and reports where each one stands.
//
// NullAudioBackend plays silently (tests, no device); the SDL_mixer backend lives in
// engine/audio/sdl*.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Math.h"

namespace Engine {

using VoiceId = std::uint64_t;  // 0 names no voice

struct VoiceParams {
  float volume = 1.0f;  // 0 to 1: the source's volume, its mute and a one-shot's scale
  float pitch = 1.0f;   // playback speed; 0 holds the voice still
  bool loop = false;
  float spatialBlend = 0.0f;   // 0 sounds the same everywhere, 1 is placed at position
  Vector3 position;            // world position of the source
  float minDistance = 1.0f;    // placed voices: full volume up to this distance from the listener
  float maxDistance = 500.0f;  // and no quieter than at this one
};

// Where the sound is heard from (the main camera): its position and its right axis.
struct ListenerPose {
  Vector3 position;
  Vector3 right = Vector3::Right();
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  // Starts playing data from offsetSeconds into it; 0 when it cannot be played. Streamed data
  // (data->Streamed()) is decoded from its file while it plays; one stream at a time is enough
  // (music), and a backend may end the stream that was playing when another starts.
  virtual VoiceId Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Seek(VoiceId voice, double seconds) = 0;
  // False once the voice was stopped or, not looping, reached the end of its data.
  virtual bool IsActive(VoiceId voice) const = 0;
  virtual double Position(VoiceId voice) const = 0;  // seconds into the data; 0 for an ended voice

  virtual void SetMasterVolume(float volume) = 0;  // 0 to 1

  // Decodes a sound file once; clips share the samples. The default reads WAV itself.
  // Throws std::runtime_error (WavError) naming the file and what was wrong.
  virtual std::shared_ptr<const AudioData> Decode(const std::filesystem::path& file) { return ReadWav(file); }

  // Where the listener stands this frame, or none (no main camera); called before Advance.
  virtual void SetListener(const std::optional<ListenerPose>& listener) { (void)listener; }

  // Called once at the start of every frame with the real time since the last frame. A device
  // backend keeps its own clock and may ignore it.
  virtual void Advance(double realSeconds) = 0;
};

}  // namespace Engine
