#pragma once
// The sound device through SDL_mixer. Each voice plays on a mixer channel of its own, with the
// voice's volume × the master volume as the channel volume. A clip's samples are converted to the
// device format once and shared by every voice that plays them (a long clip, such as a music
// track, is let go when nothing plays it and converted again next time; once more per pitch:
// SDL_mixer cannot change speed, so a pitch is a resampled copy, and changing it restarts the
// voice where it stood). Placed voices get the distance gain and stereo pan of Spatial.h from
// the listener. Position is counted from the frames the mixer has really consumed. The device
// mixes in 32-bit float, so voices that add up over full scale do not wrap or clip before the
// limiter at the end of the mix brings them under it. Streamed data (music) plays on SDL_mixer's
// music channel instead (SdlMusicStream.h), decoded from its file as it plays.
//
// Only one can be open at a time (SDL_mixer has one device). Everything but the frame counter
// runs on the main thread.
#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/sdl/MixerLibrary.h"
#include "engine/audio/sdl/SdlConvert.h"
#include "engine/audio/sdl/SdlMusicStream.h"

namespace Engine {

struct SdlAudioDef {
  int frequency = 44100;
  int mixerChannels = 32;  // voices that can sound at once
  int bufferFrames = 1024;
};

class SdlAudioBackend final : public IAudioBackend {
 public:
  // Opens the audio device; null, with SDL's reason in `why`, when there is none. Logs nothing,
  // so it may run on a thread of its own (SdlAudioInstall.h).
  static std::unique_ptr<SdlAudioBackend> Open(const SdlAudioDef& def, std::string& why);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  VoiceId Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Seek(VoiceId voice, double seconds) override;
  bool IsActive(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;
  void Advance(double realSeconds) override;
  std::shared_ptr<const AudioData> Decode(const std::filesystem::path& file) override;
  void SetListener(const std::optional<ListenerPose>& listener) override { pose = listener; }

  bool CanStream() const { return canStream; }  // SDL_mixer has its Ogg Vorbis decoder
  // For tests and diagnostics.
  const SdlAudio::DeviceFormat& Device() const { return device; }
  std::size_t ConvertedCount() const { return converted.size(); }
  int ChannelVolume(VoiceId voice) const;                   // 0 … MIX_MAX_VOLUME
  std::optional<StereoGains> Panning(VoiceId voice) const;  // placed voices only

 private:
  struct Converted {
    std::weak_ptr<const AudioData> source;
    float pitch = 1;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Converted();
  };
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mixer().Mix_FreeChunk(c); }
  };
  struct Voice {
    std::shared_ptr<const AudioData> data;
    std::shared_ptr<Converted> sound;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> tail;  // the rest of the samples after a start offset
    VoiceParams params;
    int channel = -1;
    double startedAt = 0;  // seconds into the data where the channel began playing
    bool paused = false;
    bool loopAfterTail = false;  // a looping voice that began mid-way: the whole clip follows
    std::optional<StereoGains> pan;
  };

  SdlAudioBackend(const SdlAudioDef& def, const SdlAudio::DeviceFormat& device, bool canStream);
  VoiceId StartStream(const AudioData& data, const VoiceParams& params, double offsetSeconds);
  float Gain(const VoiceParams& params) const;  // volume × distance × master
  std::shared_ptr<Converted> ConvertedFor(const std::shared_ptr<const AudioData>& data, float pitch);
  int FreeChannel();
  // (Re)starts the voice's channel at `seconds` into its data; false when nothing is left to play.
  bool PlayFrom(Voice& voice, double seconds);
  void ApplyMix(Voice& voice);
  void ApplyPause(const Voice& voice);
  bool Sounding(const Voice& voice) const;
  double Elapsed(const Voice& voice) const;
  void Forget(std::map<VoiceId, Voice>::iterator it);
  static float PlayPitch(float pitch);
  static void PostMix(void* self, Uint8* stream, int length);  // on the mixer's thread

  SdlAudioDef def;
  SdlAudio::DeviceFormat device;
  std::map<VoiceId, Voice> voices;
  std::vector<VoiceId> owners;                              // per mixer channel; 0 when free
  std::unique_ptr<std::atomic<std::int64_t>[]> mixedBytes;  // per channel, since its last start
  std::vector<std::shared_ptr<Converted>> converted;
  std::optional<ListenerPose> pose;
  float master = 1.0f;
  VoiceId lastId = 0;
  SdlAudio::MusicStream stream;
  VoiceId streamVoice = 0;  // the voice on the music channel, or 0
  VoiceParams streamParams;
  bool canStream = false;  // SDL_mixer has its Ogg Vorbis decoder
  Limiter limiter;         // used by the mixer's thread only
};

}  // namespace Engine
